#pragma once

#include "worksheets/ContenutoPagina.h"

#include <vector>

class Contesto;
class LavoroInSottofondo;
class ModelloScheda;
class QWidget;

// "Schede per la classe…" of a worksheet form: its dialog asks how many different worksheets
// of the form's kind, then they are drawn afresh and printed as one job or saved as one PDF.
// The worksheet on screen stays as it is.
class SerieClasse
{
public:
    SerieClasse(QWidget *modulo, Contesto &contesto, LavoroInSottofondo &lavoro,
                const ModelloScheda &modello);

    void apri();

private:
    // quante different worksheets of this kind, drawn afresh, as the pages they print.
    std::vector<ContenutoPagina> pagine(int quante) const;
    void stampa(int quante);
    void salva(int quante);

    QWidget *m_modulo;
    Contesto &m_contesto;
    LavoroInSottofondo &m_lavoro;
    const ModelloScheda &m_modello;
};
