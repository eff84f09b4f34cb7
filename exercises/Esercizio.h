#pragma once

#include "exercises/Coppie.h"
#include "exercises/GeneratoreEsercizi.h"
#include "exercises/RegoleEsercizio.h"
#include "exercises/StatoEsercizio.h"
#include "exercises/Tastierino.h"
#include "exercises/TipoEsercizio.h"

#include <QObject>
#include <optional>
#include <vector>

class GeneratoreCasuale;
class Orologio;

// The exercise a child plays, with no widget: the kind and the series, both sets, the counts,
// the refusals of help and the times (all in one StatoEsercizio, which lasts the whole run, so
// the counts go on across openings of the exercise form), the panel in use and the keypad's
// buttons that act (Tastierino). It offers what a child can do, each action checked against the
// rules, and says by signals what changed; the exercise form shows it and reports input to it.
class Esercizio : public QObject
{
    Q_OBJECT

public:
    using Tasto = Tastierino::Tasto;
    using Aiuto = Tastierino::Aiuto;
    using Pannello = Tastierino::Pannello;
    // Every control of the exercise a child can act on: the keypad's five, the help panel's
    // answers, the intervention's OK.
    enum class Controllo { Aggiungi, Togli, Verifica, Avanti, Esci, Si, No, Ok };

    Esercizio(GeneratoreCasuale &casuale, const Orologio &orologio, QObject *parent = nullptr);

    const StatoEsercizio &stato() const { return m_stato; }
    // The kind the next exercise is drawn for.
    TipoEsercizio tipo() const { return m_stato.TipoEsercizio; }
    // The first set's slots (1 to 15), in the order they were drawn.
    std::vector<int> casellePrimoInsieme() const;
    Pannello pannello() const { return m_tastierino.inUso(); }
    bool attivo(Tasto tasto) const { return m_tastierino.attivo(tasto); }
    const Tastierino::Abilitazioni &abilitati() const { return m_tastierino.abilitati(); }
    // The verdict on display, if any.
    std::optional<bool> verdetto() const { return m_verdetto; }
    // The two sets matched one to one, from a verdict or the shown answer until the next action
    // that changes the second set or the panels; empty otherwise.
    const Coppie &coppie() const { return m_coppie; }
    // The controls that act now, in reading order: the panel in use, row by row.
    std::vector<Controllo> controlliAttivi() const;

    // The kind the start screen asks for. The exercise on display stays; the next is of it.
    void scegliTipo(TipoEsercizio tipo) { m_stato.TipoEsercizio = tipo; }
    // A new series, numbered from 1 again, and its first exercise.
    void iniziaSerie();

    // What a child can do; what the rules do not allow now does nothing.
    void premi(Tasto tasto);
    void rispondi(Aiuto risposta);
    void accettaIntervento();

    // The keys' rules and the latches that make a held key or button act once.
    Tastierino &tastierino() { return m_tastierino; }
    const Tastierino &tastierino() const { return m_tastierino; }

Q_SIGNALS:
    // A new exercise: its number, the first set and its picture; no verdict, no partial time.
    void nuovoEsercizio();
    // The second set as the exercise starts it, again after a refused help: `elementi` pictures
    // from slot 1, or (the empty kind) every slot shown empty.
    void secondoInsiemeIniziale(int elementi);
    void elementoAggiunto(int casella);
    void elementoTolto(int casella);
    // The help shows the answer: as many pictures as the first set, from slot 1.
    void soluzione(int elementi);
    // A verdict given (its count has grown by one) or taken away.
    void verdettoCambiato();
    // The match was made (just after the verdict or the answer it belongs to) or taken away.
    void coppieCambiate();
    void tempiCalcolati(int parziale, int totale);
    // The panel in use now, and the keypad's buttons that act.
    void pannelloInUso(Pannello pannello);
    void tastiCambiati();
    // The focus belongs on this control now.
    void fuocoSu(Controllo controllo);
    // "ESCI": the child leaves.
    void uscita();

private:
    void nuovo();
    void mostraSecondoIniziale();
    void impostaTastierino(const Tastierino::Stato &stato);
    void usa(Pannello pannello);
    void aggiungi();
    void togli();
    void verifica();
    void mostraSoluzione();
    void rifiutaAiuto();
    void abbina(int elementiSecondo);
    void cancellaCoppie();

    StatoEsercizio m_stato;
    const Orologio &m_orologio;
    GeneratoreEsercizi m_generatore;
    RegoleEsercizio m_regole;
    Tastierino m_tastierino;
    std::optional<bool> m_verdetto;
    Coppie m_coppie;
};
