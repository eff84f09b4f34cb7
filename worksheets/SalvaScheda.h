#pragma once

#include "worksheets/ModelloScheda.h"

#include <QDate>
#include <QString>
#include <vector>

class Contesto;
class Interruzione;
class QWidget;

// Saves worksheet pages as a PDF file the teacher can share, in two steps. First the system's
// file dialog, on the interface thread; then the very pages the printer gets, drawn by the same
// routine and written to the chosen file whole or not at all, on any thread. The worksheet
// itself is only read.
class SalvaScheda
{
public:
    enum class Esito { Annullata, Salvata, Fallita };

    explicit SalvaScheda(Contesto &contesto);

    // The file dialog for one sheet, or for a class set: the chosen path, empty when the
    // teacher cancelled.
    QString percorsoScheda(QWidget *genitore, ModelloScheda::Tipo tipo);
    QString percorsoSerie(QWidget *genitore, ModelloScheda::Tipo tipo);

    // The pages written to that file. When `interruzione` gives up the work the file is not
    // touched. On failure, messaggio says what and where, in words a teacher can act on.
    struct EsitoFile
    {
        Esito esito;
        QString messaggio;
    };
    static EsitoFile scrivi(const QString &percorso, const ContenutoPagina &pagina,
                            const Interruzione *interruzione);
    static EsitoFile scriviSerie(const QString &percorso, const std::vector<ContenutoPagina> &pagine,
                                 const Interruzione *interruzione);

    // The file names the dialog proposes, e.g. "scheda-disegna-2026-12-09.pdf" and
    // "schede-aggiungi-classe-2026-12-09.pdf".
    static QString nomeProposto(ModelloScheda::Tipo tipo, QDate giorno);
    static QString nomePropostoSerie(ModelloScheda::Tipo tipo, QDate giorno);

private:
    QString percorso(QWidget *genitore, const QString &titolo, const QString &nome);

    Contesto &m_contesto;
};
