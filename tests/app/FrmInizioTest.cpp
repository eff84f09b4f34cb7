/*
 * Drives the start screen FrmInizio through GoogleTest inside a live QApplication. Each fixture
 * test builds the form on a ContestoDiProva, shows it and waits until it is exposed, and TearDown
 * closes every visible top-level window so no window carries over into the next test. Layout is
 * checked by comparing widget geometry with design rectangles given in twips and converted with
 * the screen's Twips. The curtain is stepped by calling its timer slot directly, tick by tick, and
 * key handling is driven by key events sent straight to the Option1 buttons. Parameterised suites
 * give each row a name that righe::perNome turns into the case name.
 */
#include "app/FrmAutore.h"
#include "app/FrmInizio.h"
#include "comune/ScalaturaModulo.h"
#include "exercises/FrmOperativo.h"
#include "support/VistaOperativo.h"
#include "platform/Scansione.h"
#include "platform/Twips.h"
#include "support/ContestoDiProva.h"
#include "worksheets/FrmStampaSchede.h"
#include "worksheets/FrmStampaSchedeElementi.h"
#include "support/Righe.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Fill colours of a mode button with and without this form's focus; coloreDi reads them back from
// a rendered button, so they must match exactly.
const QColor coloreFuoco(255, 128, 255);
const QColor coloreNormale(255, 192, 255);

// Every window still open is closed and deleted, so each test starts from nothing.
void chiudiTutto()
{
    // Closing may only queue deletions; delivering the DeferredDelete events at once runs them
    // without waiting for an event loop turn.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every table row carries a readable name, used for printing and for the case name.
using righe::PrintTo;

// Counts top-level widgets of type T, hidden ones included, so it also catches forms that were
// hidden rather than destroyed.
template<class T>
int quanti()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<T *>(w))
            ++n;
    return n;
}

// Fixture shared by the plain tests and by every parameterised suite below, which derive from it
// to get the same form and helpers.
class FrmInizioProva : public ::testing::Test
{
protected:
    // The form is built on the context and its dialog service; an ASSERT failure here stops the
    // test before its body runs.
    void SetUp() override
    {
        form = std::make_unique<FrmInizio>(*contesto, *contesto.dialogo);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void TearDown() override { chiudiTutto(); }

    // Tests that move focus with keys or check focus colours call this first, so the form is the
    // active window when focus changes.
    void attiva()
    {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Grows or shrinks the window by the gap between the wanted and the current client size, so
    // frame and menu need not be known: a client of 800x500 that should be 900x600 grows the
    // window by 100x100. The assert fails if the window manager does not grant exactly that size.
    void clientInPixel(QSize dimensione)
    {
        form->resize(form->size() + (dimensione - form->client()->size()));
        ASSERT_EQ(form->client()->size(), dimensione);
    }

    // Sizes the window so that its outer width, frame included, is this many twips.
    void larghezzaEsterna(double twipsEsterni)
    {
        // cornice is the frame's share of the outer width; the inner width is the wanted outer
        // width in whole pixels minus that share. The final check holds only when twipsEsterni is
        // a whole number of pixels.
        const int cornice = form->frameGeometry().width() - form->width();
        form->resize(twips.inPixelInteri(twipsEsterni) - cornice, form->height());
        ASSERT_DOUBLE_EQ(twips.daPixel(form->frameGeometry().width()), twipsEsterni);
    }

    // The event goes straight to button indice whatever widget has focus; ripetuto marks it as
    // auto-repeat.
    void premi(int indice, Qt::Key tasto, const QString &testo, bool ripetuto = false,
               Qt::KeyboardModifiers modificatori = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, tasto, modificatori, testo, ripetuto);
        QApplication::sendEvent(form->Option1(indice), &e);
    }

    // Release counterpart of premi; callers send it to the button that has focus after the press,
    // which may differ from the pressed one.
    void rilascia(int indice, Qt::Key tasto, const QString &testo, bool ripetuto = false,
                  Qt::KeyboardModifiers modificatori = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyRelease, tasto, modificatori, testo, ripetuto);
        QApplication::sendEvent(form->Option1(indice), &e);
    }

    // Index of the mode button that is this form's focus widget, or -1 when focus is elsewhere or
    // nowhere.
    int indiceConFuoco() const
    {
        for (int i = 0; i < PulsantiModo::numeroPulsanti; ++i)
            if (form->focusWidget() == form->Option1(i))
                return i;
        return -1;
    }

    // Samples a single pixel of the rendered button, so the result depends on the button's border
    // width and on its caption not reaching that row.
    QColor coloreDi(int indice) const
    {
        const QImage immagine = form->Option1(indice)->grab().toImage();
        // Just inside the border, above the caption.
        return immagine.pixelColor(immagine.width() / 2, 4);
    }

    // Design rectangle in twips, converted to pixels the same way the form's layout is compared
    // against it.
    QRect progettoInPixel(double l, double t, double w, double h) const
    {
        return twips.rettangoloInPixel(QRectF(l, t, w, h));
    }

    // contesto is declared before form, so form is destroyed first, while the context it was built
    // with still exists.
    ContestoDiProva contesto;
    std::unique_ptr<FrmInizio> form;
    Twips twips = Twips::schermo();
};

} // namespace

// --- Design and scaling -------------------------------------------------------------------

