/*
 * Turns worksheet pages into a PDF file in two separate steps. First percorsoScheda or
 * percorsoSerie build a proposed name from today's date on the context's clock and ask the
 * context's file chooser for a path. Then scrivi or scriviSerie open a FilePdf at that path and
 * draw the pages onto its document through PaginaScheda. The dialog methods need a SalvaScheda
 * bound to a Contesto, while the writing methods are static and need only the path, the pages and
 * an optional Interruzione. Every drawing failure ends in fallito, which abandons the document and
 * tells a cancellation apart from an error.
 */
#include "worksheets/SalvaScheda.h"

#include "comune/Contesto.h"
#include "platform/FilePdf.h"
#include "platform/Interruzione.h"
#include "platform/Orologio.h"
#include "platform/SceltaFile.h"
#include "platform/SuperficieStampa.h"
#include "worksheets/PaginaScheda.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString titoloDialogo = QStringLiteral("Salva la scheda come PDF");
const QString titoloDialogoSerie = QStringLiteral("Salva le schede per la classe come PDF");
const QString filtroPdf = QStringLiteral("Documenti PDF (*.pdf)");

// Togli breaks out to the final return, so any value outside the four named cases also yields
// "togli".
QString nomeTipo(ModelloScheda::Tipo tipo)
{
    switch (tipo) {
    case ModelloScheda::Tipo::Disegno:
        return QStringLiteral("disegna");
    case ModelloScheda::Tipo::Aggiungi:
        return QStringLiteral("aggiungi");
    case ModelloScheda::Tipo::Collega:
        return QStringLiteral("collega");
    case ModelloScheda::Tipo::Togli:
        break;
    }
    return QStringLiteral("togli");
}

// What went wrong and where, in words a teacher can act on; a class set is spoken of in the
// plural.
QString messaggioErrore(const FilePdf &file, bool serie)
{
    const QString nonSalvata = serie ? QStringLiteral("Le schede non sono state salvate: ")
                                     : QStringLiteral("La scheda non è stata salvata: ");
    QString causa;
    switch (file.esito()) {
    case FilePdf::Esito::CartellaInesistente:
        causa = QStringLiteral("la cartella\n%1\nnon esiste.\nScegli un'altra cartella.");
        break;
    case FilePdf::Esito::FileAlPostoDiCartella:
        causa = QStringLiteral("al posto di una cartella c'è il file\n%1\nScegli un'altra "
                               "cartella.");
        break;
    case FilePdf::Esito::FileSolaLettura:
        causa = QStringLiteral("il file\n%1\nè di sola lettura.\nScegli un altro nome o "
                               "un'altra cartella.");
        break;
    case FilePdf::Esito::CartellaNonScrivibile:
        causa = QStringLiteral("non si può scrivere nella cartella\n%1\nScegli un'altra "
                               "cartella.");
        break;
    // This branch also catches DaScrivere, the state a file is in when the page failed before the
    // file reported any cause.
    default: // not written whole, or the page failed before anything was written
        causa = QStringLiteral("il file\n%1\nnon si è potuto scrivere per intero (forse il disco "
                               "è pieno).\nLibera spazio o scegli un'altra cartella.");
        break;
    }
    // Each cause text holds exactly one %1, set on a line of its own and filled with
    // file.nominato().
    return nonSalvata + causa.arg(file.nominato());
}

// The file left as it was, and whether that was the teacher's own choice or a failure.
SalvaScheda::EsitoFile fallito(const FilePdf &file, SuperficieStampa &documento,
                               const Interruzione *interruzione, bool serie)
{
    // The document is abandoned before the outcome is decided, so neither a cancellation nor an
    // error leaves a partial file behind.
    documento.annulla();
    // Cancellation needs both a file still in DaScrivere and a raised interruption. A file error
    // wins even when the teacher also gave up, so it is still reported, and a null interruzione
    // makes every failure Fallita.
    if (file.esito() == FilePdf::Esito::DaScrivere && interruzione && interruzione->annullata())
        return {SalvaScheda::Esito::Annullata, {}};
    return {SalvaScheda::Esito::Fallita, messaggioErrore(file, serie)};
}

} // namespace

SalvaScheda::SalvaScheda(Contesto &contesto)
    : m_contesto(contesto)
{
}

QString SalvaScheda::nomeProposto(ModelloScheda::Tipo tipo, QDate giorno)
{
    // For example, Collega on 2026-12-09 gives "scheda-collega-2026-12-09.pdf", since Qt::ISODate
    // formats the date as yyyy-MM-dd.
    return QStringLiteral("scheda-%1-%2.pdf").arg(nomeTipo(tipo), giorno.toString(Qt::ISODate));
}

QString SalvaScheda::nomePropostoSerie(ModelloScheda::Tipo tipo, QDate giorno)
{
    return QStringLiteral("schede-%1-classe-%2.pdf").arg(nomeTipo(tipo), giorno.toString(Qt::ISODate));
}

QString SalvaScheda::percorsoScheda(QWidget *genitore, ModelloScheda::Tipo tipo)
{
    return percorso(genitore, titoloDialogo, nomeProposto(tipo, m_contesto.orologio().oggi()));
}

QString SalvaScheda::percorsoSerie(QWidget *genitore, ModelloScheda::Tipo tipo)
{
    return percorso(genitore, titoloDialogoSerie,
                    nomePropostoSerie(tipo, m_contesto.orologio().oggi()));
}

QString SalvaScheda::percorso(QWidget *genitore, const QString &titolo, const QString &nome)
{
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The proposed name is joined to the Documents folder and passed as the default path, together
    // with the PDF filter.
    return m_contesto.sceltaFile().percorsoPerSalvare(genitore, titolo,
                                                      QDir(documenti).filePath(nome), filtroPdf);
}

SalvaScheda::EsitoFile SalvaScheda::scrivi(const QString &percorso, const ContenutoPagina &pagina,
                                           const Interruzione *interruzione)
{
    FilePdf file(percorso);
    // The document is given the file name without its folder and last suffix:
    // "/x/scheda-togli-2026-12-09.pdf" gives "scheda-togli-2026-12-09".
    const auto documento = file.apriDocumento(QFileInfo(percorso).completeBaseName());
    // The && stops at a failed heading, so corpo is then never drawn, and only both succeeding
    // counts as Salvata.
    if (PaginaScheda::intestazione(*documento, pagina.istruzione)
        && PaginaScheda::corpo(*documento, pagina, interruzione))
        return {Esito::Salvata, {}};
    // false keeps the message singular; scriviSerie passes true for the plural.
    return fallito(file, *documento, interruzione, false);
}

SalvaScheda::EsitoFile SalvaScheda::scriviSerie(const QString &percorso,
                                                const std::vector<ContenutoPagina> &pagine,
                                                const Interruzione *interruzione)
{
    FilePdf file(percorso);
    const auto documento = file.apriDocumento(QFileInfo(percorso).completeBaseName());
    // One call draws the whole set, and a single false result fails the entire file.
    if (PaginaScheda::serie(*documento, pagine, interruzione))
        return {Esito::Salvata, {}};
    return fallito(file, *documento, interruzione, true);
}
