#pragma once

#include "worksheets/PaginaScheda.h"

#include <QLineF>
#include <QPointF>
#include <array>
#include <vector>

// Where the worksheet page puts what it draws, in twips from the printable area's corner: the
// page routine's own places, named as the tests that look at a printed page read them. The
// page owns them; a test checks that what comes out on paper stands there.
namespace GeometriaPagina {

using P = PaginaScheda;

// The two heading lines: the name, the instruction below it.
constexpr QPointF nome{P::nomeX, P::nomeY};
constexpr QPointF istruzione{P::istruzioneX, P::istruzioneY};
constexpr double puntiNome = P::nomePunti, puntiIstruzione = P::istruzionePunti;
constexpr int spessoreLinea = P::spessoreLinea;

// Four rows of two boxes; their top edges, and the left edges of the left and right box.
constexpr std::array<double, 4> alti{P::primaRigaY, P::primaRigaY + P::passoRighe,
                                     P::primaRigaY + 2 * P::passoRighe,
                                     P::primaRigaY + 3 * P::passoRighe};
constexpr std::array<double, 2> sinistri{P::sinistroX, P::destroX};
constexpr double larghezza = P::larghezzaRiquadro, altezza = P::altezzaRiquadro;
// The bottom edge of the last row: the lowest line of a page without its mark.
constexpr double fondo = alti[3] + altezza;
constexpr double margineY = P::margineCellaY;

// lato: 0 for the left box, 1 for the right one.
inline QPointF angoloCella(int lato, int riga, int cella)
{
    return P::angoloCella(lato == 0 ? P::Lato::Sinistro : P::Lato::Destro, riga, cella);
}

// A box's four lines in the order the page draws them: top, left, right, bottom.
inline std::vector<QLineF> bordi(int lato, int riga)
{
    const double l = sinistri[lato], r = l + larghezza, t = alti[riga], b = t + altezza;
    return {{l, t, r, t}, {l, t, l, b}, {r, t, r, b}, {l, b, r, b}};
}

} // namespace GeometriaPagina