TEST_F(FrmInizioProva, LoadSetsCaptionVersionAndNotice)
{
    // The trailing blanks are part of the expected captions: 14 after the first, 5 after the
    // third.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("BRISUOLA"));
    EXPECT_EQ(form->lblVersione()->text(), QStringLiteral("Vers. 1.0.0"));
    EXPECT_EQ(form->Label2()->text(), QStringLiteral("SOLO    MOUSE    PER UN CORRETTO FUNZIONAMENTO"));
    EXPECT_TRUE(form->Label2()->isVisible());
    EXPECT_EQ(form->Option1(0)->text(), QStringLiteral("da: INSIEME VUOTO ( O )") + QString(14, u' '));
    EXPECT_EQ(form->Option1(2)->text(), QStringLiteral("da: INSIEMI PIU' POTENTE (-)") + QString(5, u' '));
}

namespace {
// The first and last columns inside `zona` of a rendered widget that hold a pixel close to this
// colour; {-1, -1} if there is none.
std::pair<int, int> colonneInchiostro(QWidget *w, const QColor &colore, const QRect &zona)
{
    // The grab is in device pixels, so the zone is scaled up by the rounded ratio and each found
    // column is divided back down to widget pixels. Columns are scanned left to right and each
    // stops at its first matching pixel; a pixel matches when its channel differences add to under
    // 90, so (30,30,29) counts as black and (30,30,30) does not.
    const QImage img = w->grab().toImage();
    const int dpr = qRound(img.devicePixelRatio());
    int prima = -1;
    int ultima = -1;
    for (int x = zona.left() * dpr; x <= zona.right() * dpr; ++x)
        for (int y = zona.top() * dpr; y <= zona.bottom() * dpr; ++y) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - colore.red()) + std::abs(c.green() - colore.green())
                    + std::abs(c.blue() - colore.blue()) < 90) {
                if (prima < 0)
                    prima = x / dpr;
                ultima = x / dpr;
                break;
            }
        }
    return {prima, ultima};
}

// One label to check: a pointer to the FrmInizio accessor that returns it, and whether its text
// should be centred.
struct CasoEtichetta
{
    std::string nome;
    QLabel *(FrmInizio::*etichetta)() const;
    bool centrata;
};

// Parameterised fixture for the label alignment cases.
class Allineamento : public FrmInizioProva, public ::testing::WithParamInterface<CasoEtichetta>
{
};
} // namespace

// The notice starts at the left edge of its box; the title, credit line and version are centred.
TEST_P(Allineamento, TextStandsWhereDesigned)
{
    // Measured at the design client size: the left margin is the first inked column, the right
    // margin the gap after the last, so ink in columns 20..79 of a 100-pixel label gives 20 and
    // 20.
    clientInPixel(form->scalatura().dimensioneProgettoPixel());
    QLabel *l = (form.get()->*GetParam().etichetta)();
    const auto [prima, ultima] =
        colonneInchiostro(l, l->palette().color(QPalette::WindowText), l->rect());
    ASSERT_GE(prima, 0) << "no text drawn";
    const int margineSinistro = prima;
    const int margineDestro = l->width() - 1 - ultima;
    // Centred text must have margins within 3 pixels of each other; left-aligned text must start
    // within 3 pixels of the edge and leave more than 40 on the right.
    if (GetParam().centrata) {
        EXPECT_NEAR(margineSinistro, margineDestro, 3);
    } else {
        EXPECT_LE(margineSinistro, 3);
        EXPECT_GT(margineDestro, 40);
    }
}

// Each row's nome becomes the case name through righe::perNome.
INSTANTIATE_TEST_SUITE_P(FrmInizio, Allineamento,
                         ::testing::Values(CasoEtichetta{"Label2Left", &FrmInizio::Label2, false},
                                           CasoEtichetta{"Label4Centred", &FrmInizio::Label4, true},
                                           CasoEtichetta{"Label5Centred", &FrmInizio::Label5, true},
                                           CasoEtichetta{"lblVersioneCentred", &FrmInizio::lblVersione, true}),
                         righe::perNome);

// The trailing blanks of the first and third captions shift their centred text to the left, so
// that the three captions start in the same column.
TEST_F(FrmInizioProva, ModeCaptionsStartInOneColumn)
{
    // The zone drops 5 pixels on the left and 6 on the right, and keeps a band across the middle:
    // for a 53-pixel button, rows 23 to 29. Adding the button's x moves each start into its
    // parent's coordinates before they are compared.
    clientInPixel(form->scalatura().dimensioneProgettoPixel());
    std::vector<int> inizi;
    for (int i = 0; i < 3; ++i) {
        QWidget *b = form->Option1(i);
        // Inside the border and the focus frame, across the middle of the caption.
        const QRect zona = b->rect().adjusted(5, b->height() / 2 - 3, -6, -(b->height() / 2 - 3));
        const int x = colonneInchiostro(b, Qt::black, zona).first;
        ASSERT_GE(x, 0) << "no caption on button " << i;
        inizi.push_back(x + b->x());
    }
    const auto [minimo, massimo] = std::minmax_element(inizi.begin(), inizi.end());
    // The three starts may spread over at most 12 pixels; the message lists them when they do not.
    EXPECT_LE(*massimo - *minimo, 12) << inizi[0] << " " << inizi[1] << " " << inizi[2];
}

