/*
 * Runs one exercise. Each action from premi, rispondi or accettaIntervento is checked against the
 * keypad's enabled buttons or the panel in use, handed to RegoleEsercizio, and announced by
 * signals. The match is rebuilt at a verdict or a shown answer, and cleared by the actions that
 * change the second set or start a new exercise. Every call to impostaTastierino signals both the
 * enabled buttons and where the focus goes.
 */
#include "exercises/Esercizio.h"

#include "platform/Orologio.h"

#include <algorithm>

// The generator and the rules receive m_stato, which is declared before them and so is built
// first.
Esercizio::Esercizio(GeneratoreCasuale &casuale, const Orologio &orologio, QObject *parent)
    : QObject(parent)
    , m_orologio(orologio)
    , m_generatore(casuale, orologio, m_stato)
    , m_regole(m_stato)
{
}

std::vector<int> Esercizio::casellePrimoInsieme() const
{
    // The count is clamped to the generator's maximum and the slots are read from index 1, so a
    // count of 3 takes PosizioniS[1] to PosizioniS[3].
    const int n = std::clamp(m_stato.ElementiS, 0, GeneratoreEsercizi::massimoElementiS);
    return {m_stato.PosizioniS.begin() + 1, m_stato.PosizioniS.begin() + 1 + n};
}

std::vector<Esercizio::Controllo> Esercizio::controlliAttivi() const
{
    switch (pannello()) {
    case Pannello::Aiuto:
        return {Controllo::Si, Controllo::No};
    case Pannello::Intervento:
        return {Controllo::Ok};
    case Pannello::Tastierino:
        break;
    }
    std::vector<Controllo> attivi;
    // The cast needs the first five Controllo values to equal these Tasto values.
    for (Tasto t : {Tasto::Aggiungi, Tasto::Togli, Tasto::Verifica, Tasto::Avanti, Tasto::Esci})
        if (attivo(t))
            attivi.push_back(static_cast<Controllo>(t));
    return attivi;
}

void Esercizio::iniziaSerie()
{
    // A new form starts with no key or button held: a release the last one never got (its
    // window closed under the press) holds nothing any more.
    m_tastierino.keyUp();
    m_regole.iniziaSerie();
    nuovo();
}

void Esercizio::nuovo()
{
    cancellaCoppie();
    m_regole.nuovoEsercizio();
    // The verdict is reset without verdettoCambiato, because the form clears the verdict label on
    // nuovoEsercizio.
    m_verdetto.reset();
    m_generatore.genera(m_stato.TipoEsercizio);
    Q_EMIT nuovoEsercizio();
    // Comes after nuovoEsercizio, whose handler empties both sets, so the second set is drawn over
    // a cleared box.
    mostraSecondoIniziale();
    usa(Pannello::Tastierino);
    impostaTastierino(Tastierino::modifica);
}

// The second set starts again: the rules set its size and start the answer's time.
void Esercizio::mostraSecondoIniziale()
{
    const int elementi =
        m_regole.secondoInsiemeIniziale(m_stato.TipoEsercizio, m_orologio.secondiDallaMezzanotte());
    Q_EMIT secondoInsiemeIniziale(elementi);
}

void Esercizio::usa(Pannello pannello)
{
    m_tastierino.usa(pannello);
    Q_EMIT pannelloInUso(pannello);
}

void Esercizio::impostaTastierino(const Tastierino::Stato &stato)
{
    m_tastierino.imposta(stato);
    Q_EMIT tastiCambiati();
    Q_EMIT fuocoSu(static_cast<Controllo>(stato.fuoco));
}

void Esercizio::premi(Tasto tasto)
{
    // Only an enabled button in the panel in use acts, whatever reached it.
    if (!m_tastierino.attivo(tasto))
        return;
    switch (tasto) {
    case Tasto::Aggiungi:
        aggiungi();
        break;
    case Tasto::Togli:
        togli();
        break;
    case Tasto::Verifica:
        verifica();
        break;
    case Tasto::Avanti:
        nuovo();
        break;
    case Tasto::Esci:
        cancellaCoppie();
        Q_EMIT uscita();
        break;
    }
}

void Esercizio::aggiungi()
{
    cancellaCoppie();
    // When the rules give no slot, nothing is shown, yet Verifica is still enabled.
    if (const auto casella = m_regole.aggiungi())
        Q_EMIT elementoAggiunto(*casella);
    m_tastierino.abilitaVerifica(true);
    Q_EMIT tastiCambiati();
}

void Esercizio::togli()
{
    cancellaCoppie();
    const RegoleEsercizio::EsitoTogli esito = m_regole.togli();
    if (esito.casellaDaNascondere)
        Q_EMIT elementoTolto(*esito.casellaDaNascondere);
    m_tastierino.abilitaVerifica(esito.verificaAbilitata);
    Q_EMIT tastiCambiati();
}

void Esercizio::verifica()
{
    const bool esatta = m_regole.verifica();
    // Times are taken at the moment of the check, before the verdict is signalled.
    const RegoleEsercizio::Tempi tempi = m_regole.calcolaTempi(m_orologio.secondiDallaMezzanotte());
    Q_EMIT tempiCalcolati(tempi.parziale, tempi.totale);
    // The match is ready before the verdict shows, so whoever says the verdict can say it too.
    abbina(m_stato.ElementiD);
    m_verdetto = esatta;
    Q_EMIT verdettoCambiato();
    Q_EMIT coppieCambiate();
    // A right answer sets the keypad to Tastierino::avanti and moves the focus with it. A wrong
    // one only brings up the help panel.
    if (esatta)
        impostaTastierino(Tastierino::avanti);
    else
        usa(Pannello::Aiuto);
}

void Esercizio::rispondi(Aiuto risposta)
{
    if (pannello() != Pannello::Aiuto)
        return;
    if (risposta == Aiuto::Si)
        mostraSoluzione();
    else
        rifiutaAiuto();
}

void Esercizio::accettaIntervento()
{
    if (pannello() == Pannello::Intervento)
        mostraSoluzione();
}

void Esercizio::mostraSoluzione()
{
    m_regole.aiutoDato();
    // The answer has as many pictures as the first set, clamped to the slots there are, and the
    // match is made against that count.
    const int elementi = std::clamp(m_stato.ElementiS, 0, GeneratoreEsercizi::numeroCaselle);
    Q_EMIT soluzione(elementi);
    abbina(elementi);
    // The answer replaces any verdict, so the verdict label clears.
    m_verdetto.reset();
    Q_EMIT verdettoCambiato();
    Q_EMIT coppieCambiate();
    usa(Pannello::Tastierino);
    impostaTastierino(Tastierino::avanti);
}

void Esercizio::rifiutaAiuto()
{
    cancellaCoppie();
    // On an intervention, the verdict and the second set stay as they are until OK.
    if (m_regole.rifiutaAiuto() == RegoleEsercizio::Rifiuto::Intervento) {
        usa(Pannello::Intervento);
        Q_EMIT fuocoSu(Controllo::Ok);
        return;
    }
    mostraSecondoIniziale();
    usa(Pannello::Tastierino);
    impostaTastierino(Tastierino::modifica);
    m_verdetto.reset();
    Q_EMIT verdettoCambiato();
}

void Esercizio::abbina(int elementiSecondo)
{
    m_coppie = Coppie::abbina(casellePrimoInsieme(), elementiSecondo);
}

void Esercizio::cancellaCoppie()
{
    // Clearing an empty match emits nothing, so every action can call this without extra redraws.
    if (m_coppie.vuote())
        return;
    m_coppie = {};
    Q_EMIT coppieCambiate();
}
