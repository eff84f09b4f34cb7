/*
 * Draws the worksheet page in twips on a SuperficieStampa from a precomputed ContenutoPagina,
 * using only PaginaScheda's geometry constants. Every drawing helper returns false at the first
 * operation the surface refuses, and the && chains stop there, so nothing further is drawn after a
 * failure. A single page is intestazione followed by corpo. A class set is serie, which repeats
 * the heading and rows on each page, adds a numbering mark and, for the matching kind, ends with a
 * page of answers.
 */
#include "worksheets/PaginaScheda.h"

#include "comune/Caselle.h"
#include "worksheets/GeneratoreSchede.h"

#include "platform/Interruzione.h"
#include "platform/SuperficieStampa.h"

#include <QStringList>

double PaginaScheda::alto(int riga)
{
    // Rows start at 2000 and are 3500 apart: row 2 starts at 2000 + 7000 = 9000.
    return primaRigaY + passoRighe * riga;
}

double PaginaScheda::sinistra(Lato lato)
{
    return lato == Lato::Sinistro ? sinistroX : destroX;
}

QPointF PaginaScheda::angoloCella(Lato lato, int riga, int cella)
{
    const double primaColonna = lato == Lato::Sinistro ? primaColonnaSinistra : primaColonnaDestra;
    // Cell k sits in column k % perRiga and picture row k / perRiga, 800 twips apart across and
    // 950 down, starting 200 below the box's top.
    return {primaColonna + passoCellaX * (cella % Caselle::perRiga),
            alto(riga) + margineCellaY + passoCellaY * (cella / Caselle::perRiga)};
}

QSizeF PaginaScheda::estensione(bool conSegno)
{
    // The right edge of the right-hand boxes and the bottom of the last row, or of the mark.
    return {destroX + larghezzaRiquadro, conSegno ? fondoSegno : alto(3) + altezzaRiquadro};
}

bool PaginaScheda::intestazione(SuperficieStampa &s, const QString &istruzione, bool conSegno)
{
    // The whole drawing's extent is fitted to the surface before any text is placed.
    s.adatta(estensione(conSegno));
    return s.impostaPosizione(nomeX, nomeY) && s.impostaDimensioneCarattere(nomePunti)
        && s.stampaRiga(testoNome) && s.impostaPosizione(istruzioneX, istruzioneY)
        && s.impostaDimensioneCarattere(istruzionePunti) && s.stampaRiga(istruzione);
}

bool PaginaScheda::quadrato(SuperficieStampa &s, double l, double t, double larghezza,
                            double altezza)
{
    // Four separate lines: top, left, right, bottom.
    const double r = l + larghezza;
    const double b = t + altezza;
    return s.linea(l, t, r, t) && s.linea(l, t, l, b) && s.linea(r, t, r, b) && s.linea(l, b, r, b);
}

bool PaginaScheda::riquadro(SuperficieStampa &s, Lato lato, int riga)
{
    return quadrato(s, sinistra(lato), alto(riga), larghezzaRiquadro, altezzaRiquadro);
}

QPointF PaginaScheda::angoloCollega(Lato lato, int riga)
{
    return {lato == Lato::Sinistro ? collegaSinistroX : collegaDestroX, alto(riga)};
}

QPointF PaginaScheda::angoloCellaCollega(Lato lato, int riga, int cella)
{
    return angoloCollega(lato, riga)
        + QPointF(margineCollegaX + passoCellaX * (cella % Caselle::perRiga),
                  margineCellaY + passoCellaY * (cella / Caselle::perRiga));
}

QPointF PaginaScheda::angoloRisposta(bool si, int riga)
{
    return {si ? casellaSiX : casellaNoX, alto(riga) + domandaY + abbassamentoCasella};
}

bool PaginaScheda::rigaCollega(SuperficieStampa &s, const ContenutoPagina &pagina, int riga)
{
    for (Lato lato : {Lato::Sinistro, Lato::Destro}) {
        const QPointF angolo = angoloCollega(lato, riga);
        if (!quadrato(s, angolo.x(), angolo.y(), larghezzaCollega, altezzaCollega))
            return false;
        const auto &celle = lato == Lato::Sinistro ? pagina.sinistra[riga] : pagina.destra[riga];
        // Only the first massimoCollega cells, taken in cellaCollega's order, are drawn; any other
        // cell of the row is left off the page.
        for (int i = 0; i < GeneratoreSchede::massimoCollega; ++i) {
            const int k = GeneratoreSchede::cellaCollega(i);
            const QPointF p = angoloCellaCollega(lato, riga, k);
            if (!s.immagine(p.x(), p.y(), celle[k]))
                return false;
        }
    }
    const double y = alto(riga) + domandaY;
    if (!(s.impostaDimensioneCarattere(domandaPunti) && s.impostaPosizione(domandaX, y)
          && s.stampaRiga(testoDomanda)))
        return false;
    for (bool si : {true, false}) {
        const QPointF casella = angoloRisposta(si, riga);
        // Each answer is a small square with its word 360 twips to its right, on the question's
        // line.
        if (!(quadrato(s, casella.x(), casella.y(), latoCasella, latoCasella)
              && s.impostaPosizione(casella.x() + scostamentoRisposta, y)
              && s.stampaRiga(si ? testoSi : testoNo)))
            return false;
    }
    return true;
}