// At the design client size each control must sit exactly on its design rectangle converted to
// pixels.
TEST_F(FrmInizioProva, DesignClientSizeLeavesControlsAtTheirDesignPlace)
{
    clientInPixel(form->scalatura().dimensioneProgettoPixel());
    EXPECT_EQ(form->Frame1()->geometry(), progettoInPixel(5745, 2505, 5805, 4095));
    EXPECT_EQ(form->Option1(1)->geometry(), progettoInPixel(615, 1110, 5130, 795));
    EXPECT_EQ(form->Label5()->geometry(), progettoInPixel(15, 7425, 12030, 465));
    EXPECT_EQ(form->Image1()->geometry(), progettoInPixel(120, 2610, 5400, 3495));
}

// The table holds floats, so each ratio is computed in double and cast before comparing; this
// finds the entry whose ratios are 5745/11910, 2505/8280 and 5805/11910.
TEST_F(FrmInizioProva, Frame1AtFifteenThousandByTenThousandTwips)
{
    // Frame1's entry: the one whose ratios are its design place over the design client.
    const auto &tabella = form->scalatura().proporzioni().tabella();
    const auto voce = std::find_if(tabella.begin(), tabella.end(), [](const ProporzioniControllo &c) {
        return c.Sinistra == static_cast<float>(5745.0 / 11910) && c.Alto == static_cast<float>(2505.0 / 8280)
            && c.Larghezza == static_cast<float>(5805.0 / 11910);
    });
    ASSERT_NE(voce, tabella.end());
    // Position of the found entry in the table, the index posizione expects.
    const auto i = static_cast<std::size_t>(voce - tabella.begin());
    // Scaling those ratios to 15000x10000: 5745/11910 × 15000 ≈ 7235.516 and 4095/8280 × 10000 ≈
    // 4945.652, the values checked below.
    const auto p = form->scalatura().proporzioni().posizione(i, 15000, 10000);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->sinistra, 7235.516, 1e-3);
    EXPECT_NEAR(p->alto, 3025.3623, 1e-3);
    EXPECT_NEAR(p->larghezza, 7311.083, 1e-3);
    EXPECT_NEAR(p->altezza, 4945.652, 1e-3);

    // On screen the same place, rounded to the pixel grid of the client actually given.
    const QSize client(twips.inPixelInteri(15000), twips.inPixelInteri(10000));
    clientInPixel(client);
    const auto q = form->scalatura().proporzioni().posizione(i, twips.daPixel(client.width()),
                                                             twips.daPixel(client.height()));
    ASSERT_TRUE(q);
    EXPECT_EQ(form->Frame1()->geometry(),
              twips.rettangoloInPixel(QRectF(q->sinistra, q->alto, q->larghezza, q->altezza)));
}

// At 1500x700 the button's place inside Frame1, as a share of the frame, must match its design
// share, such as 615/5805 across; the tolerance is 2 pixels expressed as a share.
TEST_F(FrmInizioProva, ButtonInsideFrameKeepsItsRelativePlace)
{
    clientInPixel(QSize(1500, 700));
    const QRect frame = form->Frame1()->geometry();
    const QRect pulsante = form->Option1(3)->geometry();
    EXPECT_NEAR(double(pulsante.x()) / frame.width(), 615.0 / 5805, 2.0 / frame.width());
    EXPECT_NEAR(double(pulsante.y()) / frame.height(), 3000.0 / 4095, 2.0 / frame.height());
    EXPECT_NEAR(double(pulsante.width()) / frame.width(), 5115.0 / 5805, 2.0 / frame.width());
}

// Sixty sizes, widths 300 to 2483 and heights 200 to 568, then back to the design size: each
// control must return to its first rectangle exactly, so its place may depend only on the last
// client size and not on the sizes before it.
TEST_F(FrmInizioProva, ManyResizesNeverDrift)
{
    const QSize progetto = form->scalatura().dimensioneProgettoPixel();
    clientInPixel(progetto);
    const std::vector<QWidget *> controlli = {form->frmTitolo(), form->Label4(), form->Frame1(),
                                              form->Option1(0), form->Option1(3), form->Label2(),
                                              form->Image1(), form->Label5(), form->lblVersione()};
    std::vector<QRect> prima;
    for (QWidget *c : controlli)
        prima.push_back(c->geometry());

    for (int i = 0; i < 60; ++i)
        clientInPixel(QSize(300 + 37 * i, 200 + 23 * (i % 17)));
    clientInPixel(progetto);

    for (std::size_t i = 0; i < controlli.size(); ++i)
        EXPECT_EQ(controlli[i]->geometry(), prima[i]) << "control " << i;
}

// Resizing the client both larger and smaller leaves the point sizes unchanged, and the button
// font stays at 15.75 points.
TEST_F(FrmInizioProva, FontsAreNotScaled)
{
    const double pulsante = form->Option1(0)->font().pointSizeF();
    const double titolo = form->Label4()->font().pointSizeF();
    clientInPixel(QSize(1600, 1000));
    clientInPixel(QSize(400, 300));
    EXPECT_DOUBLE_EQ(form->Option1(0)->font().pointSizeF(), pulsante);
    EXPECT_DOUBLE_EQ(form->Label4()->font().pointSizeF(), titolo);
    EXPECT_DOUBLE_EQ(pulsante, 15.75);
}

// The timer, the menu and its five entries each have an entry, and it is empty.
TEST_F(FrmInizioProva, TimerAndMenuItemsHaveEmptyEntries)
{
    // An entry counts as empty only when all four ratios are zero.
    const auto &tabella = form->scalatura().proporzioni().tabella();
    const auto vuote = std::count_if(tabella.begin(), tabella.end(), [](const ProporzioniControllo &p) {
        return p.Larghezza == 0.0F && p.Altezza == 0.0F && p.Alto == 0.0F && p.Sinistra == 0.0F;
    });
    EXPECT_EQ(vuote, 7);
}

