/*
 * Opens the class-set dialog and, once it closes, prints or saves quante freshly generated
 * worksheets of the form's kind. Pages come from SerieSchede::genera with the context's random
 * source and clock. They go to InvioStampa::serie or SalvataggioPdf::serie on the shared
 * LavoroInSottofondo.
 */
#include "worksheets/SerieClasse.h"

#include "comune/Contesto.h"
#include "worksheets/DialogoSerie.h"
#include "worksheets/InvioStampa.h"
#include "worksheets/LavoroInSottofondo.h"
#include "worksheets/ModelloScheda.h"
#include "worksheets/SalvaScheda.h"
#include "worksheets/SalvataggioPdf.h"
#include "worksheets/SerieSchede.h"

SerieClasse::SerieClasse(QWidget *modulo, Contesto &contesto, LavoroInSottofondo &lavoro,
                         const ModelloScheda &modello)
    : m_modulo(modulo)
    , m_contesto(contesto)
    , m_lavoro(lavoro)
    , m_modello(modello)
{
}

void SerieClasse::apri()
{
    if (m_lavoro.inCorso())
        return;
    auto *dialogo = new DialogoSerie(m_modulo);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    // The lambda captures this, so this SerieClasse must outlive the dialog, which deletes itself
    // when closed.
    QObject::connect(dialogo, &QDialog::finished, dialogo, [this, dialogo] {
        switch (dialogo->scelta()) {
        case DialogoSerie::Scelta::Stampa:
            stampa(dialogo->quante());
            break;
        case DialogoSerie::Scelta::SalvaPdf:
            salva(dialogo->quante());
            break;
        case DialogoSerie::Scelta::Annulla:
            break;
        }
    });
    // open() returns at once, so the choice is handled later, in finished.
    dialogo->open();
}

std::vector<ContenutoPagina> SerieClasse::pagine(int quante) const
{
    // The pages share the gallery's pictures: a set of sixty holds no more images than one.
    std::vector<ContenutoPagina> risultato;
    for (const ModelloScheda &scheda :
         SerieSchede::genera(m_modello.tipo(), quante, m_contesto.casuale(), m_contesto.orologio()))
        risultato.push_back(scheda.contenutoPagina(m_contesto.galleria()));
    return risultato;
}

void SerieClasse::stampa(int quante)
{
    // Checked again because a job may have started while the window-modal dialog was open.
    if (!m_lavoro.inCorso())
        InvioStampa::serie(m_lavoro, m_contesto, pagine(quante));
}

void SerieClasse::salva(int quante)
{
    if (m_lavoro.inCorso())
        return;
    // The path is asked for before any generation, so a cancelled file dialog costs no pages.
    const QString percorso = SalvaScheda(m_contesto).percorsoSerie(m_modulo, m_modello.tipo());
    if (!percorso.isEmpty())
        SalvataggioPdf::serie(m_lavoro, percorso, pagine(quante));
}
