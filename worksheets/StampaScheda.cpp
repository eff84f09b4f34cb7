#include "worksheets/StampaScheda.h"

#include "platform/Stampanti.h"
#include "platform/SuperficieStampa.h"
#include "worksheets/PaginaScheda.h"

namespace {

// A failed print, and why for whoever asks: what the document heard from the printer, or else
// what the system says of the printer now.
StampaScheda::Esito fallita(const Stampanti &stampanti, const QString &stampante,
                            const SuperficieStampa *documento, const Interruzione *interruzione,
                            GuastoStampa *guasto)
{
    if (guasto) {
        *guasto = documento ? documento->guasto() : GuastoStampa{};
        if (guasto->causa == GuastoStampa::Causa::Ignota)
            *guasto = stampanti.guasto(stampante, interruzione);
    }
    return StampaScheda::Esito::Fallita;
}

} // namespace

StampaScheda::Esito StampaScheda::stampa(Stampanti &stampanti, const QString &stampante,
                                         const ContenutoPagina &pagina,
                                         const Interruzione *interruzione, GuastoStampa *guasto)
{
    // The heading: a printer that cannot even open a document fails here, and without a
    // document there is nothing the rest of the page could be drawn on.
    auto documento = stampanti.apriDocumento(stampante, interruzione);
    if (!documento)
        return fallita(stampanti, stampante, nullptr, interruzione, guasto);
    const bool intestazioneRiuscita = PaginaScheda::intestazione(*documento, pagina.istruzione);

    // The rest of the page still goes on after a failed heading; a failure there abandons the
    // document. Either way the user hears of the trouble once.
    if (!PaginaScheda::corpo(*documento, pagina, interruzione)) {
        documento->annulla();
        return fallita(stampanti, stampante, documento.get(), interruzione, guasto);
    }
    return intestazioneRiuscita
        ? Esito::Stampata
        : fallita(stampanti, stampante, documento.get(), interruzione, guasto);
}

StampaScheda::Esito StampaScheda::stampaSerie(Stampanti &stampanti, const QString &stampante,
                                              const std::vector<ContenutoPagina> &pagine,
                                              const Interruzione *interruzione,
                                              GuastoStampa *guasto)
{
    auto documento = stampanti.apriDocumento(stampante, interruzione);
    if (!documento)
        return fallita(stampanti, stampante, nullptr, interruzione, guasto);
    if (PaginaScheda::serie(*documento, pagine, interruzione))
        return Esito::Stampata;
    documento->annulla();
    return fallita(stampanti, stampante, documento.get(), interruzione, guasto);
}