namespace {
// One zero-sized client to try: its name and its size.
struct CasoZero
{
    std::string nome;
    QSize client;
};

// Parameterised fixture for the zero-sized client cases.
class ClientVuoto : public FrmInizioProva, public ::testing::WithParamInterface<CasoZero>
{
};
} // namespace

// Only the client is resized here, not the window, so the frame stays as it is.
TEST_P(ClientVuoto, ZeroClientCollapsesControlsAndTheNextPassRestoresThem)
{
    const QSize progetto = form->scalatura().dimensioneProgettoPixel();
    clientInPixel(progetto);
    const QRect frame = form->Frame1()->geometry();
    const QRect pulsante = form->Option1(2)->geometry();

    form->client()->resize(GetParam().client);
    // A zero width must collapse the frame's width and a zero height the button's height; each is
    // checked only for the case that zeroes it.
    if (GetParam().client.width() == 0) {
        EXPECT_EQ(form->Frame1()->width(), 0);
    }
    if (GetParam().client.height() == 0) {
        EXPECT_EQ(form->Option1(2)->height(), 0);
    }

    // Going back to the design size must give exactly the rectangles recorded before the collapse.
    form->client()->resize(progetto);
    EXPECT_EQ(form->Frame1()->geometry(), frame);
    EXPECT_EQ(form->Option1(2)->geometry(), pulsante);
}

// One case zeroes both sides, the others one side each.
INSTANTIATE_TEST_SUITE_P(FrmInizio, ClientVuoto,
                         ::testing::Values(CasoZero{"ZeroByZero", QSize(0, 0)},
                                           CasoZero{"ZeroWidth", QSize(0, 552)},
                                           CasoZero{"ZeroHeight", QSize(794, 0)}),
                         righe::perNome);

// --- Curtain --------------------------------------------------------------------------------

TEST_F(FrmInizioProva, EveryResizeClosesTheCurtainOverTheWholeClient)
{
    // meta is half the outer width, frame included, in twips; the left panel covers that many
    // whole pixels from the left edge and the right panel the same from the right, both over the
    // full 600-pixel height.
    clientInPixel(QSize(900, 600));
    const double meta = twips.daPixel(form->frameGeometry().width()) / 2;
    EXPECT_TRUE(form->timerTendine()->isActive());
    EXPECT_EQ(form->Picture1()->geometry(), QRect(0, 0, twips.inPixelInteri(meta), 600));
    EXPECT_EQ(form->Picture2()->geometry(),
              QRect(900 - twips.inPixelInteri(meta), 0, twips.inPixelInteri(meta), 600));
    // Closed, the panels lie over everything, the frames included.
    const QPoint centroPulsante = form->Option1(0)->mapTo(form->client(), form->Option1(0)->rect().center());
    // A hit test at the button's centre must find a panel, so the closed panels are stacked above
    // the frames and buttons.
    QWidget *visto = form->client()->childAt(centroPulsante);
    EXPECT_TRUE(visto == form->Picture1() || visto == form->Picture2());
}

TEST_F(FrmInizioProva, ResizingWhileOpeningStartsAgainFromClosed)
{
    // After 20 ticks the curtain is partly open; a resize must put both halves back to half the
    // new outer width and keep the timer running.
    clientInPixel(QSize(900, 600));
    for (int i = 0; i < 20; ++i)
        form->timerTendine_Timer();
    ASSERT_LT(form->tendine().larghezzaSinistra(), twips.daPixel(form->frameGeometry().width()) / 2);
    clientInPixel(QSize(700, 500));
    EXPECT_DOUBLE_EQ(form->tendine().larghezzaSinistra(), twips.daPixel(form->frameGeometry().width()) / 2);
    EXPECT_DOUBLE_EQ(form->tendine().larghezzaDestra(), twips.daPixel(form->frameGeometry().width()) / 2);
    EXPECT_TRUE(form->timerTendine()->isActive());
}

TEST_F(FrmInizioProva, OuterWidth12000OpensFullyAndStops)
{
    // At 12000 twips outer width each panel starts at 6000 twips; the timer must still be running
    // before each of the 80 ticks and stopped after the last.
    larghezzaEsterna(12000);
    EXPECT_EQ(form->Picture1()->width(), twips.inPixelInteri(6000));
    for (int i = 0; i < 80; ++i) {
        ASSERT_TRUE(form->timerTendine()->isActive()) << "tick " << i;
        form->timerTendine_Timer();
    }
    EXPECT_EQ(form->Picture1()->width(), 0);
    EXPECT_EQ(form->Picture2()->width(), 0);
    EXPECT_FALSE(form->timerTendine()->isActive());
    const QPoint centroPulsante = form->Option1(0)->mapTo(form->client(), form->Option1(0)->rect().center());
    // Once open, a hit test at the button's centre reaches the button itself.
    EXPECT_EQ(form->client()->childAt(centroPulsante), form->Option1(0));
}

namespace {
// passi is the tick on which the curtain is expected to be fully open, so the one before it must
// still leave the panels visible.
struct CasoLarghezza
{
    std::string nome;
    double esternaTwips;
    int passi; // the tick on which the curtain has opened
};

// Parameterised fixture for widths whose half is not a whole number of steps.
class TendinaAperta : public FrmInizioProva, public ::testing::WithParamInterface<CasoLarghezza>
{
};
} // namespace

