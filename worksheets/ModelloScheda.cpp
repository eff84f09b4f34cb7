/*
 * Holds a worksheet's four exercises without any window. genera asks GeneratoreSchede for exercise
 * e, marks it shown and moves to the half it belongs to. figura reads one cell's gallery index
 * from whichever array the kind uses, and contenutoPagina turns all four rows into the printed
 * page through the gallery. After ricomincia, figura answers nessunaFigura and completa stays
 * false until every exercise has been generated again.
 */
#include "worksheets/ModelloScheda.h"

#include "comune/Galleria.h"

#include <algorithm>

namespace {
// Every Tipo has its own sentence, so the empty return is reached only by a value outside the
// enum.
QString istruzione(ModelloScheda::Tipo tipo)
{
    switch (tipo) {
    case ModelloScheda::Tipo::Disegno:
        return QStringLiteral("Nel riquadro accanto disegna l'insieme equipotente");
    case ModelloScheda::Tipo::Aggiungi:
        return QStringLiteral(
            "Nel riquadro accanto aggiungi elementi per rendere l'insieme consecutivo maggiore");
    case ModelloScheda::Tipo::Togli:
        return QStringLiteral(
            "Nel riquadro accanto togli elementi per rendere l'insieme consecutivo maggiore");
    case ModelloScheda::Tipo::Collega:
        return QStringLiteral(
            "Collega ogni elemento del primo insieme con un elemento del secondo insieme.");
    }
    return {};
}
}

ModelloScheda::ModelloScheda(Tipo tipo, GeneratoreCasuale &casuale, const Orologio &orologio)
    : m_tipo(tipo)
    , m_generatore(casuale, orologio)
{
}

void ModelloScheda::ricomincia()
{
    // Clearing the flags is what makes figura answer nessunaFigura and completa false; the data
    // arrays return to their default values.
    m_mostrati.fill(false);
    m_meta = Meta::Prima;
    m_insiemi.fill({});
    m_esercizi.fill({});
    m_collega.fill({});
}

int ModelloScheda::base(int esercizio) const
{
    // Example: the draw kind's exercise 3 starts at basiDisegno[2] = 90, while another kind's
    // exercise 3 starts at 15 × 2 = 30.
    return m_tipo == Tipo::Disegno ? basiDisegno.at(esercizio - 1) : celle * (esercizio - 1);
}

void ModelloScheda::genera(int esercizio)
{
    // at throws std::out_of_range for e outside 1..4 before anything changes. Exercises 1 and 2
    // belong to the first half and 3 and 4 to the second, so generating moves the preview to the
    // new set.
    m_mostrati.at(esercizio - 1) = true;
    m_meta = esercizio <= 2 ? Meta::Prima : Meta::Seconda;
    if (m_tipo == Tipo::Disegno)
        m_insiemi[esercizio - 1] = m_generatore.insiemeDaDisegnare(base(esercizio));
    else if (m_tipo == Tipo::Collega)
        m_collega[esercizio - 1] = m_generatore.esercizioCollega();
    else
        m_esercizi[esercizio - 1] = m_generatore.esercizioElementi(esercizio, base(esercizio));
}

bool ModelloScheda::mostrato(int esercizio) const
{
    // Out-of-range numbers read as not shown, so figura answers nessunaFigura and never indexes
    // past the arrays.
    if (esercizio < 1 || esercizio > esercizi)
        return false;
    return m_mostrati[esercizio - 1];
}

bool ModelloScheda::completa() const
{
    return std::all_of(m_mostrati.begin(), m_mostrati.end(), [](bool m) { return m; });
}

int ModelloScheda::figura(int esercizio, Insieme insieme, int cella) const
{
    if (!mostrato(esercizio) || cella < 0 || cella >= celle)
        return nessunaFigura;
    if (m_tipo == Tipo::Disegno)
        return insieme == Insieme::Primo ? m_insiemi[esercizio - 1].slot[cella] : nessunaFigura;
    if (m_tipo == Tipo::Collega) {
        const EsercizioCollega &c = m_collega[esercizio - 1];
        return insieme == Insieme::Primo ? c.primo[cella] : c.secondo[cella];
    }
    const EsercizioElementi &e = m_esercizi[esercizio - 1];
    return insieme == Insieme::Primo ? e.primo[cella] : e.secondo[cella];
}

const InsiemeDaDisegnare &ModelloScheda::insiemeDaDisegnare(int esercizio) const
{
    return m_insiemi.at(esercizio - 1);
}

const EsercizioElementi &ModelloScheda::esercizioElementi(int esercizio) const
{
    return m_esercizi.at(esercizio - 1);
}

const EsercizioCollega &ModelloScheda::esercizioCollega(int esercizio) const
{
    return m_collega.at(esercizio - 1);
}

ContenutoPagina ModelloScheda::contenutoPagina(const Galleria &galleria) const
{
    // Galleria answers a null image for nessunaFigura, which the page draws as nothing. The page
    // takes the sharpest copies: a printer has far more dots than a screen has pixels.
    ContenutoPagina pagina;
    pagina.istruzione = istruzione(m_tipo);
    pagina.ordine = m_tipo == Tipo::Disegno   ? OrdinePagina::SoloSinistra
                  : m_tipo == Tipo::Collega ? OrdinePagina::Collega
                                            : OrdinePagina::SinistraEDestra;
    for (int r = 0; r < ContenutoPagina::righe; ++r) {
        // Only the matching kind carries a yes/no answer per row. Row r reads exercise r + 1, so a
        // row not yet generated gets nessunaFigura in every cell.
        pagina.equipotenti[r] = m_tipo == Tipo::Collega && m_collega[r].equipotenti();
        for (int k = 0; k < ContenutoPagina::celle; ++k) {
            pagina.sinistra[r][k] = galleria.perStampa(figura(r + 1, Insieme::Primo, k));
            pagina.destra[r][k] = galleria.perStampa(figura(r + 1, Insieme::Secondo, k));
        }
    }
    return pagina;
}
