/*
 * Starts PDF saves as jobs on a LavoroInSottofondo. scheda checks the worksheet and asks for the
 * path itself, while serie takes a path and pages its caller has already prepared. Both give the
 * job a lambda that owns the path and pages and returns SalvaScheda's message, which is empty
 * after a save or a cancellation.
 */
#include "worksheets/SalvataggioPdf.h"

#include "comune/Contesto.h"
#include "platform/Avvisi.h"
#include "worksheets/LavoroInSottofondo.h"
#include "worksheets/ModelloScheda.h"
#include "worksheets/SalvaScheda.h"

#include <chrono>

namespace {
const QString salvataggioInCorso = QStringLiteral("Salvataggio in corso…");
// Writing a file has no server to wait for; this only bounds a disk that stops answering.
constexpr std::chrono::seconds tempoMassimoSalvataggio{600};
} // namespace

void SalvataggioPdf::scheda(LavoroInSottofondo &lavoro, Contesto &contesto, QWidget *genitore,
                            const ModelloScheda &modello, const QString &messaggioIncompleta)
{
    // While another job runs, the request is dropped before any dialog or message appears.
    if (lavoro.inCorso())
        return;
    // A page with sets not generated yet is no worksheet.
    if (!modello.completa()) {
        contesto.avvisi().mostra(genitore, messaggioIncompleta);
        return;
    }
    const QString percorso = SalvaScheda(contesto).percorsoScheda(genitore, modello.tipo());
    if (percorso.isEmpty())
        return;
    lavoro.avvia(
        salvataggioInCorso, tempoMassimoSalvataggio,
        [percorso, pagina = modello.contenutoPagina(contesto.galleria())](
            const Interruzione &interruzione) {
            return LavoroInSottofondo::Avviso{
                SalvaScheda::scrivi(percorso, pagina, &interruzione).messaggio, {}};
        },
        QString());
}

void SalvataggioPdf::serie(LavoroInSottofondo &lavoro, const QString &percorso,
                           std::vector<ContenutoPagina> pagine)
{
    lavoro.avvia(
        salvataggioInCorso, tempoMassimoSalvataggio,
        [percorso, pagine = std::move(pagine)](const Interruzione &interruzione) {
            return LavoroInSottofondo::Avviso{
                SalvaScheda::scriviSerie(percorso, pagine, &interruzione).messaggio, {}};
        },
        QString());
}
