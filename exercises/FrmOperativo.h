#pragma once

#include "comune/Didascalia.h"
#include "exercises/Esercizio.h"
#include "exercises/PannelliComando.h"
#include "exercises/TipoEsercizio.h"

#include <QPixmap>
#include <QWidget>
#include <optional>

class CollegamentiCoppie;
class Contesto;
class EsitoVerifica;
class PannelloRisultati;
class QButtonGroup;
class QLabel;
class RiquadroInsieme;
class ScalaturaModulo;

// The exercise form: the first set on the left, the second set on the right, the keypad that
// changes the second set and asks for the verdict, the help and intervention panels stacked in
// the keypad's place, and the results panel. It shows the exercise model (Esercizio), which
// outlives it, and reports to it what the child does: its buttons' presses through button
// groups, their keys through the big buttons' own signals, judged by the model's key rules.
// Building it is its load step: it captures the layout and starts a series of exercises.
//
// The three panels sit at the same place; the one in use is enabled and raised, the others are
// disabled.
class FrmOperativo : public QWidget
{
    Q_OBJECT

public:
    FrmOperativo(Contesto &contesto, Esercizio &esercizio, QWidget *parent = nullptr);
    ~FrmOperativo() override;

    // The kind the start screen asks for: the instruction line shows it and the voice says it.
    // The exercise on display stays; the next one is of this kind.
    void annunciaTipo(TipoEsercizio tipo);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    using Tasto = Esercizio::Tasto;
    using Aiuto = Esercizio::Aiuto;
    using Controllo = Esercizio::Controllo;

    void creaControlli();
    void collegaModello();
    void collegaTastierino();
    void collegaAiuto();

    // What the model says, shown.
    void mostraNuovoEsercizio();
    void mostraSecondoIniziale(int elementi);
    void mostraSoluzione(int elementi);
    void mostraVerdetto();
    void mostraCoppie();
    void mostraPannello(Esercizio::Pannello pannello);
    void mettiFuoco(Controllo controllo);

    // What the child does, judged by the model's key rules.
    void eseguiAzione(const Tastierino::Azione &azione);
    void eseguiAzioneAiuto(const Tastierino::AzioneAiuto &azione);
    void premi(Tasto tasto);

    QWidget *controllo(Controllo c) const;
    const QPixmap &Figura();

    Contesto &m_contesto;
    Esercizio &m_esercizio;
    ScalaturaModulo *m_scalatura = nullptr;
    QButtonGroup *m_gruppoTasti = nullptr;
    QButtonGroup *m_gruppoRisposte = nullptr;

    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
    RiquadroInsieme *m_fraSfondoS = nullptr;
    RiquadroInsieme *m_fraSfondoD = nullptr;
    EsitoVerifica *m_lblEsito = nullptr;
    QLabel *m_lblCoppie = nullptr;
    CollegamentiCoppie *m_collegamenti = nullptr;
    std::optional<PannelliComando> m_pannelli;
    PannelloRisultati *m_risultati = nullptr;

    // What the instruction line says; "AVANTI" says it again.
    Didascalia m_istruzione;
    int m_indiceFigura = -1;
    qreal m_rapportoFigura = 0;
    QPixmap m_figura;
};
