/*
 * Drives the worksheet forms and the printer dialog for tests as a user would: it opens the form
 * for a kind of worksheet, finds buttons and menu entries by their exact text, clicks them and
 * then waits for a print or a printer query to end. The Testi tables hold each kind's captions,
 * and testi(), tipoDi() and tipoModello() translate between the test's kind, the form's model kind
 * and those tables. The dialog helpers start a zero-delay timer before a modal dialog opens, so
 * the checks run inside the dialog's own event loop and then close it. The accoda functions queue
 * the numbers a GeneratoreFinto hands out.
 */
#include "support/Schede.h"

#include "support/GeneratoreFinto.h"
#include "worksheets/DialogoSerie.h"
#include "worksheets/DialogoStampante.h"
#include "worksheets/FrmStampaSchede.h"
#include "worksheets/FrmStampaSchedeElementi.h"
#include "worksheets/FrmStampante.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWindow>
#include <QTimer>

#include <cstdlib>

namespace Schede {

namespace {
// The printers are asked on a worker; a slow private server may take seconds.
constexpr int attesaStampantiMs = 70000;
} // namespace

// Waits only while the dialog reports it is waiting, and records a timeout as a non-fatal failure,
// so the test goes on and its later checks show what is missing.
void attendiRisposte(FrmStampante &dialogo)
{
    if (dialogo.inAttesa()) {
        EXPECT_TRUE(QTest::qWaitFor([&dialogo] { return !dialogo.inAttesa(); }, attesaStampantiMs))
            << "the printers never answered the dialog";
    }
}

namespace {

// Captions are compared exactly, so their spacing matters: one kind has a double space, another a
// trailing or leading space. In the second field, %1 takes a set number.
const Testi disegno{"disegna", "VISUALIZZA %1° INSIEME", "Seleziona stampante",
                    "Nel riquadro accanto disegna l'insieme equipotente", "Completa la scheda ",
                    false, 60, 32};
const Testi aggiungi{
    "aggiungi", "VISUALIZZA %1° ESERCIZIO", "Seleziona  stampante",
    "Nel riquadro accanto aggiungi elementi per rendere l'insieme consecutivo maggiore",
    "Completa la scheda", true, 120, 32};
const Testi togli{"togli", "VISUALIZZA %1° ESERCIZIO", "Selezione stampante",
                  "Nel riquadro accanto togli elementi per rendere l'insieme consecutivo maggiore",
                  " Completa la scheda", true, 120, 32};
// Two boxes of eight pictures and two boxes to tick in each row.
const Testi collega{"collega", "VISUALIZZA %1° ESERCIZIO", "Seleziona stampante",
                    "Collega ogni elemento del primo insieme con un elemento del secondo insieme.",
                    "Completa la scheda", true, 64, 64};

// Presses the close button of the dialog if it is up.
void chiudi(FrmStampante &dialogo)
{
    // Closes through the same button a user presses. A hidden dialog is left alone.
    if (dialogo.isVisible())
        QTest::mouseClick(dialogo.findChild<QPushButton *>(QStringLiteral("Command2")),
                          Qt::LeftButton);
}

} // namespace

const Testi &testi(Tipo tipo)
{
    // Togli leaves the switch and ends at the return below it, so every path returns. tipoDi and
    // tipoModello follow the same pattern.
    switch (tipo) {
    case Tipo::Disegno:
        return disegno;
    case Tipo::Aggiungi:
        return aggiungi;
    case Tipo::Collega:
        return collega;
    case Tipo::Togli:
        break;
    }
    return togli;
}

const char *nome(Tipo tipo)
{
    return testi(tipo).nome;
}

Tipo tipoDi(const ModuloScheda &modulo)
{
    switch (modulo.modello().tipo()) {
    case ModelloScheda::Tipo::Disegno:
        return Tipo::Disegno;
    case ModelloScheda::Tipo::Aggiungi:
        return Tipo::Aggiungi;
    case ModelloScheda::Tipo::Collega:
        return Tipo::Collega;
    case ModelloScheda::Tipo::Togli:
        break;
    }
    return Tipo::Togli;
}

ModelloScheda::Tipo tipoModello(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Disegno:
        return ModelloScheda::Tipo::Disegno;
    case Tipo::Aggiungi:
        return ModelloScheda::Tipo::Aggiungi;
    case Tipo::Collega:
        return ModelloScheda::Tipo::Collega;
    case Tipo::Togli:
        break;
    }
    return ModelloScheda::Tipo::Togli;
}

