/*
 * Sends a worksheet page, or a whole class set, to the current printer through
 * LavoroInSottofondo::avvia. The worker calls StampaScheda::stampa or stampaSerie and turns the
 * outcome into an Avviso: nothing when the page was printed, otherwise problemaStampa with an
 * explanation chosen by the GuastoStampa cause. The printer name is copied when the job starts, so
 * choosing another printer while the job runs does not redirect it.
 */
#include "worksheets/InvioStampa.h"

#include "comune/Contesto.h"
#include "platform/GuastoStampa.h"
#include "worksheets/LavoroInSottofondo.h"
#include "worksheets/StampaInCorso.h"
#include "worksheets/StampaScheda.h"

#include <chrono>

namespace {

// Also shown when the user gives the job up with "Annulla", since both calls pass it as
// seAnnullata.
const QString problemaStampa = QStringLiteral("Problema di stampa nella stampante utilizzata.");
// A server that takes seconds over a driverless printer's first job still prints; one that
// never answers is given up after this.
constexpr std::chrono::seconds tempoMassimoStampa{60};

// What the teacher can do about a failed print on `stampante`, when the system tells why; empty
// otherwise. The printer is chosen again with the forms' "Seleziona stampante".
QString spiegazioneStampa(const QString &stampante, const GuastoStampa &guasto)
{
    // Ignota, and any cause with no case here, fall through to an empty explanation, so the user
    // sees only problemaStampa.
    switch (guasto.causa) {
    case GuastoStampa::Causa::NessunaStampante:
        return QStringLiteral("Nel computer non è installata nessuna stampante: installane una, "
                              "poi stampa di nuovo.");
    case GuastoStampa::Causa::RifiutaLavori: {
        QString testo = QStringLiteral("La stampante «%1» non accetta stampe.").arg(stampante);
        // The system's own reason is added only when it gave one.
        if (!guasto.motivo.isEmpty())
            testo += QStringLiteral("\nMotivo indicato dal sistema: %1").arg(guasto.motivo);
        return testo + QStringLiteral("\nChiedi di riattivarla a chi cura le stampanti, oppure "
                                      "scegline un'altra con «Seleziona stampante».");
    }
    case GuastoStampa::Causa::StampanteTolta:
        return QStringLiteral("La stampante «%1» non è più installata.\nScegline un'altra con "
                              "«Seleziona stampante».")
            .arg(stampante);
    case GuastoStampa::Causa::Ignota:
        break;
    }
    return {};
}

// An empty Avviso means nothing is shown; any outcome other than Stampata gives the problem line
// plus whatever spiegazioneStampa found.
LavoroInSottofondo::Avviso avviso(StampaScheda::Esito esito, const QString &stampante,
                                  const GuastoStampa &guasto)
{
    if (esito == StampaScheda::Esito::Stampata)
        return {};
    return {problemaStampa, spiegazioneStampa(stampante, guasto)};
}

} // namespace

void InvioStampa::pagina(LavoroInSottofondo &lavoro, Contesto &contesto,
                         const ContenutoPagina &pagina)
{
    // The page is copied into the worker's lambda, so it no longer depends on the caller's object
    // once this call returns.
    lavoro.avvia(
        StampaInCorso::testoStampa, tempoMassimoStampa,
        [&stampanti = contesto.stampanti(), stampante = contesto.stampanteCorrente(),
         pagina](const Interruzione &interruzione) {
            GuastoStampa guasto;
            const auto esito = StampaScheda::stampa(stampanti, stampante, pagina, &interruzione, &guasto);
            return avviso(esito, stampante, guasto);
        },
        problemaStampa);
}

void InvioStampa::serie(LavoroInSottofondo &lavoro, Contesto &contesto,
                        std::vector<ContenutoPagina> pagine)
{
    // The pages are moved into the lambda and printed as one job, so the whole set gives a single
    // outcome and at most one warning.
    lavoro.avvia(
        StampaInCorso::testoStampa, tempoMassimoStampa,
        [&stampanti = contesto.stampanti(), stampante = contesto.stampanteCorrente(),
         pagine = std::move(pagine)](const Interruzione &interruzione) {
            GuastoStampa guasto;
            const auto esito
                = StampaScheda::stampaSerie(stampanti, stampante, pagine, &interruzione, &guasto);
            return avviso(esito, stampante, guasto);
        },
        problemaStampa);
}
