#pragma once

#include "worksheets/ContenutoPagina.h"

#include <QString>
#include <vector>

class Contesto;
class LavoroInSottofondo;
class ModelloScheda;
class QWidget;

// "Salva come PDF…" of a worksheet form, for the sheet on screen or a class set: the file
// dialog on the interface thread, then the pages drawn and written on a worker while the form
// waits, as a print does. A failure is told with what and where; giving up is the teacher's
// own choice: nothing is written and nothing is said.
class SalvataggioPdf
{
public:
    // The sheet on screen: an unfinished worksheet is answered with messaggioIncompleta, as
    // "STAMPA" answers it.
    static void scheda(LavoroInSottofondo &lavoro, Contesto &contesto, QWidget *genitore,
                       const ModelloScheda &modello, const QString &messaggioIncompleta);
    // A class set, to the file already chosen.
    static void serie(LavoroInSottofondo &lavoro, const QString &percorso,
                      std::vector<ContenutoPagina> pagine);
};