// gtest calls PrintTo when it prints a parameter, so a failing case shows the kind's name.
void PrintTo(Tipo tipo, std::ostream *os)
{
    *os << nome(tipo);
}

// Gives the parameterised case names, which come from the nome field of the tables.
std::string nomeCaso(const ::testing::TestParamInfo<Tipo> &info)
{
    return nome(info.param);
}

// Disegno gets its own form; the other three share FrmStampaSchedeElementi, told apart by its
// Tipo. The form is made with new and no parent, and nothing here deletes it.
ModuloScheda *apri(Contesto &contesto, DialogoStampante &dialogo, Tipo tipo)
{
    ModuloScheda *modulo = nullptr;
    switch (tipo) {
    case Tipo::Disegno:
        modulo = new FrmStampaSchede(contesto, dialogo);
        break;
    case Tipo::Aggiungi:
        modulo = new FrmStampaSchedeElementi(contesto, dialogo, FrmStampaSchedeElementi::Tipo::Aggiungi);
        break;
    case Tipo::Togli:
        modulo = new FrmStampaSchedeElementi(contesto, dialogo, FrmStampaSchedeElementi::Tipo::Togli);
        break;
    case Tipo::Collega:
        modulo = new FrmStampaSchedeElementi(contesto, dialogo, FrmStampaSchedeElementi::Tipo::Collega);
        break;
    }
    modulo->show();
    return modulo;
}

QPushButton *pulsante(const QWidget *modulo, const QString &testo)
{
    // findChildren searches every descendant. It returns the first button whose text is exactly
    // testo, hidden buttons included, or null when none matches.
    const auto pulsanti = modulo->findChildren<QPushButton *>();
    for (QPushButton *p : pulsanti)
        if (p->text() == testo)
            return p;
    return nullptr;
}

void premi(QWidget *modulo, const QString &testo)
{
    QPushButton *p = pulsante(modulo, testo);
    // An ASSERT returns from this void function, so when the button is missing or hidden no click
    // is made.
    ASSERT_NE(p, nullptr) << testo.toStdString();
    ASSERT_TRUE(p->isVisible()) << testo.toStdString();
    QTest::mouseClick(p, Qt::LeftButton);
    attendiStampa(modulo);
}

void premiInsieme(ModuloScheda &modulo, int insieme)
{
    // For example, Disegno with insieme 3 looks for "VISUALIZZA 3° INSIEME". fromUtf8 keeps the
    // degree sign intact.
    premi(&modulo, QString::fromUtf8(testi(tipoDi(modulo)).pulsanteInsieme).arg(insieme));
}

void generaTutti(ModuloScheda &modulo)
{
    // Only sets 2 to 4 are pressed; set 1 must already be shown, because the second loop checks
    // all four. A hidden button is first revealed with the second-part button, and premi then
    // asserts it is visible.
    for (int s = 2; s <= 4; ++s) {
        const QString testo = QString::fromUtf8(testi(tipoDi(modulo)).pulsanteInsieme).arg(s);
        QPushButton *p = pulsante(&modulo, testo);
        ASSERT_NE(p, nullptr) << testo.toStdString();
        if (!p->isVisible())
            premi(&modulo, QStringLiteral("Visualizza la seconda parte"));
        premi(&modulo, testo);
    }
    for (int s = 1; s <= 4; ++s)
        ASSERT_TRUE(modulo.mostrato(s)) << "set " << s;
}

void premiStampa(ModuloScheda &modulo)
{
    premi(&modulo, QStringLiteral("STAMPA"));
}

void attendiStampa(QWidget *widget)
{
    // The QPointer lets the wait end if the form is destroyed while printing. A widget that is not
    // a ModuloScheda gets a null cast and no wait.
    const QPointer<ModuloScheda> modulo = qobject_cast<ModuloScheda *>(widget);
    if (modulo && modulo->stampaInCorso()) {
        EXPECT_TRUE(QTest::qWaitFor([&modulo] { return !modulo || !modulo->stampaInCorso(); },
                                    attesaStampantiMs))
            << "the print never ended";
    }
}

