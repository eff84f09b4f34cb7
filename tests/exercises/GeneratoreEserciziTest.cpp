/*
 * Checks the exercise generator against a fake context whose random source can be fed queued draws
 * and counts how often it is seeded from the clock. The parameterised checks run each exercise
 * kind thousands of times and test the ranges of the picture, the first set's size and slots, and
 * the second set's starting size. The scripted checks queue exact draws, call genera0, genera1 or
 * genera2 directly, and compare the resulting state and how many draws and seeds were used. The
 * statistical checks rely on the fake's fixed seed, so their counts repeat on every run.
 */
#include "exercises/GeneratoreEsercizi.h"
#include "exercises/StatoEsercizio.h"
#include "exercises/TipoEsercizio.h"
#include "support/ContestoFinto.h"
#include "support/Righe.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

using righe::PrintTo;

// PosizioniS is read from index 1 to ElementiS, so index 0 is never looked at; a set smaller than
// ElementiS means two elements share a slot.
std::set<int> caselleDelPrimoInsieme(const StatoEsercizio &s)
{
    std::set<int> caselle;
    for (int i = 1; i <= s.ElementiS; ++i)
        caselle.insert(s.PosizioniS[i]);
    return caselle;
}

struct CasoTipo
{
    const char *nome;
    TipoEsercizio tipo;
};

using GenerazionePerTipo = ::testing::TestWithParam<CasoTipo>;

TEST_P(GenerazionePerTipo, DrawsStayInRangeAndTheFirstSetUsesDistinctSlots)
{
    ContestoFinto prova;
    StatoEsercizio esercizio;
    GeneratoreEsercizi generatore(prova.casuale, prova.orologio, esercizio);
    const StatoEsercizio &s = esercizio;
    std::set<int> dimensioniViste;
    // 3000 runs give every reachable first-set size the chance to appear, which the count of sizes
    // at the end depends on.
    for (int volta = 0; volta < 3000; ++volta) {
        generatore.genera(GetParam().tipo);
        ASSERT_GE(s.Figura, 1);
        ASSERT_LE(s.Figura, 12);
        ASSERT_GE(s.ElementiS, 1);
        ASSERT_LE(s.ElementiS, 8);
        const std::set<int> caselle = caselleDelPrimoInsieme(s);
        ASSERT_EQ(static_cast<int>(caselle.size()), s.ElementiS) << "slots repeat";
        ASSERT_GE(*caselle.begin(), 1);
        ASSERT_LE(*caselle.rbegin(), 15);
        dimensioniViste.insert(s.ElementiS);
        // Suvvalente keeps the second set non-empty and strictly smaller: with ElementiS = 4,
        // ElementiInizialiD is 1, 2 or 3.
        if (GetParam().tipo == TipoEsercizio::Suvvalente) {
            ASSERT_GE(s.ElementiInizialiD, 1);
            ASSERT_LT(s.ElementiInizialiD, s.ElementiS);
        }
        // Prevalente needs at least two more than the first set, capped at 10: with ElementiS = 8
        // only 10 is left.
        if (GetParam().tipo == TipoEsercizio::Prevalente) {
            ASSERT_GE(s.ElementiInizialiD, s.ElementiS + 2);
            ASSERT_LE(s.ElementiInizialiD, 10);
        }
    }
    // Suvvalente never keeps a first set of one element, so only sizes 2 to 8, seven of them, can
    // appear; the other kinds reach all eight.
    const std::size_t attese = GetParam().tipo == TipoEsercizio::Suvvalente ? 7 : 8;
    EXPECT_EQ(dimensioniViste.size(), attese);
}

INSTANTIATE_TEST_SUITE_P(Tipi, GenerazionePerTipo,
                         ::testing::Values(CasoTipo{"InsiemeVuoto", TipoEsercizio::InsiemeVuoto},
                                           CasoTipo{"Suvvalente", TipoEsercizio::Suvvalente},
                                           CasoTipo{"Prevalente", TipoEsercizio::Prevalente}),
                         righe::perNome);

// ---- Seeding from the clock ----

struct CasoSemine
{
    const char *nome;
    TipoEsercizio tipo;
    int scartiDiM; // rejected draws of M before the one kept
    int semineAttese;
};

using SeminaDallOrologio = ::testing::TestWithParam<CasoSemine>;

