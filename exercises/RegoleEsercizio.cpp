/*
 * Keeps the exercise steps' effects on the shared state: each method reads and changes
 * StatoEsercizio and returns what the form must show. A series starts with iniziaSerie, each
 * exercise with nuovoEsercizio and then secondoInsiemeIniziale, which also stamps the start time
 * that calcolaTempi later measures from. Button presses call aggiungi or togli, and the answer
 * ends with verifica.
 */
#include "exercises/RegoleEsercizio.h"

#include "exercises/StatoEsercizio.h"
#include "exercises/TipoEsercizio.h"

#include <algorithm>

#include <cmath>
#include <limits>

RegoleEsercizio::RegoleEsercizio(StatoEsercizio &stato)
    : m_stato(stato)
{
}

void RegoleEsercizio::iniziaSerie()
{
    m_stato.NumeroEsercizio = 0;
}

int RegoleEsercizio::secondoInsiemeIniziale(TipoEsercizio tipo, double adesso)
{
    int elementi = 0;
    switch (tipo) {
    case TipoEsercizio::InsiemeVuoto:
        break;
    case TipoEsercizio::Suvvalente:
    case TipoEsercizio::Prevalente:
        // A drawn size outside 0..10 is pulled to the nearest end: 12 shows ten elements, a
        // negative value shows none.
        elementi = std::clamp<int>(m_stato.ElementiInizialiD, 0, massimoElementiD);
        break;
    }
    m_stato.ElementiD = static_cast<std::int16_t>(elementi);
    // The start is stamped in single precision through istante, the same rounding calcolaTempi
    // applies to "now".
    m_stato.InizioTempo = istante(adesso);
    return elementi;
}

void RegoleEsercizio::nuovoEsercizio()
{
    m_stato.ElementiD = 0;
    // A negative number also restarts the count at 1.
    if (m_stato.NumeroEsercizio >= std::numeric_limits<std::int16_t>::max()
        || m_stato.NumeroEsercizio < 0)
        m_stato.NumeroEsercizio = 1;
    else
        ++m_stato.NumeroEsercizio;
}

std::optional<int> RegoleEsercizio::aggiungi()
{
    // At ten elements d stays 10, so a further press returns slot 10 again. Nothing comes back
    // only when the state already held a negative count.
    int d = m_stato.ElementiD + 1;
    if (d >= massimoElementiD)
        d = massimoElementiD;
    m_stato.ElementiD = static_cast<std::int16_t>(d);
    if (d >= 1 && d <= massimoElementiD)
        return d;
    return std::nullopt;
}

RegoleEsercizio::EsitoTogli RegoleEsercizio::togli()
{
    EsitoTogli esito;
    // The slot to hide is the last one shown, before the decrement: from 3 it hides slot 3, leaves
    // 2 and verification stays on; from 1 it hides slot 1, leaves 0 and turns verification off;
    // from 0 nothing is hidden and the count stays 0.
    if (m_stato.ElementiD >= 1 && m_stato.ElementiD <= massimoElementiD)
        esito.casellaDaNascondere = m_stato.ElementiD;
    --m_stato.ElementiD;
    if (m_stato.ElementiD >= 1) {
        esito.verificaAbilitata = true;
    } else {
        m_stato.ElementiD = 0;
        esito.verificaAbilitata = false;
    }
    return esito;
}

bool RegoleEsercizio::verifica()
{
    const bool esatta = m_stato.ElementiD == m_stato.ElementiS;
    if (esatta)
        ++m_stato.RisposteEsatte;
    else
        ++m_stato.RisposteErrate;
    return esatta;
}

RegoleEsercizio::Rifiuto RegoleEsercizio::rifiutaAiuto()
{
    ++m_stato.RifiutiAiuto;
    if (m_stato.RifiutiAiuto >= rifiutiPrimaDellIntervento) {
        m_stato.RifiutiAiuto = 0;
        return Rifiuto::Intervento;
    }
    return Rifiuto::Riprova;
}

void RegoleEsercizio::aiutoDato()
{
    m_stato.RifiutiAiuto = 0;
}

float RegoleEsercizio::istante(double secondiDallaMezzanotte)
{
    return static_cast<float>(secondiDallaMezzanotte);
}

RegoleEsercizio::Tempi RegoleEsercizio::calcolaTempi(double adesso)
{
    // Both instants in the same single precision as the stamp: rounding is monotonic, so only
    // a real passage of midnight can make the difference negative.
    double trascorsi = static_cast<double>(istante(adesso)) - m_stato.InizioTempo;
    // Start 86390, now 5: the difference is -86385, plus 86400 gives 15 seconds.
    if (trascorsi < 0.0)
        trascorsi += secondiAlGiorno;
    Tempi t;
    t.parziale = static_cast<int>(std::floor(trascorsi));
    // The total stops at the largest int instead of overflowing.
    if (m_stato.TempoTotale > std::numeric_limits<int>::max() - t.parziale)
        m_stato.TempoTotale = std::numeric_limits<int>::max();
    else
        m_stato.TempoTotale += t.parziale;
    t.totale = m_stato.TempoTotale;
    return t;
}