// Half widths that are not a whole number of steps: the last step would go below zero.
TEST_P(TendinaAperta, OpensFullyAndStops)
{
    // Runs passi − 1 ticks, checks the curtain is still closing, then the final tick must stop the
    // timer and leave both panels at width zero.
    larghezzaEsterna(GetParam().esternaTwips);
    for (int i = 1; i < GetParam().passi; ++i)
        form->timerTendine_Timer();
    ASSERT_TRUE(form->timerTendine()->isActive());
    ASSERT_GT(form->Picture1()->width(), 0);
    form->timerTendine_Timer();
    EXPECT_FALSE(form->timerTendine()->isActive());
    EXPECT_EQ(form->Picture1()->width(), 0);
    EXPECT_EQ(form->Picture2()->width(), 0);
    // Nothing is left at either edge column at mid-height once the curtain is open.
    for (int x : {0, form->client()->width() - 1})
        EXPECT_EQ(form->client()->childAt(x, form->client()->height() / 2), nullptr) << "column " << x;
}

// 12030 twips gives a half of 6015, which needs one more tick than the 80 used for 6000; the
// second case sets the outer width from a pixel count.
INSTANTIATE_TEST_SUITE_P(FrmInizio, TendinaAperta,
                         ::testing::Values(CasoLarghezza{"Outer12030Twips", 12030, 81},
                                           CasoLarghezza{"Outer1366Pixels", 1366 * 15.0, 137}),
                         righe::perNome);

TEST_F(FrmInizioProva, MinimisingAndRestoringReplayTheCurtain)
{
    // Lets any curtain still running finish first, so the restart below is caused by the state
    // change alone.
    while (form->timerTendine()->isActive())
        form->timerTendine_Timer();
    const double meta = twips.daPixel(form->frameGeometry().width()) / 2;
    const Qt::WindowStates prima = form->windowState();
    // Both minimising and restoring must restart the curtain from fully closed, at half the outer
    // width on each side; the loop then runs it out before the next change.
    for (const bool minimizza : {true, false}) {
        form->setWindowState(minimizza ? prima | Qt::WindowMinimized : prima);
        EXPECT_TRUE(form->timerTendine()->isActive()) << (minimizza ? "minimised" : "restored");
        EXPECT_DOUBLE_EQ(form->tendine().larghezzaSinistra(), meta);
        EXPECT_DOUBLE_EQ(form->tendine().larghezzaDestra(), meta);
        EXPECT_EQ(form->Picture1()->width(), twips.inPixelInteri(meta));
        while (form->timerTendine()->isActive())
            form->timerTendine_Timer();
    }
}

// --- Mode buttons: keys, mouse, focus ---------------------------------------------------------

namespace {
// One key case: the button that gets the press, the key, its text and modifiers, and the index
// that should have focus afterwards.
struct CasoTasto
{
    std::string nome;
    int da;
    Qt::Key tasto;
    QString testo;
    Qt::KeyboardModifiers modificatori;
    int fuocoAtteso;
};

// Parameterised fixture for the key cases.
class TastiPulsanti : public FrmInizioProva, public ::testing::WithParamInterface<CasoTasto>
{
};
} // namespace

// The release goes to whichever button has focus after the press; no exercise may open, the form
// stays visible, and the key latch is cleared by the release.
TEST_P(TastiPulsanti, KeyMovesFocusOrIsSwallowed)
{
    const CasoTasto &caso = GetParam();
    attiva();
    form->Option1(caso.da)->setFocus();
    premi(caso.da, caso.tasto, caso.testo, false, caso.modificatori);
    rilascia(indiceConFuoco(), caso.tasto, caso.testo, false, caso.modificatori);
    EXPECT_EQ(indiceConFuoco(), caso.fuocoAtteso);
    EXPECT_EQ(form->operativo(), nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->pulsantiModo().tastoGiu());
}

// Digits pick a button by number, keypad digits too, and 4 leaves focus where it is; Space from
// the third or from the exit button lands on the first; letters, the down arrow and Tab leave
// focus unchanged.
INSTANTIATE_TEST_SUITE_P(
    FrmInizio, TastiPulsanti,
    ::testing::Values(
        CasoTasto{"Digit2", 0, Qt::Key_2, "2", Qt::NoModifier, 1},
        CasoTasto{"Keypad1", 3, Qt::Key_1, "1", Qt::KeypadModifier, 0},
        CasoTasto{"Digit4DoesNothing", 1, Qt::Key_4, "4", Qt::NoModifier, 1},
        CasoTasto{"SpaceThirdToFirst", 2, Qt::Key_Space, " ", Qt::NoModifier, 0},
        CasoTasto{"SpaceExitToFirst", 3, Qt::Key_Space, " ", Qt::NoModifier, 0},
        CasoTasto{"LetterSwallowed", 1, Qt::Key_A, "a", Qt::NoModifier, 1},
        CasoTasto{"ArrowDownSwallowed", 1, Qt::Key_Down, "", Qt::KeypadModifier, 1},
        CasoTasto{"TabStays", 0, Qt::Key_Tab, "\t", Qt::NoModifier, 0}),
    righe::perNome);

