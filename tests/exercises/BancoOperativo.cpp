/*
 * Drives one exercise form for the tests: the constructor binds an exercise model to the fake
 * random source and clock of a test context and picks its kind, and accodaEsercizio queues the
 * draws that model will take. apri then builds and shows the form on that model. premi, tieni and
 * clic feed it the events a keyboard or mouse would send. The query helpers read back only what is
 * visible on the form. The form sits behind a QPointer, so every helper that falls back to it
 * needs it still alive, while the destructor copes with a form that has already gone.
 */
#include "BancoOperativo.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gives the text a real keyboard attaches to the key, so handlers that read the text rather than
// the key code see it too. Digits and letters reuse the key code as a character and lower it, so
// Qt::Key_A gives "a" and Qt::Key_3 gives "3"; any other key carries empty text.
QString testoDi(Qt::Key tasto)
{
    if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter)
        return QStringLiteral("\r");
    if (tasto == Qt::Key_Space)
        return QStringLiteral(" ");
    if (tasto == Qt::Key_Tab)
        return QStringLiteral("\t");
    if ((tasto >= Qt::Key_0 && tasto <= Qt::Key_9) || (tasto >= Qt::Key_A && tasto <= Qt::Key_Z))
        return QString(QChar(tasto)).toLower();
    return {};
}

} // namespace

// The initialiser list depends on member order: prova is declared before esercizio, which takes
// its random source and clock, and stato binds to the model's own state, so it reads live values
// for the fixture's whole life.
BancoOperativo::BancoOperativo(TipoEsercizio tipo)
    : esercizio(prova.casuale, prova.orologio)
    , stato(esercizio.stato())
{
    esercizio.scegliTipo(tipo);
}

// A form closed with WA_DeleteOnClose clears the QPointer once it is deleted, and deleting the
// null that data() then returns does nothing.
BancoOperativo::~BancoOperativo()
{
    delete form.data();
}

void BancoOperativo::accodaEsercizio(int figura, const std::vector<int> &caselle, int m)
{
    // Each value is queued in the order the exercise draws it: the picture, the slot count, every
    // slot, then the second set's starting size for the kinds that draw one. For InsiemeVuoto m is
    // ignored and nothing more is queued.
    GeneratoreFinto &g = prova.casuale;
    g.accodaIntero(figura, 12, 1);
    g.accodaIntero(static_cast<int>(caselle.size()), 8, 1);
    for (int c : caselle)
        g.accodaIntero(c, 15, 1);
    // The kind is read from the model's state, so a kind chosen with scegliTipo before this call
    // decides whether the size draw is queued.
    if (stato.TipoEsercizio == TipoEsercizio::Suvvalente)
        g.accodaIntero(m, static_cast<int>(caselle.size()), 1);
    if (stato.TipoEsercizio == TipoEsercizio::Prevalente)
        g.accodaIntero(m, 8, 3);
}

VistaOperativo &BancoOperativo::apri()
{
    // The view is rebuilt around each new form, and the wait for activation lets the key events
    // that follow reach the focused widget.
    form = new FrmOperativo(*prova, esercizio);
    vista = VistaOperativo(form);
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    return vista;
}

void BancoOperativo::premi(Qt::Key tasto, Qt::KeyboardModifiers modificatori)
{
    const QString testo = testoDi(tasto);
    // With no widget holding the focus, the event goes to the form itself.
    QWidget *dove = QApplication::focusWidget() ? QApplication::focusWidget() : form.data();
    QKeyEvent giu(QEvent::KeyPress, tasto, modificatori, testo);
    QApplication::sendEvent(dove, &giu);
    // The release reaches whatever holds the focus by then.
    dove = QApplication::focusWidget() ? QApplication::focusWidget() : form.data();
    QKeyEvent su(QEvent::KeyRelease, tasto, modificatori, testo);
    QApplication::sendEvent(dove, &su);
}

// Models auto-repeat as pairs of a release and a press marked as repeats, between one real press
// and one real release. The target is looked up again before every event because a press may move
// the focus.
void BancoOperativo::tieni(Qt::Key tasto, int ripetizioni)
{
    const QString testo = testoDi(tasto);
    const auto qui = [this] {
        return QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget *>(form.data());
    };
    QKeyEvent giu(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
    QApplication::sendEvent(qui(), &giu);
    for (int i = 0; i < ripetizioni; ++i) {
        QKeyEvent suRipetuto(QEvent::KeyRelease, tasto, Qt::NoModifier, testo, true);
        QApplication::sendEvent(qui(), &suRipetuto);
        QKeyEvent giuRipetuto(QEvent::KeyPress, tasto, Qt::NoModifier, testo, true);
        QApplication::sendEvent(qui(), &giuRipetuto);
    }
    QKeyEvent su(QEvent::KeyRelease, tasto, Qt::NoModifier, testo);
    QApplication::sendEvent(qui(), &su);
}

void BancoOperativo::clic(QWidget *controllo, Qt::MouseButton pulsante)
{
    // Called with no position, QTest presses and releases at the centre of the widget.
    QTest::mousePress(controllo, pulsante);
    QTest::mouseRelease(controllo, pulsante);
}

std::vector<int> BancoOperativo::caselleConFigura(bool secondoInsieme) const
{
    std::vector<int> caselle;
    // Slots are scanned from 1 upward, so the result is ascending. A slot counts only if it is
    // visible relative to the form and holds a non-null pixmap.
    for (int c = 1; c <= GeneratoreEsercizi::numeroCaselle; ++c) {
        const QLabel *l = secondoInsieme ? vista.Image2(c) : vista.Image1(c);
        if (l->isVisibleTo(form) && !l->pixmap().isNull())
            caselle.push_back(c);
    }
    return caselle;
}

QFrame *BancoOperativo::pannelloDavanti() const
{
    // Starts from the topmost widget at the centre of the keypad's area and climbs its parents.
    // Whichever of the three panels is stacked in front there is found first, and null comes back
    // if none of them covers that point.
    const QRect zona = vista.fraTastierino()->geometry();
    for (QWidget *w = form->childAt(zona.center()); w; w = w->parentWidget()) {
        if (w == vista.fraTastierino() || w == vista.fraAiuto() || w == vista.fraIntervento())
            return static_cast<QFrame *>(w);
    }
    return nullptr;
}

int BancoOperativo::tastoConFuoco() const
{
    // Checks the five keypad buttons, indexes 0 to 4.
    for (int i = 0; i < 5; ++i)
        if (vista.Option1(i)->hasFocus())
            return i;
    return -1;
}

::testing::AssertionResult BancoOperativo::invarianteSecondoInsieme() const
{
    // For example, with ElementiD 2 but slots 1, 2 and 3 showing, the failure reads "ElementiD 2
    // but slots 1 2 3 show the picture".
    std::vector<int> attese;
    for (int c = 1; c <= stato.ElementiD; ++c)
        attese.push_back(c);
    const std::vector<int> viste = caselleConFigura(true);
    if (viste == attese)
        return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure() << "ElementiD " << stato.ElementiD << " but slots";
    for (int c : viste)
        r << ' ' << c;
    return r << " show the picture";
}