void clicDalSistema(QWidget *widget)
{
    // The click goes to the window at the widget's centre, mapped through global coordinates, and
    // Qt routes it to whatever widget lies there, as with a click from the system.
    QWindow *finestra = widget->window()->windowHandle();
    QTest::mouseClick(finestra, Qt::LeftButton, {},
                      finestra->mapFromGlobal(widget->mapToGlobal(widget->rect().center())));
}

void premiEsci(ModuloScheda &modulo)
{
    premi(&modulo, QStringLiteral("ESCI"));
}

CasellaFigura *casella(const ModuloScheda &modulo, int esercizio, ModelloScheda::Insieme insieme,
                       int cella)
{
    // The Disegno form has no second set, so it gives null, and its slots start at
    // basi[esercizio-1]. The other forms number their slots in runs of celle per exercise:
    // exercise 2, cell 3 is slot celle+3.
    const bool secondo = insieme == ModelloScheda::Insieme::Secondo;
    if (const auto *d = qobject_cast<const FrmStampaSchede *>(&modulo))
        return secondo ? nullptr : d->Image1(FrmStampaSchede::basi.at(esercizio - 1) + cella);
    const auto &e = *qobject_cast<const FrmStampaSchedeElementi *>(&modulo);
    const int slot = ModelloScheda::celle * (esercizio - 1) + cella;
    return secondo ? e.Image2(slot) : e.Image1(slot);
}

bool premiVoce(ModuloScheda &modulo, const QString &testo, bool attendi)
{
    QMenuBar *barra = modulo.menuBar();
    // Clicks at the entry's centre on the bar instead of triggering the action. It answers false
    // when no top-level entry has exactly this text.
    for (QAction *voce : barra->actions()) {
        if (voce->text() == testo) {
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(voce).center());
            if (attendi)
                attendiStampa(&modulo);
            return true;
        }
    }
    return false;
}

bool serieDalMenu(ModuloScheda &modulo, int quante, const QString &testo, bool attendi)
{
    if (!premiVoce(modulo, QStringLiteral("Schede per la classe…")))
        return false;
    // A dialog answered before may still wait for its deletion, hidden.
    DialogoSerie *dialogo = nullptr;
    // If more than one dialog is visible, the last one found is used.
    for (auto *d : modulo.findChildren<DialogoSerie *>())
        if (d->isVisible())
            dialogo = d;
    if (!dialogo)
        return false;
    QSpinBox *numero = dialogo->numero();
    // Selecting first makes the typed digits replace the old value: with 1 shown, typing 5 gives
    // 5, not 15.
    numero->selectAll();
    QTest::keyClicks(numero, QString::number(quante));
    QPushButton *p = pulsante(dialogo, testo);
    if (!p)
        return false;
    QTest::mouseClick(p, Qt::LeftButton);
    if (attendi)
        attendiStampa(&modulo);
    return true;
}

bool dialogoDalMenu(ModuloScheda &modulo, DialogoStampante &dialogoStampante,
                    const std::function<void(FrmStampante &)> &act)
{
    // The dialog blocks inside premiVoce, and the zero timer fires in its modal loop. There it
    // notes whether the dialog is the active modal widget, waits for the printers, runs act and
    // closes. The result is true only when the dialog was modal and is hidden afterwards.
    bool modale = false;
    // A timer of this call only: if the dialog never opens, it never fires later on.
    QTimer dentro;
    dentro.setSingleShot(true);
    // The connection uses &dentro as its context, so it is dropped together with the timer when
    // the call returns.
    QObject::connect(&dentro, &QTimer::timeout, &dentro, [&dialogoStampante, &modale, &act] {
        FrmStampante &dialogo = dialogoStampante.modulo();
        modale = dialogo.isVisible() && QApplication::activeModalWidget() == &dialogo;
        attendiRisposte(dialogo);
        if (modale && act)
            act(dialogo);
        chiudi(dialogo);
    });
    dentro.start(0);
    if (!premiVoce(modulo, QString::fromUtf8(testi(tipoDi(modulo)).voceStampante)))
        return false;
    // If the click opened nothing, the check above runs now and finds no dialog.
    QCoreApplication::processEvents();
    return modale && !dialogoStampante.modulo().isVisible();
}

