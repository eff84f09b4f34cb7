#pragma once

#include <QColor>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <optional>

// A push button drawn flat in its own colour with a raised edge (sunken while held down), the
// same under every widget style: the colour is what tells a child where the focus is. It paints
// itself instead of using a style sheet, which keeps forms with many buttons quick to open.
//
// Its input is the program's own, reported by signals for the forms' rules to judge:
// - every key pressed on it gives tastoGiu with the key's code, then carattere if it types one;
//   Qt's own key handling (Space clicking, Tab and arrows moving the focus) never runs. An
//   auto-repeated key comes again as tastoGiu, but tastoSu comes only at the real release;
// - any mouse button presses it (pressed(), at the press, as QButtonGroup's idPressed reports
//   it), a double-click's second press included, and every release on it gives released(), even
//   while it is disabled (its group hears only those of a press Qt still holds as down); a
//   finger's tap comes the mouse's way too (TocchiComeClic).
class PulsanteGrande : public QPushButton
{
    Q_OBJECT

public:
    PulsanteGrande(const QString &testo, QWidget *parent = nullptr);
    ~PulsanteGrande() override;

    void setColore(const QColor &colore);

    // A dotted focus frame, for buttons whose colour does not change with the focus.
    void setCorniceFuoco(bool mostra);

    // How long a key's release waits for the press that would make it an auto-repeat (below);
    // 0 delivers releases at once, as off X11 and in tests.
    static void impostaAttesaRilascio(int millisecondi);

Q_SIGNALS:
    void tastoGiu(int codice);
    void carattere(int carattere);
    void tastoSu();
    void fuocoPreso();
    void fuocoPerso(Qt::FocusReason motivo);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void consegnaRilascio();
    static void consegnaRilascioSospeso();

    QColor m_colore;
    bool m_corniceFuoco = false;
    bool m_rilascioDetto = false;
    // On X11 a held key's repeats come as release/press pairs with one timestamp, and Qt marks
    // them as auto-repeat only when the press is already queued; under load it is not, and
    // every repeat would look like a new press. So a release waits a moment for its twin press
    // before it counts as real. One release waits at a time, whichever button got it.
    struct Rilascio
    {
        int tasto;
        quint64 istante;
    };
    std::optional<Rilascio> m_rilascioSospeso;
    QTimer m_attesaRilascio;
    static QPointer<PulsanteGrande> s_conRilascioSospeso;
    static int s_attesaRilascioMs;
};
