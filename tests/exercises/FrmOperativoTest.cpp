/*
 * Exercises a shown FrmOperativo through BancoOperativo with real clicks and key events. The draws
 * for each exercise are queued before the form opens, and the form's load then starts the series
 * from them. The checks cover what the child sees: the pictures in the two sets, which panel is in
 * front, which keypad buttons are enabled and focused and their colours, the verdict and counters,
 * and the lines of the match. Alongside these they check the model's state. The parameterised rows
 * trace a run of clicks and state what it must leave behind.
 */
#include "BancoOperativo.h"
#include "comune/ScalaturaModulo.h"
#include "comune/Galleria.h"
#include "exercises/TipoEsercizio.h"
#include "support/Righe.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using TipoEsercizio::InsiemeVuoto;
using TipoEsercizio::Prevalente;
using TipoEsercizio::Suvvalente;

// Indexes into Option1, the five keypad buttons, in the order abilitati reports them.
constexpr int aggiungi = 0, togli = 1, verifica = 2, avanti = 3, esci = 4;
constexpr int no = 1; // on the help panel

// The colour the child sees inside the button, clear of its border and caption.
QColor coloreDi(QWidget *w)
{
    // grab renders the widget as it would be painted, and the point (8, 8) sits inside the border,
    // away from the caption.
    return w->grab().toImage().pixelColor(8, 8);
}

std::vector<bool> abilitati(const VistaOperativo &f)
{
    std::vector<bool> v;
    for (int i = 0; i < 5; ++i)
        v.push_back(f.Option1(i)->isEnabled());
    return v;
}

// ---- Loading and the start of each exercise ----