QString PaginaScheda::testoSoluzione(int numero, const ContenutoPagina &pagina)
{
    QStringList risposte;
    // One word per row, in row order, from the flags contenutoPagina set; a page of another kind
    // would read all NO.
    for (bool equipotenti : pagina.equipotenti)
        risposte.append(equipotenti ? testoSi : testoNo);
    return QStringLiteral("Scheda %1: %2").arg(numero).arg(risposte.join(QLatin1Char(' ')));
}

bool PaginaScheda::soluzioni(SuperficieStampa &s, const std::vector<ContenutoPagina> &pagine)
{
    if (!(s.nuovaPagina() && s.impostaPosizione(nomeX, nomeY)
          && s.impostaDimensioneCarattere(nomePunti) && s.stampaRiga(titoloSoluzioni)
          && s.impostaDimensioneCarattere(soluzioniPunti)))
        return false;
    for (std::size_t i = 0; i < pagine.size(); ++i) {
        // Twenty answers fill each column. Example: sheet 23 (i = 22) lands in column 1, row 2, at
        // x 1000 + 3500 = 4500 and y 2000 + 1200 = 3200.
        const int colonna = static_cast<int>(i) / soluzioniPerColonna;
        const int riga = static_cast<int>(i) % soluzioniPerColonna;
        if (!(s.impostaPosizione(nomeX + passoColonneSoluzioni * colonna,
                                 soluzioniY + passoSoluzioni * riga)
              && s.stampaRiga(testoSoluzione(static_cast<int>(i) + 1, pagine[i]))))
            return false;
    }
    return true;
}

bool PaginaScheda::figure(SuperficieStampa &s, Lato lato, int riga,
                          const ContenutoPagina::Riquadro &celle)
{
    for (int k = 0; k < ContenutoPagina::celle; ++k) {
        const QPointF angolo = angoloCella(lato, riga, k);
        if (!s.immagine(angolo.x(), angolo.y(), celle[k]))
            return false;
    }
    return true;
}

namespace {
bool interrotta(const Interruzione *interruzione)
{
    // A null interruzione means the work is never given up.
    return interruzione && !interruzione->continua();
}
} // namespace

bool PaginaScheda::corpo(SuperficieStampa &s, const ContenutoPagina &pagina,
                         const Interruzione *interruzione)
{
    // The interruption is checked only after all four rows, just before the document is ended.
    return righe(s, pagina) && !interrotta(interruzione) && s.fineDocumento();
}

QString PaginaScheda::testoSegno(int numero, int totale)
{
    return QStringLiteral("Scheda %1 di %2").arg(numero).arg(totale);
}

bool PaginaScheda::serie(SuperficieStampa &s, const std::vector<ContenutoPagina> &pagine,
                         const Interruzione *interruzione)
{
    const int totale = static_cast<int>(pagine.size());
    for (int i = 0; i < totale; ++i) {
        if (interrotta(interruzione))
            return false;
        const ContenutoPagina &pagina = pagine[static_cast<std::size_t>(i)];
        // The first page is already open; each later page needs nuovaPagina before its heading,
        // which is fitted to the extent that includes the mark.
        const bool disegnata = (i == 0 || s.nuovaPagina())
            && intestazione(s, pagina.istruzione, true) && righe(s, pagina)
            && s.impostaPosizione(segnoX, segnoY) && s.impostaDimensioneCarattere(segnoPunti)
            && s.stampaRiga(testoSegno(i + 1, totale));
        if (!disegnata)
            return false;
    }
    // Whether an answers page is added depends only on the first page's kind; an interruption at
    // this point returns false before that page is drawn.
    if (totale > 0 && pagine.front().ordine == OrdinePagina::Collega
        && (interrotta(interruzione) || !soluzioni(s, pagine)))
        return false;
    // An empty set draws nothing and returns false without ending a document.
    return totale > 0 && !interrotta(interruzione) && s.fineDocumento();
}

bool PaginaScheda::righe(SuperficieStampa &s, const ContenutoPagina &pagina)
{
    // The line width is set once, before any of the four rows.
    if (!s.impostaSpessoreLinea(spessoreLinea))
        return false;
    for (int riga = 0; riga < ContenutoPagina::righe; ++riga) {
        if (pagina.ordine == OrdinePagina::Collega) {
            if (!rigaCollega(s, pagina, riga))
                return false;
            continue;
        }
        const auto &sx = pagina.sinistra[riga];
        const auto &dx = pagina.destra[riga];
        // The draw kind frames both boxes but fills only the left one, leaving the right box blank
        // for drawing; the other kinds draw each box followed by its own pictures.
        const bool ok = pagina.ordine == OrdinePagina::SoloSinistra
            ? riquadro(s, Lato::Sinistro, riga) && riquadro(s, Lato::Destro, riga)
                && figure(s, Lato::Sinistro, riga, sx)
            : riquadro(s, Lato::Sinistro, riga) && figure(s, Lato::Sinistro, riga, sx)
                && riquadro(s, Lato::Destro, riga) && figure(s, Lato::Destro, riga, dx);
        if (!ok)
            return false;
    }
    return true;
}