TEST_P(SeminaDallOrologio, SeedsAtTheUsualPointsOnly)
{
    const CasoSemine &c = GetParam();
    ContestoFinto prova;
    StatoEsercizio esercizio;
    // accodaIntero(v, n, da) queues the draw that gives v among n values starting at da, as its
    // uses here show: picture 4 of 1..12, then N = 3 of 1..8.
    prova.casuale.accodaIntero(4, 12, 1);
    prova.casuale.accodaIntero(3, 8, 1);
    prova.casuale.accoda({0.0, 0.1, 0.2});
    // With N = 3: kind 1 rejects M = 3 and keeps 2, kind 2 rejects M = 4 and keeps 7.
    const bool suvvalente = c.tipo == TipoEsercizio::Suvvalente;
    // Each rejected M is queued before the kept one, so scartiDiM sets how many redraws genera
    // must go through before the queue runs out.
    for (int i = 0; i < c.scartiDiM; ++i) {
        if (suvvalente)
            prova.casuale.accodaIntero(3, 3, 1);
        else
            prova.casuale.accodaIntero(4, 8, 3);
    }
    if (suvvalente)
        prova.casuale.accodaIntero(2, 3, 1);
    if (c.tipo == TipoEsercizio::Prevalente)
        prova.casuale.accodaIntero(7, 8, 3);
    GeneratoreEsercizi(prova.casuale, prova.orologio, esercizio).genera(c.tipo);
    // The expected counts follow the instantiation below, e.g. genera2 with two rejected draws of
    // M seeds 3 + 2 = 5 times.
    EXPECT_EQ(prova.casuale.semine(), c.semineAttese);
    EXPECT_EQ(prova.casuale.inCoda(), 0U) << "every queued draw is used, none more";
}

INSTANTIATE_TEST_SUITE_P(
    Punti, SeminaDallOrologio,
    ::testing::Values(CasoSemine{"genera0_BeforePictureAndBeforeSize", TipoEsercizio::InsiemeVuoto, 0, 2},
                      CasoSemine{"genera1_OnceForAllDraws", TipoEsercizio::Suvvalente, 0, 1},
                      CasoSemine{"genera1_RedrawsOfMDoNotSeed", TipoEsercizio::Suvvalente, 2, 1},
                      CasoSemine{"genera2_AlsoBeforeM", TipoEsercizio::Prevalente, 0, 3},
                      CasoSemine{"genera2_BeforeEveryRedrawOfM", TipoEsercizio::Prevalente, 2, 5}),
    righe::perNome);

// ---- The distinct-slot draw ----

TEST(CaselleDelPrimoInsieme, ARepeatedSlotIsDrawnAgainForTheSameElement)
{
    ContestoFinto prova;
    StatoEsercizio esercizio;
    prova.casuale.accodaIntero(5, 12, 1);
    prova.casuale.accodaIntero(3, 8, 1);
    // Slot draws 7, 7, 2, 7, 2, 15: the second 7 repeats element 1's slot and is drawn again,
    // giving 2; then 7 and 2 are both taken, so element 3 is drawn until 15 comes, giving slots 7,
    // 2, 15.
    for (int casella : {7, 7, 2, 7, 2, 15})
        prova.casuale.accodaIntero(casella, 15, 1);
    GeneratoreEsercizi(prova.casuale, prova.orologio, esercizio).genera0();
    const StatoEsercizio &s = esercizio;
    EXPECT_EQ(s.Figura, 5);
    ASSERT_EQ(s.ElementiS, 3);
    EXPECT_EQ((std::array<int, 3>{s.PosizioniS[1], s.PosizioniS[2], s.PosizioniS[3]}),
              (std::array<int, 3>{7, 2, 15}));
}

TEST(CaselleDelPrimoInsieme, EveryOneOfTheFifteenSlotsIsChosenAsOften)
{
    ContestoFinto prova; // a fixed seed: the same counts on every run
    StatoEsercizio esercizio;
    GeneratoreEsercizi generatore(prova.casuale, prova.orologio, esercizio);
    std::array<int, 16> volte{};
    int totale = 0;
    for (int volta = 0; volta < 20000; ++volta) {
        generatore.genera0();
        for (int i = 1; i <= esercizio.ElementiS; ++i)
            ++volte[esercizio.PosizioniS[i]];
        totale += esercizio.ElementiS;
    }
    // media is what each slot would get if all fifteen were chosen equally; the 5% band is checked
    // on both sides, so a slot favoured or starved fails.
    const double media = totale / 15.0;
    for (int c = 1; c <= 15; ++c) {
        EXPECT_GT(volte[c], media * 0.95) << "slot " << c;
        EXPECT_LT(volte[c], media * 1.05) << "slot " << c;
    }
}

// ---- The second set's starting size ----

TEST(SecondoInsiemeSuvvalente, WithTwoElementsInTheFirstSetItAlwaysStartsWithOne)
{
    // With N = 2, M must be below 2, so every fraction r, even 0.999, gives 1.
    for (double r : {0.0, 0.3, 0.49, 0.5, 0.75, 0.999}) {
        ContestoFinto prova;
        StatoEsercizio esercizio;
        prova.casuale.accodaIntero(1, 12, 1);
        prova.casuale.accodaIntero(2, 8, 1);
        prova.casuale.accoda({0.0, 0.5}); // slots 1 and 8
        prova.casuale.accoda({r});
        GeneratoreEsercizi(prova.casuale, prova.orologio, esercizio).genera1();
        ASSERT_EQ(esercizio.ElementiS, 2);
        EXPECT_EQ(esercizio.ElementiInizialiD, 1) << "first draw of M from r = " << r;
    }
}

