#pragma once

#include <QString>
#include <utility>
#include <vector>

// The one-to-one match of the two sets, as a child would draw it: the first set's elements in
// reading order (top row left to right, then the rows below) each joined to the second set's
// element in the same place of its own order, and the elements left over on the longer side.
// Empty (no pairs, no sentence) when there is nothing to show.
struct Coppie
{
    enum class Lato { Nessuno, Primo, Secondo };

    // (first-set slot, second-set slot), in the order they are joined.
    std::vector<std::pair<int, int>> coppie;
    // The slots whose element has no partner, all on side `lato`.
    std::vector<int> sole;
    Lato lato = Lato::Nessuno;
    // What the match says: "Ogni elemento ha il suo compagno", "Ne mancano 2", "Ce n'è 1 in più"...
    QString frase;

    bool vuote() const { return frase.isEmpty(); }

    // `primoInsieme`: the first set's slots in any order; the second set fills slots 1 to
    // `elementiSecondo`.
    static Coppie abbina(std::vector<int> primoInsieme, int elementiSecondo);
    static QString fraseDi(int elementiPrimo, int elementiSecondo);

    friend bool operator==(const Coppie &, const Coppie &) = default;
};
