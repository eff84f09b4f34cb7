/*
 * Matches the first set's slots to the second set's slots 1 to n in reading order, and puts the
 * difference in words.
 */
#include "exercises/Coppie.h"

#include <algorithm>

// The slots are numbered row by row from the top left, so their order is the reading order.
Coppie Coppie::abbina(std::vector<int> primoInsieme, int elementiSecondo)
{
    // Sorting gives reading order. For example, {7, 2, 9} against 2 gives pairs (2,1) and (7,2),
    // with 9 left alone on side Primo.
    std::sort(primoInsieme.begin(), primoInsieme.end());
    const int primo = static_cast<int>(primoInsieme.size());
    // A negative count is read as zero.
    const int secondo = std::max(elementiSecondo, 0);
    Coppie c;
    for (int i = 0; i < std::min(primo, secondo); ++i)
        c.coppie.emplace_back(primoInsieme[static_cast<std::size_t>(i)], i + 1);
    if (primo > secondo) {
        c.lato = Lato::Primo;
        c.sole.assign(primoInsieme.begin() + secondo, primoInsieme.end());
    } else if (secondo > primo) {
        c.lato = Lato::Secondo;
        for (int s = primo + 1; s <= secondo; ++s)
            c.sole.push_back(s);
    }
    c.frase = fraseDi(primo, secondo);
    return c;
}

QString Coppie::fraseDi(int elementiPrimo, int elementiSecondo)
{
    // Positive means the second set has more elements.
    const int differenza = elementiSecondo - elementiPrimo;
    if (differenza == 0)
        return QStringLiteral("Ogni elemento ha il suo compagno");
    if (differenza == -1)
        return QStringLiteral("Ne manca 1");
    if (differenza < 0)
        return QStringLiteral("Ne mancano %1").arg(-differenza);
    if (differenza == 1)
        return QStringLiteral("Ce n'è 1 in più");
    return QStringLiteral("Ce ne sono %1 in più").arg(differenza);
}