TEST(SecondoInsiemeSuvvalente, AFirstSetOfOneIsDrawnAgainFromTwoToEight)
{
    for (int atteso = 2; atteso <= 8; ++atteso) {
        ContestoFinto prova;
        StatoEsercizio esercizio;
        prova.casuale.accodaIntero(9, 12, 1);
        prova.casuale.accodaIntero(1, 8, 1);
        // A first set of one element is drawn again from 7 values starting at 2; only that redraw
        // is queued, so the slots and M come from the fake's own source.
        prova.casuale.accodaIntero(atteso, 7, 2);
        GeneratoreEsercizi(prova.casuale, prova.orologio, esercizio).genera1();
        const StatoEsercizio &s = esercizio;
        EXPECT_EQ(s.ElementiS, atteso);
        EXPECT_EQ(static_cast<int>(caselleDelPrimoInsieme(s).size()), atteso);
        EXPECT_GE(s.ElementiInizialiD, 1);
        EXPECT_LT(s.ElementiInizialiD, s.ElementiS);
    }
}

TEST(SecondoInsiemeSuvvalente, SizesOfTheFirstSetStayEquallyLikely)
{
    ContestoFinto prova;
    StatoEsercizio esercizio;
    GeneratoreEsercizi generatore(prova.casuale, prova.orologio, esercizio);
    std::array<int, 9> volte{};
    const int prove = 14000;
    for (int i = 0; i < prove; ++i) {
        generatore.genera1();
        ++volte[esercizio.ElementiS];
    }
    // Size 1 is never kept; 14000 / 7 = 2000 per remaining size, so each count must lie between
    // 1840 and 2160.
    EXPECT_EQ(volte[1], 0);
    for (int n = 2; n <= 8; ++n) {
        EXPECT_GT(volte[n], prove / 7 * 0.92) << "N = " << n;
        EXPECT_LT(volte[n], prove / 7 * 1.08) << "N = " << n;
    }
}

struct CasoPrevalente
{
    const char *nome;
    int n;
    // Draws of M in order, each queued from the 8 values 3..10; the last is the first that reaches
    // n + 2.
    std::vector<int> estrazioniDiM;
    int atteso;
};

using SecondoInsiemePrevalente = ::testing::TestWithParam<CasoPrevalente>;

TEST_P(SecondoInsiemePrevalente, StartsAtLeastTwoAboveTheFirstSet)
{
    const CasoPrevalente &c = GetParam();
    ContestoFinto prova;
    StatoEsercizio esercizio;
    prova.casuale.accodaIntero(2, 12, 1);
    prova.casuale.accodaIntero(c.n, 8, 1);
    // Slots 1..n are distinct, so no slot redraw uses up a queued draw of M.
    for (int i = 0; i < c.n; ++i)
        prova.casuale.accodaIntero(i + 1, 15, 1);
    for (int m : c.estrazioniDiM)
        prova.casuale.accodaIntero(m, 8, 3);
    GeneratoreEsercizi(prova.casuale, prova.orologio, esercizio).genera2();
    EXPECT_EQ(esercizio.ElementiInizialiD, c.atteso);
    EXPECT_EQ(prova.casuale.inCoda(), 0U);
}

// With N = 5, M must be at least 7, so 6 and 4 are drawn again and 7 kept; with N = 8 only 10
// passes, so 3, 9 and 5 are all rejected.
INSTANTIATE_TEST_SUITE_P(
    Casi, SecondoInsiemePrevalente,
    ::testing::Values(CasoPrevalente{"OneElement_Three", 1, {3}, 3},
                      CasoPrevalente{"OneElement_Ten", 1, {10}, 10},
                      CasoPrevalente{"Five_SixAndFourRejected", 5, {6, 4, 7}, 7},
                      CasoPrevalente{"Eight_OnlyTenAccepted", 8, {3, 9, 5, 10}, 10}),
    righe::perNome);

TEST(SecondoInsiemePrevalente, WithEightElementsItIsAlwaysTen)
{
    ContestoFinto prova;
    StatoEsercizio esercizio;
    GeneratoreEsercizi generatore(prova.casuale, prova.orologio, esercizio);
    int ottoVisti = 0;
    for (int i = 0; i < 4000; ++i) {
        generatore.genera2();
        if (esercizio.ElementiS == 8) {
            ++ottoVisti;
            ASSERT_EQ(esercizio.ElementiInizialiD, 10);
        }
    }
    // More than 100 runs with N = 8 makes sure the check inside the loop was actually reached, not
    // skipped by chance.
    EXPECT_GT(ottoVisti, 100);
}

} // namespace
