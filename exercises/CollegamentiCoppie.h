#pragma once

#include "exercises/Coppie.h"

#include <QWidget>

class QVariantAnimation;
class RiquadroInsieme;

// Over the whole exercise form, the match of the two sets drawn: every pair joined by a thin
// line from the edge of one picture to the edge of its partner, the pairs one after another,
// then a ring round each element left without a partner, all within two seconds. It never
// takes a click, a touch or the focus, and nothing waits for the drawing. Lines and rings grow
// with the form, and are drawn in logical coordinates so that a larger scale keeps them crisp.
class CollegamentiCoppie : public QWidget
{
    Q_OBJECT

public:
    // The longest the drawing takes from the first pair to the last ring.
    static constexpr int durataMassima = 1800;

    // `progetto`: the form's client size at design scale, which the lines' width is made for.
    CollegamentiCoppie(const RiquadroInsieme &primo, const RiquadroInsieme &secondo, QSize progetto,
                       QWidget *form);

    // Draws this match from its first pair; an empty one takes the drawing away at once.
    void mostra(const Coppie &coppie);
    const Coppie &coppie() const { return m_coppie; }
    // Every pair and ring of the match is drawn.
    bool completa() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // One link: from the edge of one picture, bent through `piega`, to the edge of the other.
    struct Tratto
    {
        QPointF da, piega, fino;
    };

    void traccia(double scala);
    QRectF figura(const RiquadroInsieme &insieme, int casella) const;

    const RiquadroInsieme &m_primo;
    const RiquadroInsieme &m_secondo;
    QSize m_progetto;
    Coppie m_coppie;
    QVariantAnimation *m_animazione = nullptr;
    double m_avanzamento = 0;
    std::vector<Tratto> m_tratti;
    bool m_trattiValidi = false;
};