bool apriEChiudi(FrmStampante &dialogo, const std::function<void()> &act)
{
    // Works like dialogoDalMenu: mostraModale blocks until chiudi, called from the timer, hides
    // the dialog.
    QTimer dentro;
    dentro.setSingleShot(true);
    QObject::connect(&dentro, &QTimer::timeout, &dialogo, [&dialogo, &act] {
        attendiRisposte(dialogo);
        if (act)
            act();
        chiudi(dialogo);
    });
    dentro.start(0);
    dialogo.mostraModale();
    return !dialogo.isVisible();
}

QComboBox *lista(FrmStampante &dialogo)
{
    // Waits first, so the list and the labels hold the answers the printers gave.
    attendiRisposte(dialogo);
    return dialogo.findChild<QComboBox *>(QStringLiteral("Combo1"));
}

QLabel *etichetta(FrmStampante &dialogo, const char *nome)
{
    attendiRisposte(dialogo);
    return dialogo.findChild<QLabel *>(QString::fromLatin1(nome));
}

void scegli(FrmStampante &dialogo, int indice)
{
    QComboBox *c = lista(dialogo);
    // Picks through the popup with Return, as a user does, so the combo's own selection signals
    // fire. It then waits again in case the choice starts another query.
    c->showPopup();
    QAbstractItemView *vista = c->view();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(vista->window())) << "the printer list did not open";
    vista->setCurrentIndex(vista->model()->index(indice, 0));
    QTest::keyClick(vista, Qt::Key_Return);
    attendiRisposte(dialogo);
}

::testing::AssertionResult grigliaCinquePerTre(const std::function<const QWidget *(int)> &slot, int base)
{
    // Checks that 15 slots from base form five columns by three rows in one frame. Each slot must
    // match the x of its first-row column and the y of its row's first slot, and must lie right of
    // the slot before it and below the slot above. For k=7, it is compared with base+2 and base+5
    // for alignment, and with base+6 and base+2 for order.
    const QWidget *cornice = slot(base)->parentWidget();
    for (int k = 0; k < 15; ++k) {
        const QWidget *casella = slot(base + k);
        auto fuori = [&](const char *come) {
            return ::testing::AssertionFailure() << "slot " << base + k << " " << come;
        };
        if (casella->parentWidget() != cornice)
            return fuori("is in another frame");
        if (!cornice->rect().contains(casella->geometry()))
            return fuori("reaches out of its frame");
        if (casella->x() != slot(base + k % 5)->x())
            return fuori("is out of its column");
        if (casella->y() != slot(base + k / 5 * 5)->y())
            return fuori("is out of its row");
        if (k % 5 > 0 && casella->x() <= slot(base + k - 1)->x())
            return fuori("is not right of the one before");
        if (k >= 5 && casella->y() <= slot(base + k - 5)->y())
            return fuori("is not below the one above");
    }
    return ::testing::AssertionSuccess();
}

void accodaInsieme(GeneratoreFinto &g, int figura, int base, const std::vector<int> &slot)
{
    // Queues, in order, the picture, the number of slots, and each slot shifted by base.
    g.accodaIntero(figura, 12, 1);
    g.accodaIntero(static_cast<int>(slot.size()), 9, 2);
    for (int s : slot)
        g.accodaIntero(base + s, 15, base);
}

void accodaEsercizio(GeneratoreFinto &g, int figura, int base, const std::vector<int> &slot, int d)
{
    // Differs from accodaInsieme in the count's last argument (1, not 2) and in the trailing d.
    g.accodaIntero(figura, 12, 1);
    g.accodaIntero(static_cast<int>(slot.size()), 9, 1);
    for (int s : slot)
        g.accodaIntero(base + s, 15, base);
    g.accodaIntero(d, 9, 2);
}

void accodaCollega(GeneratoreFinto &g, int primo, int secondo, int n, int differenza)
{
    g.accodaIntero(primo, 12, 1);
    g.accodaIntero(secondo, 12, 1);
    g.accodaIntero(n, 8, 1);
    // A zero difference queues only a 0. Otherwise it queues 1, the magnitude, and then 1 if
    // positive, else 0: a difference of -2 queues 1, 2, 0.
    g.accodaIntero(differenza == 0 ? 0 : 1, 2, 0);
    if (differenza != 0) {
        g.accodaIntero(std::abs(differenza), 3, 1);
        g.accodaIntero(differenza > 0 ? 1 : 0, 2, 0);
    }
}

} // namespace Schede
