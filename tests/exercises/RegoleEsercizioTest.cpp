/*
 * Checks the exercise rules on a bare StatoEsercizio: how the exercise counter wraps and restarts,
 * the second set's starting size with the start of the answer time, and the whole seconds of
 * answer time, including times that cross midnight.
 */
#include "exercises/RegoleEsercizio.h"
#include "exercises/StatoEsercizio.h"
#include "exercises/TipoEsercizio.h"
#include "support/Righe.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using righe::PrintTo;

TEST(NumeroEsercizio, CountsOnAndStartsAgainAtOneAfterTheLargestNumber)
{
    StatoEsercizio s;
    RegoleEsercizio regole(s);
    regole.nuovoEsercizio();
    EXPECT_EQ(s.NumeroEsercizio, 1);
    // 32767 is the largest 16-bit signed value; after it the count goes back to 1, never to 0 or
    // below.
    s.NumeroEsercizio = 32766;
    regole.nuovoEsercizio();
    EXPECT_EQ(s.NumeroEsercizio, 32767);
    regole.nuovoEsercizio();
    EXPECT_EQ(s.NumeroEsercizio, 1);
}

TEST(NumeroEsercizio, ANewSeriesStartsAgainAtOne)
{
    StatoEsercizio s;
    s.NumeroEsercizio = 41;
    RegoleEsercizio regole(s);
    // Whatever the earlier count, 41 here, the first exercise after iniziaSerie is number 1.
    regole.iniziaSerie();
    regole.nuovoEsercizio();
    EXPECT_EQ(s.NumeroEsercizio, 1);
}

struct CasoSecondoInsieme
{
    const char *nome;
    TipoEsercizio tipo;
    int iniziali;
    int elementi; // shown and recorded
};

using SecondoInsiemeIniziale = ::testing::TestWithParam<CasoSecondoInsieme>;

TEST_P(SecondoInsiemeIniziale, SetsTheSizeAndStartsTheAnswersTime)
{
    const CasoSecondoInsieme &c = GetParam();
    StatoEsercizio s;
    // ElementiD and InizioTempo start with other values so the checks show both are overwritten.
    s.ElementiD = 7;
    s.InizioTempo = 5.0F;
    s.ElementiInizialiD = static_cast<std::int16_t>(c.iniziali);
    EXPECT_EQ(RegoleEsercizio(s).secondoInsiemeIniziale(c.tipo, 36000.3), c.elementi);
    EXPECT_EQ(s.ElementiD, c.elementi);
    // InizioTempo is a float, so the expectation goes through istante rather than comparing with
    // 36000.3 itself.
    EXPECT_EQ(s.InizioTempo, RegoleEsercizio::istante(36000.3));
}

// InsiemeVuoto gives 0 whatever was drawn; the other kinds take the drawn size clamped to 0..10,
// so 12 becomes 10 and -2 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Tipi, SecondoInsiemeIniziale,
    ::testing::Values(CasoSecondoInsieme{"EmptyWhateverWasDrawn", TipoEsercizio::InsiemeVuoto, 4, 0},
                      CasoSecondoInsieme{"Smaller", TipoEsercizio::Suvvalente, 3, 3},
                      CasoSecondoInsieme{"Larger", TipoEsercizio::Prevalente, 9, 9},
                      CasoSecondoInsieme{"NeverAboveTen", TipoEsercizio::Prevalente, 12, 10},
                      CasoSecondoInsieme{"NeverBelowNone", TipoEsercizio::Suvvalente, -2, 0}),
    righe::perNome);

struct CasoTempi
{
    const char *nome;
    float inizio;
    double adesso;
    int totalePrima;
    int parziale;
    int totale;
};

using CalcolaTempi = ::testing::TestWithParam<CasoTempi>;

TEST_P(CalcolaTempi, WholeSecondsSinceTheSecondSetWasShown)
{
    const CasoTempi &c = GetParam();
    StatoEsercizio s;
    s.InizioTempo = c.inizio;
    s.TempoTotale = c.totalePrima;
    const RegoleEsercizio::Tempi t = RegoleEsercizio(s).calcolaTempi(c.adesso);
    EXPECT_EQ(t.parziale, c.parziale);
    EXPECT_EQ(t.totale, c.totale);
    EXPECT_EQ(s.TempoTotale, c.totale);
}

// parziale drops fractions, 12.9 s counting as 12; a start after now counts as crossing midnight,
// so 86390 to 5 is 10 + 5 = 15 s, yet a float stamp rounded just above now gives 0, not almost a
// day; totale adds parziale to the earlier TempoTotale and is stored back.
INSTANTIATE_TEST_SUITE_P(
    Casi, CalcolaTempi,
    ::testing::Values(CasoTempi{"FractionsAreCutOff", 36000.0F, 36012.9, 100, 12, 112},
                      // 36000.3 is not exact in single precision; the stamp rounds up.
                      CasoTempi{"StampRoundedAboveNowIsNotYesterday", 36000.3F, 36000.3, 0, 0, 0},
                      CasoTempi{"AcrossMidnight", 86390.0F, 5.0, 0, 15, 15},
                      CasoTempi{"AcrossMidnightAtOnce", 86399.5F, 0.0, 7, 0, 7}),
    righe::perNome);

} // namespace