TEST(AperturaDelModulo, TheFirstExerciseIsReadyBeforeTheFormIsShown)
{
    // The form here is built on the stack instead of through apri, so everything checked holds
    // before it is ever shown. It is declared after b, so it is destroyed first while the model it
    // uses is still alive.
    BancoOperativo b(Suvvalente);
    b.accodaEsercizio(6, {15, 3, 9, 1}, 2);
    FrmOperativo form(*b.prova, b.esercizio);
    const VistaOperativo f(&form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Costruisci l'insieme equipotente   "));
    EXPECT_TRUE(form.testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(form.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(f.LblOperazione()->text(), QStringLiteral("1"));
    EXPECT_EQ(b.stato.ElementiS, 4);
    EXPECT_EQ(b.stato.ElementiD, 2);
    EXPECT_TRUE(f.lblRisEsatte()->text().isEmpty());
    EXPECT_TRUE(f.lblRisErrate()->text().isEmpty());
    EXPECT_TRUE(f.LblTempoParziale()->text().isEmpty());
    EXPECT_TRUE(f.LblTempoTotale()->text().isEmpty());
    EXPECT_EQ(f.scalatura().numeroControlli(), 2 + 2 * (1 + 1 + 15) + 1 + 6 + 4 + 3 + 11 + 1);
}

// The second set as the exercise starts, and again after the child refuses help.
struct CasoInizio
{
    const char *nome;
    TipoEsercizio tipo;
    std::vector<int> caselle;
    int m;
    int elementiDAttesi;
    int pressioniAggiungi; // then the wrong verdict that offers help
    int pressioniTogli;
};

using righe::PrintTo;

using InizioEsercizio = ::testing::TestWithParam<CasoInizio>;

TEST_P(InizioEsercizio, ShowsTheSetsAndRefusingHelpShowsTheStartAgain)
{
    const CasoInizio &c = GetParam();
    BancoOperativo b(c.tipo);
    b.accodaEsercizio(11, c.caselle, c.m);
    VistaOperativo &f = b.apri();
    // Sorted because caselleConFigura reports slots in ascending order, whatever order they were
    // drawn in.
    std::vector<int> attese = c.caselle;
    std::sort(attese.begin(), attese.end());
    EXPECT_EQ(b.caselleConFigura(false), attese);
    EXPECT_EQ(b.stato.ElementiD, c.elementiDAttesi);
    EXPECT_TRUE(b.invarianteSecondoInsieme());
    // 11 is the picture queued above, so every shown slot in both sets must carry that same image.
    const QImage figura = b.prova.contesto->galleria().Image3(11);
    for (int s : b.caselleConFigura(false))
        EXPECT_EQ(f.Image1(s)->pixmap().toImage(), figura);
    for (int s : b.caselleConFigura(true))
        EXPECT_EQ(f.Image2(s)->pixmap().toImage(), figura);
    EXPECT_EQ(b.pannelloDavanti(), f.fraTastierino());
    EXPECT_FALSE(f.fraAiuto()->isEnabled());
    EXPECT_FALSE(f.fraIntervento()->isEnabled());
    EXPECT_EQ(abilitati(f), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(b.tastoConFuoco(), aggiungi);
    // The focused button has this colour; TheFocusedButtonShowsItsColour checks it against the
    // lighter colour of an unfocused one.
    EXPECT_EQ(coloreDi(f.Option1(aggiungi)), QColor(255, 128, 255));

    const std::vector<int> allInizio = b.caselleConFigura(true);
    // Each row's presses leave the second set at a size other than the first set's, so the check
    // gives the wrong verdict and the help panel comes forward.
    for (int i = 0; i < c.pressioniAggiungi; ++i)
        b.clic(f.Option1(aggiungi));
    for (int i = 0; i < c.pressioniTogli; ++i)
        b.clic(f.Option1(togli));
    b.clic(f.Option1(verifica));
    ASSERT_EQ(f.LblEsito()->text(), QStringLiteral("E r r a t o"));
    // The clock moves on before help is refused, so the later check shows that refusing restarts
    // the exercise timer at the current time.
    b.prova.orologio.secondi += 40;
    b.clic(f.Option3(no));
    EXPECT_EQ(b.caselleConFigura(true), allInizio);
    EXPECT_EQ(b.stato.ElementiD, c.elementiDAttesi);
    EXPECT_TRUE(b.invarianteSecondoInsieme());
    EXPECT_FLOAT_EQ(b.stato.InizioTempo, static_cast<float>(b.prova.orologio.secondi));
    EXPECT_TRUE(f.LblEsito()->text().isEmpty());
    EXPECT_EQ(b.pannelloDavanti(), f.fraTastierino());
    EXPECT_EQ(b.tastoConFuoco(), aggiungi);
    EXPECT_FALSE(f.Option1(verifica)->isEnabled());
}

// For example, in the third row the second set starts at 3 against four slots, and two removals
// leave it at 1.
INSTANTIATE_TEST_SUITE_P(
    Tipi, InizioEsercizio,
    ::testing::Values(
        CasoInizio{"EmptySecondSet_EightElements", InsiemeVuoto, {3, 14, 1, 8, 15, 6, 11, 2}, 0, 0, 5, 0},
        CasoInizio{"SmallerSecondSetAfterAdding", Suvvalente, {1, 5, 9, 10}, 2, 2, 4, 0},
        CasoInizio{"SmallerSecondSetAfterRemoving", Suvvalente, {1, 5, 9, 10}, 3, 3, 0, 2},
        CasoInizio{"LargerSecondSetAfterRemoving", Prevalente, {4, 8}, 7, 7, 0, 6},
        CasoInizio{"LargerSecondSetAfterAdding", Prevalente, {7, 4, 12}, 9, 9, 2, 0},
        CasoInizio{"LargerSecondSetOfTen", Prevalente, {1, 2, 3, 4, 5, 6, 7, 8}, 10, 10, 0, 1}),
    righe::perNome);

// Two exercises are queued, and the second one is drawn only when Avanti is pressed. Three
// additions match the three slots and give the right verdict.
TEST(NuovoEsercizio, NextDrawsAnewHidesTheOldSlotsAndCountsOn)
{
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(2, {1, 2, 3});
    b.accodaEsercizio(9, {15});
    VistaOperativo &f = b.apri();
    for (int i = 0; i < 3; ++i)
        b.clic(f.Option1(aggiungi));
    b.clic(f.Option1(verifica));
    ASSERT_EQ(f.LblEsito()->text(), QStringLiteral("E s a t t o"));
    ASSERT_FALSE(f.LblTempoParziale()->text().isEmpty());
    b.clic(f.Option1(avanti));
    EXPECT_EQ(f.LblOperazione()->text(), QStringLiteral("2"));
    EXPECT_EQ(b.caselleConFigura(false), std::vector<int>{15});
    EXPECT_TRUE(b.caselleConFigura(true).empty());
    EXPECT_EQ(f.Image1(15)->pixmap().toImage(), b.prova.contesto->galleria().Image3(9));
    EXPECT_TRUE(f.LblEsito()->text().isEmpty());
    EXPECT_TRUE(f.LblTempoParziale()->text().isEmpty());
    EXPECT_FALSE(f.LblTempoTotale()->text().isEmpty()) << "the total stays in view";
    EXPECT_EQ(b.tastoConFuoco(), aggiungi);
}

TEST(NuovoEsercizio, AKindChangedWhileOpenTakesEffectAtTheNextExercise)
{
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(2, {4, 5});
    VistaOperativo &f = b.apri();
    b.clic(f.Option1(aggiungi));
    b.clic(f.Option1(aggiungi));
    b.clic(f.Option1(verifica));
    // The form is told of the new kind and the model switches, but the exercise already on display
    // keeps its two elements.
    b.form->annunciaTipo(Prevalente);
    b.esercizio.scegliTipo(Prevalente);
    EXPECT_EQ(b.caselleConFigura(true), (std::vector<int>{1, 2})) << "the exercise on display stays";
    // This is queued after the switch, so the Prevalente starting size of 6 is among the queued
    // draws.
    b.accodaEsercizio(3, {9}, 6);
    b.clic(f.Option1(avanti));
    EXPECT_EQ(b.stato.ElementiD, 6);
    EXPECT_TRUE(b.invarianteSecondoInsieme());
}

// ---- The match of the two sets ----

// The form shows the match the model makes until the model takes it away, and never when the
// run does not want it.
TEST(CoppieSulModulo, ShowTheModelsMatchUntilItIsCleared)
{
    // Runs the same wrong verdict twice, with the context wanting the match shown and without it.
    // In both runs the model makes the match, and only the form decides whether to show it.
    for (const bool volute : {true, false}) {
        BancoOperativo b(Suvvalente);
        b.prova.contesto->impostaCoppie(volute);
        b.accodaEsercizio(5, {12, 2, 7}, 1);
        VistaOperativo &f = b.apri();
        b.clic(f.Option1(aggiungi));
        b.clic(f.Option1(verifica));
        ASSERT_FALSE(b.esercizio.coppie().vuote());
        const Coppie mostrate = volute ? b.esercizio.coppie() : Coppie{};
        EXPECT_EQ(f.LblCoppie()->isVisible(), volute);
        EXPECT_EQ(f.LblCoppie()->text(), mostrate.frase);
        EXPECT_EQ(f.LblCoppie()->accessibleName(), mostrate.frase);
        EXPECT_EQ(f.collegamenti()->coppie(), mostrate);
        if (volute) {
            // Waits until the widget reports the lines complete, so the grab below catches them
            // drawn.
            EXPECT_TRUE(QTest::qWaitFor([&] { return f.collegamenti()->completa(); }));
        }
        // The lines cross the gap between the sets, where nothing else is blue.
        const QImage modulo = b.form->grab().toImage();
        // x is the middle column of the gap between the two sets' backgrounds. Counting strongly
        // blue, weakly red pixels down that column shows whether any line crosses it.
        const int x = (f.FraSfondoS()->geometry().right() + f.FraSfondoD()->geometry().left()) / 2;
        int blu = 0;
        for (int y = f.FraSfondoS()->y(); y <= f.FraSfondoS()->geometry().bottom(); ++y)
            blu += qBlue(modulo.pixel(x, y)) > 200 && qRed(modulo.pixel(x, y)) < 150;
        EXPECT_EQ(blu > 0, volute);
        // Refusing help clears the match in the model, and with it the phrase and the lines.
        b.clic(f.Option3(no));
        EXPECT_FALSE(f.LblCoppie()->isVisible());
        EXPECT_FALSE(f.collegamenti()->isVisible());
    }
}

// ---- What a run of button clicks leaves ----

constexpr int chiudi = -1; // the window's close control rather than a keypad button

// One row per run of clicks: the exercise drawn, the buttons clicked, and what the run must leave
// behind.
struct CasoPulsanti
{
    const char *nome;
    TipoEsercizio tipo;
    std::vector<int> caselle;
    int m;
    std::vector<int> pulsanti; // clicked in order; the second set is checked after each
    int elementiD;
    std::vector<bool> abilitati; // empty once the form has closed
    const char *esito;
    const char *operazione;
    int esatte;
    int errate;
    // -2 rather than -1 marks a row that does not check the focus, because tastoConFuoco already
    // returns -1 when no button has it.
    int fuoco = -2; // the button with the focus at the end, when the row is about it
};

// For example, poi(volte(2, aggiungi), {verifica}) gives {0, 0, 2}.
std::vector<int> volte(int n, int pulsante)
{
    return std::vector<int>(static_cast<std::size_t>(n), pulsante);
}

std::vector<int> poi(std::vector<int> a, const std::vector<int> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using SequenzaPulsanti = ::testing::TestWithParam<CasoPulsanti>;

TEST_P(SequenzaPulsanti, LeavesTheSetsTheButtonsAndTheCounts)
{
    const CasoPulsanti &c = GetParam();
    BancoOperativo b(c.tipo);
    b.accodaEsercizio(4, c.caselle, c.m);
    VistaOperativo &f = b.apri();
    for (int pulsante : c.pulsanti) {
        if (pulsante == chiudi) {
            EXPECT_TRUE(b.form->close());
            break;
        }
        b.clic(f.Option1(pulsante));
        // Exit can close the form, and the QPointer turns null once it is deleted, so the loop
        // stops before touching the view.
        if (!b.form || !b.form->isVisible())
            break;
        // Checked after every click, so the slots showing stay exactly 1 to ElementiD at each
        // step, not just at the end.
        ASSERT_TRUE(b.invarianteSecondoInsieme()) << "after button " << pulsante;
    }
    EXPECT_EQ(b.stato.ElementiD, c.elementiD);
    EXPECT_EQ(b.stato.RisposteEsatte, c.esatte);
    EXPECT_EQ(b.stato.RisposteErrate, c.errate);
    if (c.abilitati.empty()) {
        EXPECT_TRUE(!b.form || !b.form->isVisible());
        // Runs the deferred deletion that WA_DeleteOnClose posted, so a closed form is really gone
        // before the QPointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(b.form.isNull()) << "the form is gone and the counts stay";
        return;
    }
    EXPECT_TRUE(b.form && b.form->isVisible());
    EXPECT_EQ(abilitati(f), c.abilitati);
    EXPECT_EQ(f.LblEsito()->text(), QString::fromUtf8(c.esito));
    EXPECT_EQ(f.LblOperazione()->text(), QString::fromUtf8(c.operazione));
    // A zero counter is shown as empty text rather than "0".
    auto conta = [](int n) { return n ? QString::number(n) : QString(); };
    EXPECT_EQ(f.lblRisEsatte()->text(), conta(c.esatte));
    EXPECT_EQ(f.lblRisErrate()->text(), conta(c.errate));
    if (c.fuoco != -2) {
        EXPECT_EQ(b.tastoConFuoco(), c.fuoco);
    }
}

// The enabled patterns, in button order: while editing, while editing with something to check, and
// after a right verdict.
const std::vector<bool> modifica{true, true, false, false, false};
const std::vector<bool> daVerificare{true, true, true, false, false};
const std::vector<bool> dopoEsatta{false, false, false, true, true};
const std::vector<bool> chiuso{};
const char *const esatto = "E s a t t o";

INSTANTIATE_TEST_SUITE_P(
    Clic, SequenzaPulsanti,
    ::testing::Values(
        CasoPulsanti{"TheDisplayFollowsEveryStep", Suvvalente, {1, 6, 11, 12, 13}, 3,
                     {aggiungi, togli, togli, togli, togli, aggiungi, aggiungi, togli, aggiungi}, 2,
                     daVerificare, "", "1", 0, 0},
        CasoPulsanti{"RemovingFromAnEmptySetLeavesItEmpty", InsiemeVuoto, {1, 2}, 0, {togli}, 0, modifica,
                     "", "1", 0, 0},
        CasoPulsanti{"AddingEnablesCheck", InsiemeVuoto, {1, 2}, 0, {togli, aggiungi}, 1, daVerificare, "",
                     "1", 0, 0},
        CasoPulsanti{"EmptiedAgainDisablesCheck", InsiemeVuoto, {1, 2}, 0, {togli, aggiungi, togli}, 0,
                     modifica, "", "1", 0, 0},
        CasoPulsanti{"TheSecondSetStopsAtTen", InsiemeVuoto, {1, 2, 3, 4, 5, 6, 7, 8}, 0, volte(13, aggiungi),
                     10, daVerificare, "", "1", 0, 0},
        CasoPulsanti{"TwoRemovalsFromTenMatchEight", InsiemeVuoto, {1, 2, 3, 4, 5, 6, 7, 8}, 0,
                     poi(volte(13, aggiungi), {togli, togli, verifica}), 8, dopoEsatta, esatto, "1", 1, 0},
        CasoPulsanti{"ALargerSecondSetBroughtDownEnablesCheck", Prevalente, {2, 9, 14}, 8, volte(5, togli), 3,
                     daVerificare, "", "1", 0, 0},
        CasoPulsanti{"ALargerSecondSetBroughtDownToSizeIsRight", Prevalente, {2, 9, 14}, 8,
                     poi(volte(5, togli), {verifica}), 3, dopoEsatta, esatto, "1", 1, 0, avanti},
        CasoPulsanti{"ADisabledButtonDoesNotAct", InsiemeVuoto, {1, 2}, 0, {verifica, avanti, esci}, 0,
                     modifica, "", "1", 0, 0},
        CasoPulsanti{"AfterARightVerdictByMouseTheNextButtonActsAtOnce", InsiemeVuoto, {1}, 0,
                     {aggiungi, verifica, avanti}, 0, modifica, "", "2", 1, 0},
        CasoPulsanti{"ExitClosesTheFormAndKeepsTheCounts", InsiemeVuoto, {1}, 0, {aggiungi, verifica, esci}, 1,
                     chiuso, "", "", 1, 0},
        CasoPulsanti{"TheWindowsCloseControlWorksWhileEditing", InsiemeVuoto, {1, 2}, 0,
                     {aggiungi, verifica, chiudi}, 1, chiuso, "", "", 0, 1}),
    righe::perNome);

// ---- One action per press ----

TEST(UnaAzionePerPressione, HoldingEnterOnAddAddsExactlyOne)
{
    // The focus starts on Aggiungi, so Enter acts there. Eight repeats still add one element, and
    // only a fresh press adds another.
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(4, {1, 2, 3});
    b.apri();
    b.tieni(Qt::Key_Return, 8);
    EXPECT_EQ(b.stato.ElementiD, 1);
    b.tieni(Qt::Key_Return, 3);
    EXPECT_EQ(b.stato.ElementiD, 2) << "released and pressed again adds another";
}

TEST(UnaAzionePerPressione, AnyMouseButtonActsAtThePress)
{
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(4, {1, 2, 3});
    VistaOperativo &f = b.apri();
    // The right button acts on the press alone, before any release.
    QTest::mousePress(f.Option1(aggiungi), Qt::RightButton);
    EXPECT_EQ(b.stato.ElementiD, 1) << "before the release";
    QTest::mouseRelease(f.Option1(aggiungi), Qt::RightButton);
    b.clic(f.Option1(aggiungi), Qt::MiddleButton);
    EXPECT_EQ(b.stato.ElementiD, 2);
}

TEST(UnaAzionePerPressione, ASecondButtonPressedBeforeTheReleaseDoesNothing)
{
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(4, {1, 2, 3});
    VistaOperativo &f = b.apri();
    QTest::mousePress(f.Option1(aggiungi), Qt::LeftButton);
    // A second button pressed while the first is still down adds nothing. Once both are released,
    // a fresh click acts again.
    QTest::mousePress(f.Option1(aggiungi), Qt::RightButton);
    EXPECT_EQ(b.stato.ElementiD, 1);
    QTest::mouseRelease(f.Option1(aggiungi), Qt::RightButton);
    b.clic(f.Option1(aggiungi));
    EXPECT_EQ(b.stato.ElementiD, 2);
}

// ---- Keys that move the focus ----

// Which button each digit reaches in each keypad state is the Tastierino's rule; here, that a
// digit moves the focus the rules name without acting and that Enter acts where the focus is.
TEST(TastiDelTastierino, ADigitMovesTheFocusAndNeverActs)
{
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(4, {1});
    VistaOperativo &f = b.apri();
    // Enter on Aggiungi adds the one element needed. The right verdict after 3 and Enter shows
    // that the digit took the focus to Verifica.
    b.premi(Qt::Key_Return);
    b.premi(Qt::Key_3);
    b.premi(Qt::Key_Return);
    ASSERT_EQ(f.LblEsito()->text(), QStringLiteral("E s a t t o"));
    b.premi(Qt::Key_5);
    EXPECT_EQ(b.tastoConFuoco(), esci);
    // 4 only moves the focus onto Avanti. The Enter that follows is what starts exercise 2.
    b.premi(Qt::Key_4);
    EXPECT_EQ(b.tastoConFuoco(), avanti);
    EXPECT_EQ(f.LblOperazione()->text(), QStringLiteral("1")) << "the digit only moves the focus";
    b.premi(Qt::Key_Return);
    EXPECT_EQ(f.LblOperazione()->text(), QStringLiteral("2"));
}

// The codes the keypad swallows are the Tastierino's rows; here, that the keys Qt would move the
// focus with stay swallowed on the form.
TEST(TastiDelTastierino, FocusKeysOfTheToolkitAreIgnored)
{
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(4, {1});
    VistaOperativo &f = b.apri();
    // After Enter has added one, neither Tab nor Right moves the focus or changes anything.
    b.premi(Qt::Key_Return);
    b.premi(Qt::Key_Tab);
    b.premi(Qt::Key_Right);
    EXPECT_EQ(b.tastoConFuoco(), aggiungi);
    EXPECT_EQ(b.stato.ElementiD, 1);
    EXPECT_TRUE(f.LblEsito()->text().isEmpty());
}

// Where Space goes in each keypad state is the Tastierino's rule; here, that the form hands the
// rules the state the verdict left.
TEST(TastiDelTastierino, SpaceFollowsTheKeypadStateTheVerdictLeft)
{
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(4, {1});
    VistaOperativo &f = b.apri();
    b.premi(Qt::Key_Return);
    b.premi(Qt::Key_3);
    b.premi(Qt::Key_Return);
    // Each Space moves the focus by the keypad rules for the state left by the right verdict, and
    // none of them acts.
    for (int atteso : {esci, avanti, esci}) {
        b.premi(Qt::Key_Space);
        EXPECT_EQ(b.tastoConFuoco(), atteso);
    }
    EXPECT_EQ(f.LblOperazione()->text(), QStringLiteral("1"));
}

TEST(TastiDelTastierino, HeldSpaceMovesTheFocusOnce)
{
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(4, {1});
    b.apri();
    // From Aggiungi the focus moves once to Togli, however many repeats the held key sends.
    b.tieni(Qt::Key_Space, 5);
    EXPECT_EQ(b.tastoConFuoco(), togli);
}

TEST(TastiDelTastierino, TheFocusedButtonShowsItsColour)
{
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(4, {1});
    VistaOperativo &f = b.apri();
    // After Space moves the focus, Togli shows the focused colour and Aggiungi the lighter
    // unfocused one.
    b.premi(Qt::Key_Space);
    EXPECT_EQ(coloreDi(f.Option1(togli)), QColor(255, 128, 255));
    EXPECT_EQ(coloreDi(f.Option1(aggiungi)), QColor(255, 192, 255));
}

} // namespace
