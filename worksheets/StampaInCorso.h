#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <memory>

class Interruzione;
class Sveglia;
class QDialog;
class QWidget;

// What the user meets while a page is on its way to the printer: the form stays painted as it
// was but takes no input, and if the printer has not answered within half a second a small modal
// window "Stampa in corso…" with "Annulla" comes up. "Annulla" gives up on the print at once.
// The print is over when this object goes.
class StampaInCorso : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds attesaPrimaDellaFinestra{500};

    static inline const QString testoStampa = QStringLiteral("Stampa in corso…");

    // testo: what the window says is going on; the half second runs on `sveglia`.
    StampaInCorso(QWidget *modulo, std::shared_ptr<Interruzione> interruzione,
                  std::unique_ptr<Sveglia> sveglia, const QString &testo = testoStampa);
    ~StampaInCorso() override;

    // The modal window, once it has come up.
    QDialog *finestra() const;

    // The print is over: the form takes input again and the window goes, at once, even when
    // this is called from the window's own button.
    void termina();

Q_SIGNALS:
    void annullata();

private:
    void creaFinestra(const QString &testo);
    void mostraFinestra();

    QPointer<QWidget> m_modulo;
    std::shared_ptr<Interruzione> m_interruzione;
    std::unique_ptr<Sveglia> m_sveglia;
    QPointer<QDialog> m_finestra;
    bool m_mostrata = false;
    bool m_moduloAttivo = false;
    bool m_terminata = false;
};
