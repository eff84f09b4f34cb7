#pragma once

#include "worksheets/ContenutoPagina.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <vector>

class Interruzione;
class SuperficieStampa;

// The worksheet page: its geometry in twips and the one routine that draws it on any printing
// surface (a printer, a PDF in a test, a recorder). It knows nothing of forms or messages.
class PaginaScheda
{
public:
    enum class Lato { Sinistro, Destro };

    static constexpr double nomeX = 1000, nomeY = 1000, nomePunti = 14;
    static constexpr double istruzioneX = 1000, istruzioneY = 1500, istruzionePunti = 12;
    static constexpr int spessoreLinea = 3;
    static constexpr double primaRigaY = 2000, passoRighe = 3500, altezzaRiquadro = 3100;
    static constexpr double sinistroX = 500, destroX = 6000, larghezzaRiquadro = 5000;
    // Picture columns start 830 twips right of the left box's edge and 6830 in the right box:
    // the right box's pictures are the left box's moved across by 6000.
    static constexpr double primaColonnaSinistra = 830, primaColonnaDestra = 6830;
    static constexpr double margineCellaY = 200;
    static constexpr double passoCellaX = 800, passoCellaY = 950;

    // The foot of a class set's page, under the last right-hand box: "Scheda 3 di 25", small.
    static constexpr double segnoX = 9400, segnoY = 15800, segnoPunti = 8;
    // How far the mark's line reaches down: the page of a set is fitted to the paper with it.
    static constexpr double fondoSegno = 16100;

    static inline const QString testoNome = QStringLiteral("Nome e Cognome   ");

    // The matching kind: in each row two boxes of four columns by two rows of pictures face
    // each other across a band nearly as wide as a box, left free for the child's lines; under
    // them the question and its two boxes to tick. The boxes leave room round the widest
    // picture, the blank one, so that no picture ever touches an edge.
    static constexpr double collegaSinistroX = 500, collegaDestroX = 7300;
    static constexpr double larghezzaCollega = 3700, altezzaCollega = 2250;
    static constexpr double margineCollegaX = 170;
    static constexpr double domandaX = 3200, domandaY = 2500, domandaPunti = 12;
    static constexpr double casellaSiX = 5500, casellaNoX = 6800, latoCasella = 240;
    // From the box to its word, and from the line's top down to the box.
    static constexpr double scostamentoRisposta = 360, abbassamentoCasella = 30;
    static inline const QString testoDomanda = QStringLiteral("Sono equipotenti?");
    static inline const QString testoSi = QStringLiteral("SÌ");
    static inline const QString testoNo = QStringLiteral("NO");

    // The closing page of a class set of the matching kind: each sheet's answers, in columns.
    static constexpr double soluzioniY = 2000, passoSoluzioni = 600, passoColonneSoluzioni = 3500;
    static constexpr int soluzioniPerColonna = 20;
    static constexpr double soluzioniPunti = 11;
    static inline const QString titoloSoluzioni = QStringLiteral("Soluzioni");

    // Top edge of row riga (0..3).
    static double alto(int riga);
    static double sinistra(Lato lato);
    // Top-left corner of the picture in cell (0..14) of a box.
    static QPointF angoloCella(Lato lato, int riga, int cella);

    // The matching kind's counterparts: the top-left corner of box `lato` of row riga, the
    // picture of cell k (its column k % 5 and row k / 5 within the four columns by two rows),
    // and the top-left corner of the box to tick for the answer.
    static QPointF angoloCollega(Lato lato, int riga);
    static QPointF angoloCellaCollega(Lato lato, int riga, int cella);
    static QPointF angoloRisposta(bool si, int riga);
    // A line of the closing page: "Scheda 3: SÌ NO NO SÌ".
    static QString testoSoluzione(int numero, const ContenutoPagina &pagina);

    // How far the drawing reaches from the printable area's corner, with or without the mark.
    static QSizeF estensione(bool conSegno);

    // The heading: the name line and the instruction line. False at the first operation the
    // printer refused; what was already drawn stays on the page.
    static bool intestazione(SuperficieStampa &superficie, const QString &istruzione,
                             bool conSegno = false);
    // The line width, the four rows of boxes with their pictures in the kind's order, and the
    // end of the document. False at the first operation the printer refused, or when
    // `interruzione` has given up the work before the end; the caller then abandons the document.
    static bool corpo(SuperficieStampa &superficie, const ContenutoPagina &pagina,
                      const Interruzione *interruzione = nullptr);

    static QString testoSegno(int numero, int totale);
    // A class set in one document: page after page, each the very page "STAMPA" prints plus
    // its mark, then the end of the document. Each page is drawn and let go before the next.
    // A set of the matching kind ends with one more page, the answers of every sheet.
    // False at the first operation the printer refused, or when `interruzione` gives up the
    // work between two pages or before the end; the caller then abandons the document.
    static bool serie(SuperficieStampa &superficie, const std::vector<ContenutoPagina> &pagine,
                      const Interruzione *interruzione);

private:
    static bool righe(SuperficieStampa &superficie, const ContenutoPagina &pagina);
    static bool riquadro(SuperficieStampa &superficie, Lato lato, int riga);
    static bool figure(SuperficieStampa &superficie, Lato lato, int riga,
                       const ContenutoPagina::Riquadro &celle);
    static bool rigaCollega(SuperficieStampa &superficie, const ContenutoPagina &pagina, int riga);
    static bool quadrato(SuperficieStampa &superficie, double x, double y, double larghezza,
                         double altezza);
    static bool soluzioni(SuperficieStampa &superficie, const std::vector<ContenutoPagina> &pagine);
};
