/*
 * Tests what follows a wrong verdict on the exercise form: help is offered, "Sì" shows the
 * solution, "No" is a refusal, and three refusals bring the intervention panel with its OK button.
 * It also covers keys on those panels, the results counts and the time fields. The helpers
 * rispostaErrata and rispostaEsatta reach a verdict by clicking AGGIUNGI and TOGLI against the
 * counts in b.stato. They work for any exercise kind and starting size, but they read the form
 * through b.f(), so the form must be opened with apri() first. The refusal count lives in b.stato
 * and carries over from one exercise to the next.
 */
#include "BancoOperativo.h"
#include "exercises/TipoEsercizio.h"
#include "support/Righe.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using righe::PrintTo;

using TipoEsercizio::InsiemeVuoto;
using TipoEsercizio::Prevalente;
using TipoEsercizio::Suvvalente;

// Indices into the Option1 row of buttons.
constexpr int aggiungi = 0, togli = 1, verifica = 2, avanti = 3;
// Indices into the Option3 pair of help buttons.
constexpr int si = 0, no = 1;

// Makes the second set wrong by the mouse, the way the child would, and asks for the verdict.
void rispostaErrata(BancoOperativo &b)
{
    const VistaOperativo &f = b.f();
    // A second set at least two larger stays wrong after one removal (first 3, second 5 gives 4);
    // otherwise pictures are added until it is larger than the first (first 3, second 1 gives 4).
    if (b.stato.ElementiD >= b.stato.ElementiS + 2) {
        b.clic(f.Option1(togli));
    } else {
        // The do-while clicks at least once, so the set always changes before the verdict.
        do
            b.clic(f.Option1(aggiungi));
        while (b.stato.ElementiD <= b.stato.ElementiS);
    }
    b.clic(f.Option1(verifica));
}

void rispostaEsatta(BancoOperativo &b)
{
    const VistaOperativo &f = b.f();
    while (b.stato.ElementiD < b.stato.ElementiS)
        b.clic(f.Option1(aggiungi));
    while (b.stato.ElementiD > b.stato.ElementiS)
        b.clic(f.Option1(togli));
    // VERIFICA is enabled only after a change, so a set that started right gets one addition and
    // one removal and ends at the same size.
    if (!f.Option1(verifica)->isEnabled()) { // the set already had the right size
        b.clic(f.Option1(aggiungi));
        b.clic(f.Option1(togli));
    }
    b.clic(f.Option1(verifica));
}

// A wrong answer and "No" to the help it offers, `volte` times over.
void rifiutaAiuto(BancoOperativo &b, int volte = 1)
{
    // Each round ends with "No", which puts the keyboard panel back in front for the next wrong
    // answer.
    for (int i = 0; i < volte; ++i) {
        rispostaErrata(b);
        b.clic(b.f().Option3(no));
    }
}

// ---- The wrong verdict ----

TEST(RispostaErrata, CountsItAndOffersHelpWithoutMovingTheFocusToIt)
{
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(5, {3, 4});
    VistaOperativo &f = b.apri();
    b.premi(Qt::Key_Return);
    b.premi(Qt::Key_3);
    b.premi(Qt::Key_Return);
    EXPECT_EQ(f.LblEsito()->text(), QStringLiteral("E r r a t o"));
    EXPECT_EQ(f.lblRisErrate()->text(), QStringLiteral("1"));
    // The right-answers field stays empty until the first right answer.
    EXPECT_TRUE(f.lblRisEsatte()->text().isEmpty());
    EXPECT_EQ(b.pannelloDavanti(), f.fraAiuto());
    EXPECT_TRUE(f.fraAiuto()->isEnabled());
    EXPECT_FALSE(f.fraTastierino()->isEnabled());
    EXPECT_FALSE(f.Option3(si)->hasFocus());
    EXPECT_FALSE(f.Option3(no)->hasFocus());
    // No help button has the focus, so Return acts on nothing and the count stays at one.
    b.premi(Qt::Key_Return);
    EXPECT_EQ(b.stato.RisposteErrate, 1) << "nothing acts until a help button is chosen";
    EXPECT_EQ(b.pannelloDavanti(), f.fraAiuto());
}

// ---- Accepting help ----

