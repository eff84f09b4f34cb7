#pragma once

#include "worksheets/ContenutoPagina.h"

#include <vector>

class Contesto;
class LavoroInSottofondo;

// A worksheet page, or a class set as one job, sent to the current printer on a worker while
// the form waits; a failed print is told with what the teacher can do about it, and so is one
// given up with "Annulla".
class InvioStampa
{
public:
    static void pagina(LavoroInSottofondo &lavoro, Contesto &contesto, const ContenutoPagina &pagina);
    static void serie(LavoroInSottofondo &lavoro, Contesto &contesto,
                      std::vector<ContenutoPagina> pagine);
};