// The first Space moves focus from 0 to 1; auto-repeat pairs, marked ripetuto, must not move it,
// and only a real release followed by a new press moves it on to 2.
TEST_F(FrmInizioProva, HeldSpaceMovesTheFocusOnce)
{
    attiva();
    premi(0, Qt::Key_Space, " ");
    ASSERT_EQ(indiceConFuoco(), 1);
    for (int i = 0; i < 5; ++i) {
        rilascia(1, Qt::Key_Space, " ", true);
        premi(1, Qt::Key_Space, " ", true);
    }
    EXPECT_EQ(indiceConFuoco(), 1);
    rilascia(1, Qt::Key_Space, " ");
    premi(1, Qt::Key_Space, " ");
    EXPECT_EQ(indiceConFuoco(), 2);
}

// Enter on the second button opens the Suvvalente exercise with its instruction, while the start
// screen stays visible.
TEST_F(FrmInizioProva, EnterOnSecondButtonOpensTheAddExercise)
{
    premi(1, Qt::Key_Return, "\r");
    ASSERT_NE(form->operativo(), nullptr);
    EXPECT_TRUE(form->operativo()->isVisible());
    EXPECT_EQ(form->esercizio().tipo(), TipoEsercizio::Suvvalente);
    EXPECT_EQ(VistaOperativo(form->operativo()).Label2()->text(),
              QStringLiteral("Secondo  insieme suvvalente - Devi aggiungere elementi"));
    EXPECT_TRUE(form->isVisible()) << "the start screen stays behind the exercise";
}

// The Return release is never sent to the start screen, so its latch stays set; the next 3 is then
// ignored, its release clears the latch, and a second 3 moves focus to index 2.
TEST_F(FrmInizioProva, AfterEnterTheFirstKeyOnReturnIsIgnoredAndItsReleaseClearsTheLatch)
{
    attiva();
    form->Option1(1)->setFocus();
    premi(1, Qt::Key_Return, "\r"); // the release goes to the exercise form
    ASSERT_NE(form->operativo(), nullptr);
    attiva();
    premi(1, Qt::Key_3, "3");
    EXPECT_EQ(indiceConFuoco(), 1);
    rilascia(1, Qt::Key_3, "3");
    premi(1, Qt::Key_3, "3");
    EXPECT_EQ(indiceConFuoco(), 2);
}

// Pressing 4 sets the latch without a release; a mouse press on the third button must still open
// Prevalente, and the mouse release must clear the latch and leave the button up.
TEST_F(FrmInizioProva, MousePressActsDespiteTheLatchAndItsReleaseClearsIt)
{
    premi(0, Qt::Key_4, "4"); // accepted, latched, never released here
    QTest::mousePress(form->Option1(2), Qt::LeftButton);
    ASSERT_NE(form->operativo(), nullptr);
    EXPECT_EQ(form->esercizio().tipo(), TipoEsercizio::Prevalente);
    QTest::mouseRelease(form->Option1(2), Qt::LeftButton);
    EXPECT_FALSE(form->pulsantiModo().tastoGiu());
    EXPECT_FALSE(form->Option1(2)->isDown());
}

// The form starts with focus on the first button; a 3 pressed there moves focus to the third,
// which must take the focus colour while the first goes back to normal.
TEST_F(FrmInizioProva, FocusColourFollowsTheFocusedButton)
{
    attiva();
    EXPECT_EQ(coloreDi(0), coloreFuoco);
    EXPECT_EQ(coloreDi(1), coloreNormale);
    premi(0, Qt::Key_3, "3");
    rilascia(2, Qt::Key_3, "3");
    EXPECT_EQ(coloreDi(2), coloreFuoco);
    EXPECT_EQ(coloreDi(0), coloreNormale);

    // Another window taking over leaves the button this form's focus, in its colour.
    QWidget altra;
    altra.show();
    altra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&altra));
    EXPECT_EQ(coloreDi(2), coloreFuoco);
}

// --- Exercise form ------------------------------------------------------------------------------

namespace {
// One mode: the button index, which is also the TipoEsercizio value, and the instruction the
// exercise must show.
struct CasoModo
{
    std::string nome;
    int tipo;
    QString istruzione;
};

// Parameterised fixture for the three exercise modes.
class ModiEsercizio : public FrmInizioProva, public ::testing::WithParamInterface<CasoModo>
{
};
} // namespace

TEST_P(ModiEsercizio, MousePressOpensTheExerciseWithItsInstruction)
{
    // Press and release both go to the mode's button; the exercise must open with that kind and
    // its instruction.
    QTest::mousePress(form->Option1(GetParam().tipo), Qt::LeftButton);
    QTest::mouseRelease(form->Option1(GetParam().tipo), Qt::LeftButton);
    ASSERT_NE(form->operativo(), nullptr);
    EXPECT_EQ(form->esercizio().tipo(), static_cast<TipoEsercizio>(GetParam().tipo));
    EXPECT_EQ(VistaOperativo(form->operativo()).Label2()->text(), GetParam().istruzione);
}

TEST_P(ModiEsercizio, ChoosingAModeWhileTheExerciseIsOpenDoesNotReloadIt)
{
    // Opens a different mode first, the next one round: for Remove (2) that is Empty (0).
    const int altro = (GetParam().tipo + 1) % 3;
    form->ContinuaKeyDown1(altro);
    // QPointer becomes null if that form is deleted, so a replaced form fails the comparison
    // below.
    QPointer<FrmOperativo> aperto = form->operativo();
    ASSERT_NE(aperto, nullptr);

    // Choosing a mode with the exercise already open must keep the same form, keep a single
    // FrmOperativo and switch its kind and instruction.
    form->ContinuaKeyDown1(GetParam().tipo);
    EXPECT_EQ(form->operativo(), aperto.data());
    EXPECT_EQ(quanti<FrmOperativo>(), 1);
    EXPECT_EQ(form->esercizio().tipo(), static_cast<TipoEsercizio>(GetParam().tipo));
    EXPECT_EQ(VistaOperativo(aperto).Label2()->text(), GetParam().istruzione);
}

