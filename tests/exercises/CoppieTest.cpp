/*
 * Checks the match between the two sets in two ways. First Coppie::abbina is tested on its own for
 * every size of the first set from 1 to 8 against every size of the second from 0 to 10. The
 * pairs, leftovers, side and phrase are rebuilt independently and compared. Then an exercise model
 * with no window runs through lists of actions, and the test checks which second-set size its
 * final match was made with, or that it was cleared. It also checks that the model signalled a
 * change to the match.
 */
#include "BancoOperativo.h"
#include "exercises/Coppie.h"
#include "support/Righe.h"

#include <QSignalSpy>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

using righe::PrintTo;
using Lato = Coppie::Lato;

// Drawn out of reading order, so that a match in drawing order shows.
const std::vector<int> sparse{14, 3, 9, 1, 15, 7, 11, 5};
// Keyed by m - n, the second set's size minus the first's. The keys run from -8 (n 8, m 0) to 9 (n
// 1, m 10), which covers every combination instantiated below, so at() cannot throw.
const std::map<int, const char *> frasi{
    {-8, "Ne mancano 8"}, {-7, "Ne mancano 7"}, {-6, "Ne mancano 6"}, {-5, "Ne mancano 5"},
    {-4, "Ne mancano 4"}, {-3, "Ne mancano 3"}, {-2, "Ne mancano 2"}, {-1, "Ne manca 1"},
    {0, "Ogni elemento ha il suo compagno"}, {1, "Ce n'è 1 in più"}, {2, "Ce ne sono 2 in più"},
    {3, "Ce ne sono 3 in più"}, {4, "Ce ne sono 4 in più"}, {5, "Ce ne sono 5 in più"},
    {6, "Ce ne sono 6 in più"}, {7, "Ce ne sono 7 in più"}, {8, "Ce ne sono 8 in più"},
    {9, "Ce ne sono 9 in più"}};

using Abbinamento = ::testing::TestWithParam<std::tuple<int, int>>;

TEST_P(Abbinamento, PairsInReadingOrderLeavesTheRestAndSaysIt)
{
    const auto [n, m] = GetParam();
    // The first n slots are taken in drawing order and sorted afterwards, because the expected
    // pairs follow reading order.
    std::vector<int> primo(sparse.begin(), sparse.begin() + n);
    const Coppie c = Coppie::abbina(primo, m);
    std::sort(primo.begin(), primo.end());
    std::vector<std::pair<int, int>> attese;
    // The i-th smallest first-set slot pairs with second-set slot i + 1. For n 3 (slots 14, 3, 9)
    // and m 2 this gives (3,1) and (9,2), leaves 14 alone, puts the extra on Lato::Primo and picks
    // phrase -1, "Ne manca 1".
    for (int i = 0; i < std::min(n, m); ++i)
        attese.emplace_back(primo[std::size_t(i)], i + 1);
    EXPECT_EQ(c.coppie, attese);
    // Unmatched first-set slots come first, then the second-set slots beyond n. For n 2 and m 4
    // that is {3, 4}.
    std::vector<int> sole(primo.begin() + std::min(n, m), primo.end());
    for (int s = n + 1; s <= m; ++s)
        sole.push_back(s);
    EXPECT_EQ(c.sole, sole);
    EXPECT_EQ(c.lato, n > m ? Lato::Primo : n < m ? Lato::Secondo : Lato::Nessuno);
    EXPECT_EQ(c.frase, QString::fromUtf8(frasi.at(m - n)));
}

// Range excludes its end, so this gives 8 by 11 cases, named for example primo3_secondo2.
INSTANTIATE_TEST_SUITE_P(Insiemi, Abbinamento,
                         ::testing::Combine(::testing::Range(1, 9), ::testing::Range(0, 11)),
                         [](const auto &info) {
                             return "primo" + std::to_string(std::get<0>(info.param)) + "_secondo"
                                 + std::to_string(std::get<1>(info.param));
                         });

// When the model makes the match and when it takes it away, with no window.
using C = Esercizio::Controllo;
struct CasoVita
{
    const char *nome;
    std::vector<C> azioni;
    // The expected second-set size cannot be below 0, so -1 is free to mean that the match must
    // end up empty.
    int secondo; // the second set the match is made with; -1 for none
};

using VitaDelleCoppie = ::testing::TestWithParam<CasoVita>;

TEST_P(VitaDelleCoppie, MadeByAVerdictOrTheAnswerClearedByTheNextAction)
{
    const CasoVita &c = GetParam();
    BancoOperativo b(TipoEsercizio::Suvvalente);
    // The exercise starts with the second set at 1 against these three slots, so one Aggiungi and
    // then Verifica gives a wrong verdict at 2. Two Aggiungi presses reach 3, which is right.
    const std::vector<int> primo{12, 2, 7};
    b.accodaEsercizio(5, primo, 1);
    b.esercizio.iniziaSerie();
    // The spy starts after iniziaSerie, so only signals caused by the listed actions count.
    QSignalSpy cambiate(&b.esercizio, &Esercizio::coppieCambiate);
    // Every action other than Si, No and Ok is cast straight to Esercizio::Tasto. This relies on
    // those Controllo values having the same underlying values as the keys.
    for (C a : c.azioni) {
        if (a == C::Si || a == C::No)
            b.esercizio.rispondi(a == C::Si ? Esercizio::Aiuto::Si : Esercizio::Aiuto::No);
        else if (a == C::Ok)
            b.esercizio.accettaIntervento();
        else
            b.esercizio.premi(static_cast<Esercizio::Tasto>(a));
    }
    EXPECT_EQ(b.esercizio.coppie(), c.secondo < 0 ? Coppie{} : Coppie::abbina(primo, c.secondo));
    EXPECT_FALSE(cambiate.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Azioni, VitaDelleCoppie,
    ::testing::Values(CasoVita{"WrongCheck", {C::Aggiungi, C::Verifica}, 2},
                      CasoVita{"RightCheck", {C::Aggiungi, C::Aggiungi, C::Verifica}, 3},
                      CasoVita{"YesShowsTheAnswer", {C::Aggiungi, C::Verifica, C::Si}, 3},
                      CasoVita{"NoClears", {C::Aggiungi, C::Verifica, C::No}, -1},
                      CasoVita{"OkAfterTheInterventionShowsTheAnswer",
                               {C::Aggiungi, C::Verifica, C::No, C::Aggiungi, C::Verifica, C::No, C::Aggiungi,
                                C::Verifica, C::No, C::Ok},
                               3},
                      CasoVita{"NextClears", {C::Aggiungi, C::Aggiungi, C::Verifica, C::Avanti}, -1},
                      CasoVita{"ExitClears", {C::Aggiungi, C::Aggiungi, C::Verifica, C::Esci}, -1}),
    righe::perNome);

} // namespace