TEST(AccettaAiuto, TheSecondSetShowsAsManyAsTheFirstAndTheCountsStay)
{
    BancoOperativo b(Prevalente);
    // Nine against four slots: rispostaErrata removes one picture, leaving 8, which is still
    // wrong.
    b.accodaEsercizio(8, {2, 7, 13, 15}, 9);
    VistaOperativo &f = b.apri();
    rispostaErrata(b);
    const int esatte = b.stato.RisposteEsatte, errate = b.stato.RisposteErrate;
    b.clic(f.Option3(si));
    // Accepting fills exactly as many slots of the second set as the first has, here 1 to 4.
    EXPECT_EQ(b.caselleConFigura(true), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(b.stato.RisposteEsatte, esatte);
    EXPECT_EQ(b.stato.RisposteErrate, errate);
    EXPECT_TRUE(f.LblEsito()->text().isEmpty());
    EXPECT_EQ(b.pannelloDavanti(), f.fraTastierino());
    // Focus goes to AVANTI, so Return moves on to exercise 2.
    EXPECT_EQ(b.tastoConFuoco(), avanti);
    b.premi(Qt::Key_Return);
    EXPECT_EQ(f.LblOperazione()->text(), QStringLiteral("2"));
}

// ---- Refusing help ----

// What "No" restores, kind by kind, is a row of the exercise start's table in FrmOperativoTest.

TEST(RifiutoAiuto, ThreeRefusalsOverTwoExercisesBringTheIntervention)
{
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(1, {1, 2});
    b.accodaEsercizio(2, {3, 4, 5});
    VistaOperativo &f = b.apri();
    // Two refusals on the first exercise; the count survives the right answer and AVANTI into the
    // second.
    rifiutaAiuto(b, 2);
    rispostaEsatta(b);
    b.clic(f.Option1(avanti));
    ASSERT_EQ(b.stato.RifiutiAiuto, 2);
    rifiutaAiuto(b);
    EXPECT_EQ(b.pannelloDavanti(), f.fraIntervento());
    EXPECT_EQ(f.lblIntervento()->text(), QStringLiteral("Intervengo io"));
    EXPECT_TRUE(f.optOK()->hasFocus());
    EXPECT_FALSE(f.fraTastierino()->isEnabled());
    EXPECT_FALSE(f.fraAiuto()->isEnabled());
    // Even a right-button click on OK shows the solution, three slots for the second exercise.
    b.clic(f.optOK(), Qt::RightButton);
    EXPECT_EQ(b.caselleConFigura(true), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(b.tastoConFuoco(), avanti);
    b.clic(f.Option1(avanti));
    // After the intervention the count is back at zero, so one refusal leaves the keyboard panel
    // in front.
    rifiutaAiuto(b);
    EXPECT_EQ(b.pannelloDavanti(), f.fraTastierino()) << "the count started again";
}

TEST(RifiutoAiuto, AcceptedHelpStartsTheRefusalsAgain)
{
    BancoOperativo b(InsiemeVuoto);
    VistaOperativo &f = b.apri();
    // Two refusals, then help is accepted; without a reset each of the next two refusals would
    // already be a third.
    rifiutaAiuto(b, 2);
    rispostaErrata(b);
    b.clic(f.Option3(si));
    b.clic(f.Option1(avanti));
    for (int i = 0; i < 2; ++i) {
        rifiutaAiuto(b);
        EXPECT_EQ(b.pannelloDavanti(), f.fraTastierino());
    }
}

// ---- Keys on the help and intervention panels ----

struct CasoTastoAiuto
{
    const char *nome;
    Qt::Key tasto;
    Qt::KeyboardModifiers modificatori;
    int fuocoAtteso;
};

using TastiCheSpostanoIlFuoco = ::testing::TestWithParam<CasoTastoAiuto>;

TEST_P(TastiCheSpostanoIlFuoco, LettersAndDigitsOnlyMoveTheFocus)
{
    const CasoTastoAiuto &c = GetParam();
    BancoOperativo b(InsiemeVuoto);
    VistaOperativo &f = b.apri();
    rispostaErrata(b);
    b.premi(Qt::Key_Tab); // the keyboard reaches the panel in front
    // Tab puts the focus on "Sì"; each Space moves it to the other button.
    ASSERT_TRUE(f.Option3(si)->hasFocus());
    b.premi(Qt::Key_Space);
    ASSERT_TRUE(f.Option3(no)->hasFocus());
    b.premi(Qt::Key_Space);
    ASSERT_TRUE(f.Option3(si)->hasFocus());
    // When the key should land on "Sì", the focus is moved to "No" first, so the key has to move
    // it.
    if (c.fuocoAtteso == si)
        f.Option3(no)->setFocus();
    b.premi(c.tasto, c.modificatori);
    EXPECT_TRUE(f.Option3(c.fuocoAtteso)->hasFocus());
    EXPECT_EQ(b.pannelloDavanti(), f.fraAiuto());
    // A key that only moves the focus refuses nothing and leaves the verdict shown.
    EXPECT_EQ(b.stato.RifiutiAiuto, 0);
    EXPECT_EQ(f.LblEsito()->text(), QStringLiteral("E r r a t o"));
}

INSTANTIATE_TEST_SUITE_P(
    Tasti, TastiCheSpostanoIlFuoco,
    ::testing::Values(CasoTastoAiuto{"S", Qt::Key_S, Qt::NoModifier, si},
                      CasoTastoAiuto{"One", Qt::Key_1, Qt::NoModifier, si},
                      CasoTastoAiuto{"KeypadOne", Qt::Key_1, Qt::KeypadModifier, si},
                      CasoTastoAiuto{"N", Qt::Key_N, Qt::NoModifier, no},
                      CasoTastoAiuto{"Two", Qt::Key_2, Qt::NoModifier, no},
                      CasoTastoAiuto{"KeypadTwo", Qt::Key_2, Qt::KeypadModifier, no}),
    righe::perNome);

TEST(TastiAiuto, EnterRunsTheFocusedHelpButton)
{
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(3, {6, 7});
    VistaOperativo &f = b.apri();
    rispostaErrata(b);
    b.premi(Qt::Key_Tab);
    // N puts the focus on "No", and Return then refuses once.
    b.premi(Qt::Key_N);
    b.premi(Qt::Key_Return);
    EXPECT_EQ(b.stato.RifiutiAiuto, 1);
    EXPECT_EQ(b.pannelloDavanti(), f.fraTastierino());
    rispostaErrata(b);
    b.premi(Qt::Key_Tab);
    // Tab alone puts the focus on "Sì", so Return accepts: the solution shows and the refusal
    // count is reset.
    b.premi(Qt::Key_Return);
    EXPECT_EQ(b.caselleConFigura(true), (std::vector<int>{1, 2}));
    EXPECT_EQ(b.stato.RifiutiAiuto, 0);
}

// A key still held after it acted must not act again on the panel that comes to the front.
TEST(TastiAiuto, HoldingEnterOnNoRefusesOnceAndAddsNothing)
{
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(3, {6, 7});
    VistaOperativo &f = b.apri();
    rispostaErrata(b);
    b.premi(Qt::Key_Tab);
    b.premi(Qt::Key_N);
    // The held key's further events after the refusal must not reach AGGIUNGI, although it now has
    // the focus.
    b.tieni(Qt::Key_Return, 6);
    EXPECT_EQ(b.stato.RifiutiAiuto, 1);
    EXPECT_EQ(b.stato.ElementiD, 0);
    EXPECT_EQ(b.tastoConFuoco(), aggiungi);
    b.premi(Qt::Key_Return);
    EXPECT_EQ(b.stato.ElementiD, 1) << "the next press acts";
    (void)f;
}

TEST(TastiAiuto, HoldingEnterOnYesShowsTheSolutionAndStaysThere)
{
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(3, {6, 7});
    VistaOperativo &f = b.apri();
    rispostaErrata(b);
    b.premi(Qt::Key_Tab);
    b.tieni(Qt::Key_Return, 6);
    // Still exercise 1: the held key does not press AVANTI, although AVANTI now has the focus.
    EXPECT_EQ(f.LblOperazione()->text(), QStringLiteral("1"));
    EXPECT_EQ(b.caselleConFigura(true), (std::vector<int>{1, 2}));
    EXPECT_EQ(b.tastoConFuoco(), avanti);
}

TEST(TastiAiuto, EnterOnOkShowsTheSolutionOtherKeysDoNothing)
{
    BancoOperativo b(Suvvalente);
    b.accodaEsercizio(3, {6, 7, 8}, 1);
    VistaOperativo &f = b.apri();
    // Suvvalente with three slots and a second set of 1; three refusals bring the intervention
    // panel.
    rifiutaAiuto(b, 3);
    ASSERT_TRUE(f.optOK()->hasFocus());
    // Space and S, which act on the help panel, do nothing on the intervention panel.
    b.premi(Qt::Key_Space);
    b.premi(Qt::Key_S);
    EXPECT_EQ(b.pannelloDavanti(), f.fraIntervento());
    b.tieni(Qt::Key_Return, 4);
    EXPECT_EQ(b.caselleConFigura(true), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(b.pannelloDavanti(), f.fraTastierino());
    EXPECT_EQ(f.LblOperazione()->text(), QStringLiteral("1"));
    EXPECT_EQ(b.tastoConFuoco(), avanti);
}

TEST(TastiAiuto, TheFocusedHelpButtonShowsItsColour)
{
    BancoOperativo b(InsiemeVuoto);
    VistaOperativo &f = b.apri();
    rispostaErrata(b);
    b.premi(Qt::Key_Tab);
    // The focused "Sì" and the unfocused "No" show different colours at the same pixel.
    EXPECT_EQ(f.Option3(si)->grab().toImage().pixelColor(8, 8), QColor(255, 192, 128));
    EXPECT_EQ(f.Option3(no)->grab().toImage().pixelColor(8, 8), QColor(255, 224, 192));
}

// ---- The results panel ----

TEST(PannelloRisultati, CountsGoOnAcrossExercisesAndOpenings)
{
    BancoOperativo b(InsiemeVuoto);
    VistaOperativo &primo = b.apri();
    rispostaEsatta(b);
    b.clic(primo.Option1(avanti));
    rispostaErrata(b);
    b.clic(primo.Option3(si));
    b.clic(primo.Option1(avanti));
    rispostaEsatta(b);
    EXPECT_EQ(primo.lblRisEsatte()->text(), QStringLiteral("2"));
    EXPECT_EQ(primo.lblRisErrate()->text(), QStringLiteral("1"));
    EXPECT_EQ(primo.LblOperazione()->text(), QStringLiteral("3"));
    // Index 4 is ESCI; the form is then deleted later, so the deferred delete is sent before the
    // pointer is checked.
    b.clic(primo.Option1(4));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(b.form.isNull());

    VistaOperativo &secondo = b.apri();
    EXPECT_EQ(secondo.LblOperazione()->text(), QStringLiteral("1"));
    EXPECT_TRUE(secondo.lblRisEsatte()->text().isEmpty());
    // The count carries over from the first opening, so this opening's first wrong answer shows 2.
    EXPECT_TRUE(secondo.lblRisErrate()->text().isEmpty()) << "empty until this opening's first wrong answer";
    EXPECT_TRUE(secondo.LblTempoTotale()->text().isEmpty());
    rispostaErrata(b);
    EXPECT_EQ(secondo.lblRisErrate()->text(), QStringLiteral("2"));
    EXPECT_TRUE(secondo.lblRisEsatte()->text().isEmpty());
    b.clic(secondo.Option3(si));
    b.clic(secondo.Option1(avanti));
    rispostaEsatta(b);
    EXPECT_EQ(secondo.lblRisEsatte()->text(), QStringLiteral("3"));
}

// How the seconds are counted, across midnight too, is RegoleEsercizio's rule; here, that every
// verdict shows them and that the fields never show more than they hold.
struct CasoTempi
{
    const char *nome;
    double inizio;
    // Every time but the last gives a wrong verdict; the last gives a right one.
    std::vector<double> risposte; // clock at each verdict
    const char *parziale;
    const char *totale;
};

using CampiTempo = ::testing::TestWithParam<CasoTempi>;

TEST_P(CampiTempo, EveryVerdictShowsThePartialAndTheRunningTotal)
{
    const CasoTempi &c = GetParam();
    BancoOperativo b(InsiemeVuoto);
    // Set before apri(), so the exercise's clock starts at inizio.
    b.prova.orologio.secondi = c.inizio;
    VistaOperativo &f = b.apri();
    for (std::size_t i = 0; i < c.risposte.size(); ++i) {
        b.prova.orologio.secondi = c.risposte[i];
        if (i + 1 < c.risposte.size()) {
            rispostaErrata(b);
            // The partial time restarts at the refusal.
            b.clic(f.Option3(no)); // shows the second set again: the next partial starts here
        } else {
            rispostaEsatta(b);
        }
    }
    EXPECT_EQ(f.LblTempoParziale()->text(), QString::fromLatin1(c.parziale));
    EXPECT_EQ(f.LblTempoTotale()->text(), QString::fromLatin1(c.totale));
}

// TwoAttempts: start 1000, refused at 1010, right at 1035.5, so the partial is 25.5 and the total
// 35.5, shown as 25 and 35. A partial of 2000 seconds, or a total of 1000, shows 999.
INSTANTIATE_TEST_SUITE_P(
    Casi, CampiTempo,
    ::testing::Values(CasoTempi{"OneAnswer", 1000.0, {1012.6}, "12", "12"},
                      CasoTempi{"TwoAttempts", 1000.0, {1010.0, 1035.5}, "25", "35"},
                      CasoTempi{"LongAnswerShows999", 1000.0, {3000.0}, "999", "999"},
                      CasoTempi{"LargeTotalShows999", 1000.0, {1998.0, 2000.0}, "2", "999"}),
    righe::perNome);

} // namespace