INSTANTIATE_TEST_SUITE_P(
    FrmInizio, ModiEsercizio,
    ::testing::Values(
        CasoModo{"Empty", 0, QStringLiteral("Secondo  insieme vuoto - Devi inserire elementi")},
        CasoModo{"Add", 1, QStringLiteral("Secondo  insieme suvvalente - Devi aggiungere elementi")},
        CasoModo{"Remove", 2, QStringLiteral("Secondo  insieme prevalente - Devi togliere elementi")}),
    righe::perNome);

// --- Worksheets menu ------------------------------------------------------------------------------

namespace {
// One worksheet menu entry: how to get its action and how to get the worksheet it opened.
struct CasoScheda
{
    std::string nome;
    std::function<QAction *(FrmInizio &)> voce;
    std::function<QWidget *(FrmInizio &)> aperta;
};

// Parameterised fixture for the worksheet menu entries.
class MenuSchede : public FrmInizioProva, public ::testing::WithParamInterface<CasoScheda>
{
};
} // namespace

// The worksheet is minimised after the first choice; choosing the entry again must give the same
// widget back, restored and active.
TEST_P(MenuSchede, OpensOnceAndComesForwardWhenChosenAgain)
{
    GetParam().voce(*form)->trigger();
    QPointer<QWidget> scheda = GetParam().aperta(*form);
    ASSERT_NE(scheda, nullptr);
    EXPECT_TRUE(scheda->isVisible());
    scheda->setWindowState(Qt::WindowMinimized);

    GetParam().voce(*form)->trigger();
    EXPECT_EQ(GetParam().aperta(*form), scheda.data());
    EXPECT_FALSE(scheda->isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(scheda.data()));
}

// The two worksheet classes each declare their own tornaInizio, so the signal is emitted through
// whichever class the widget is.
TEST_P(MenuSchede, WorksheetAskingForTheStartScreenBringsItForward)
{
    GetParam().voce(*form)->trigger();
    QWidget *scheda = GetParam().aperta(*form);
    ASSERT_NE(scheda, nullptr);
    scheda->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(scheda));
    if (auto *s = qobject_cast<FrmStampaSchede *>(scheda))
        Q_EMIT s->tornaInizio();
    else
        Q_EMIT qobject_cast<FrmStampaSchedeElementi *>(scheda)->tornaInizio();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

INSTANTIATE_TEST_SUITE_P(
    FrmInizio, MenuSchede,
    ::testing::Values(
        CasoScheda{"EmptySet", [](FrmInizio &f) { return f.MnuVuoto(); },
                   [](FrmInizio &f) -> QWidget * { return f.schedaVuoto(); }},
        CasoScheda{"AddElements", [](FrmInizio &f) { return f.mnuAggiungi(); },
                   [](FrmInizio &f) -> QWidget * { return f.schedaAggiungi(); }},
        CasoScheda{"RemoveElements", [](FrmInizio &f) { return f.mnuTogli(); },
                   [](FrmInizio &f) -> QWidget * { return f.schedaTogli(); }},
        CasoScheda{"MatchElements", [](FrmInizio &f) { return f.mnuCollega(); },
                   [](FrmInizio &f) -> QWidget * { return f.schedaCollega(); }}),
    righe::perNome);

// --- Ending the program -------------------------------------------------------------------------------

namespace {

// Stands for a worksheet's own closing step, which asks for the start screen again.
class ChiedeInizioAllaChiusura : public QObject
{
public:
    using QObject::QObject;

protected:
    // On a close, emits tornaInizio from either worksheet class; it returns false so the close
    // still goes ahead.
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Close) {
            if (auto *s = qobject_cast<FrmStampaSchede *>(oggetto))
                Q_EMIT s->tornaInizio();
            if (auto *s = qobject_cast<FrmStampaSchedeElementi *>(oggetto))
                Q_EMIT s->tornaInizio();
        }
        return false;
    }
};

// One way to end the program, applied to the start screen.
struct CasoFine
{
    std::string nome;
    std::function<void(FrmInizio &)> chiudi;
};

// Parameterised fixture for the ways to end the program.
class FineProgramma : public FrmInizioProva, public ::testing::WithParamInterface<CasoFine>
{
};

} // namespace

// Opens an exercise and two worksheets whose closing asks for the start screen again; ending must
// still close them all, leave the start screen hidden and emit programmaFinito exactly once.
TEST_P(FineProgramma, ClosesEveryFormAndAsksToEnd)
{
    form->ContinuaKeyDown1(1);
    form->MnuVuoto()->trigger();
    form->mnuTogli()->trigger();
    ChiedeInizioAllaChiusura chiede;
    form->schedaVuoto()->installEventFilter(&chiede);
    form->schedaTogli()->installEventFilter(&chiede);
    QSignalSpy fine(form.get(), &FrmInizio::programmaFinito);

    GetParam().chiudi(*form);
    // Runs the deletions the closes queued, so the null checks below see the forms gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(form->operativo(), nullptr);
    EXPECT_EQ(form->schedaVuoto(), nullptr);
    EXPECT_EQ(form->schedaTogli(), nullptr);
    EXPECT_EQ(quanti<FrmOperativo>(), 0);
    EXPECT_FALSE(form->isVisible()) << "the worksheets' requests must not bring it back";
    EXPECT_EQ(fine.count(), 1);
}

// The exit button pressed with the mouse, Enter on it, and closing the start screen directly.
INSTANTIATE_TEST_SUITE_P(
    FrmInizio, FineProgramma,
    ::testing::Values(CasoFine{"ExitButtonPressed",
                               [](FrmInizio &f) { QTest::mousePress(f.Option1(3), Qt::LeftButton); }},
                      CasoFine{"EnterOnExitButton",
                               [](FrmInizio &f) {
                                   QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
                                   QApplication::sendEvent(f.Option1(3), &e);
                               }},
                      CasoFine{"StartScreenClosed", [](FrmInizio &f) { f.close(); }}),
    righe::perNome);

TEST_F(FrmInizioProva, EventLoopEndsWithHiddenWindowsStillAround)
{
    // As main() wires it, but without Qt's own quit on the last window, which would hide a miss.
    QApplication::setQuitOnLastWindowClosed(false);
    // Queued, so quit is called from the event loop after the signal, as exec must already be
    // running.
    QObject::connect(form.get(), &FrmInizio::programmaFinito, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    (*contesto).galleria(); // created hidden, as the exercises do
    form->ContinuaKeyDown1(0);
    form->mnuAggiungi()->trigger();
    // The exit choice is posted to run once exec has started.
    QTimer::singleShot(0, form.get(), [this] { form->ContinuaKeyDown1(3); });
    QTimer guardia;
    guardia.setSingleShot(true);
    // A guard that ends the loop with 1 after 20 seconds, so a missing quit fails the test instead
    // of hanging it.
    QObject::connect(&guardia, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guardia.start(20000);
    const int esito = QApplication::exec();
    // Restores the setting for the tests that follow.
    QApplication::setQuitOnLastWindowClosed(true);
    EXPECT_EQ(esito, 0);
}

// --- Notice line and about dialog ------------------------------------------------------------------

TEST_F(FrmInizioProva, CreditLineShowsTheNoticeOnlyWhileHeld)
{
    // The notice is shown when the form opens; after that it must be visible only while the credit
    // line is held down, across two press and release rounds.
    ASSERT_TRUE(form->Label2()->isVisible());
    QTest::mousePress(form->Label5(), Qt::LeftButton);
    EXPECT_TRUE(form->Label2()->isVisible());
    QTest::mouseRelease(form->Label5(), Qt::LeftButton);
    EXPECT_FALSE(form->Label2()->isVisible());
    QTest::mousePress(form->Label5(), Qt::LeftButton);
    EXPECT_TRUE(form->Label2()->isVisible());
    QTest::mouseRelease(form->Label5(), Qt::LeftButton);
    EXPECT_FALSE(form->Label2()->isVisible());
}

TEST_F(FrmInizioProva, AboutOpensAFreshModalDialogEachTime)
{
    // visti counts dialogs seen open, distrutti counts dialogs destroyed.
    int visti = 0;
    int distrutti = 0;
    // Runs while the modal dialog's own loop is active: it checks the dialog, counts it, watches
    // for its destruction and clicks Command1 to close it.
    const auto chiudiDialogo = [&] {
        auto *dialogo = qobject_cast<FrmAutore *>(QApplication::activeModalWidget());
        if (!dialogo)
            return;
        ++visti;
        EXPECT_TRUE(dialogo->isVisible());
        EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Autore"));
        QObject::connect(dialogo, &QObject::destroyed, qApp, [&distrutti] { ++distrutti; });
        QTest::mouseClick(dialogo->Command1(), Qt::LeftButton);
    };
    for (int volta = 1; volta <= 2; ++volta) {
        // Posted before the trigger, so it runs inside the dialog's modal loop.
        QTimer::singleShot(0, form.get(), chiudiDialogo);
        form->mnuInfo()->trigger(); // returns once the dialog is closed
        // After each round both counts equal the round number, so every round opened a new dialog
        // and destroyed it before the menu call returned.
        EXPECT_EQ(visti, volta);
        EXPECT_EQ(distrutti, volta) << "each dialog is gone when the menu call returns";
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// With switch access the start screen's highlight goes round its mode buttons in their order on
// screen, and selecting one starts its kind.
TEST(ScansioneInizio, OrderIsTheModeButtonsAndSelectingStartsTheKind)
{
    ContestoDiProva contesto;
    // Switch access with two sensors and a 2-second step is set on the context before the form is
    // built.
    contesto.contesto->impostaScansione(
        std::make_unique<Scansione>(Scansione::Sensori::Due, std::chrono::seconds(2), nullptr));
    FrmInizio form(*contesto, *contesto.dialogo);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Space steps the highlight through every mode button and wraps to the first; numeroPulsanti +
    // 1 presses in all leave it on the second button.
    for (int passo = 0; passo <= PulsantiModo::numeroPulsanti; ++passo) {
        EXPECT_EQ(form.focusWidget(), form.Option1(passo % PulsantiModo::numeroPulsanti));
        QTest::keyClick(form.focusWidget(), Qt::Key_Space);
    }
    // Return on the second button starts the Suvvalente kind.
    QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(form.operativo());
    EXPECT_EQ(form.esercizio().tipo(), TipoEsercizio::Suvvalente);
    // This test builds its own form without the fixture, so it closes its windows itself.
    chiudiTutto();
}
