/*
 * Feeds synthetic key and mouse events to a PulsanteGrande and compares, in order, what it
 * reports: key-down and character with their code, key-up, mouse press and release. Banco records
 * each signal as a tag with the button's index. Under a release wait, a release is held back. A
 * press with the same timestamp turns it into a repeat, and another key delivers it first.
 * Otherwise the event loop lets it out after the wait.
 */
#include "platform/PulsanteGrande.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A window with one big button, known in the record by `indice`, and everything it reports,
// in order.
struct Banco
{
    explicit Banco(int indice, std::optional<int> attesaRilascio = std::nullopt)
    {
        // The wait is static, shared by every button. With zero, the default here, the tests
        // expect the key-up in the record as soon as the release is sent.
        PulsanteGrande::impostaAttesaRilascio(attesaRilascio.value_or(0));
        // A tag is the kind, the index, then the code if there is one: tastoGiu(13) on button 0
        // gives "down0:13", and tastoSu on button 3 gives "up3".
        const auto voce = [this, indice](const char *cosa, std::optional<int> c = std::nullopt) {
            voci << (c ? QStringLiteral("%1%2:%3").arg(QLatin1String(cosa)).arg(indice).arg(*c)
                       : QStringLiteral("%1%2").arg(QLatin1String(cosa)).arg(indice));
        };
        QObject::connect(b, &PulsanteGrande::tastoGiu, b, [voce](int c) { voce("down", c); });
        QObject::connect(b, &PulsanteGrande::carattere, b, [voce](int c) { voce("press", c); });
        QObject::connect(b, &PulsanteGrande::tastoSu, b, [voce] { voce("up"); });
        QObject::connect(b, &QAbstractButton::pressed, b, [voce] { voce("mdown"); });
        QObject::connect(b, &QAbstractButton::released, b, [voce] { voce("mup"); });
    }
    // Set back to zero so a wait set here does not reach the next test.
    ~Banco() { PulsanteGrande::impostaAttesaRilascio(0); }

    QWidget finestra;
    // Declared after finestra, so its parent already exists when it is made; finestra deletes it.
    PulsanteGrande *b = new PulsanteGrande(QString(), &finestra);
    QStringList voci;
};

} // namespace

TEST(PulsanteGrande, SpaceGivesKeyDownThenKeyPress)
{
    Banco banco(3);
    PulsanteGrande *b = banco.b;
    int clic = 0;
    QObject::connect(b, &QPushButton::clicked, &banco.finestra, [&clic] { ++clic; });
    QTest::keyClick(b, Qt::Key_Space);
    EXPECT_EQ(banco.voci, (QStringList{"down3:32", "press3:32", "up3"}));
    EXPECT_EQ(clic, 0) << "Qt's own Space handling must not run";
}

TEST(PulsanteGrande, AutoRepeatRepeatsKeyDownButKeyUpComesOnlyAtTheRealRelease)
{
    Banco banco(0);
    PulsanteGrande *b = banco.b;
    QKeyEvent giu(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // Only the unmarked release at the end may give the key-up, so Return's 13 appears twice as a
    // down and up0 comes once, last.
    QKeyEvent suRipetuto(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QKeyEvent giuRipetuto(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QKeyEvent su(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(b, &giu);
    QApplication::sendEvent(b, &suRipetuto);
    QApplication::sendEvent(b, &giuRipetuto);
    QApplication::sendEvent(b, &su);
    EXPECT_EQ(banco.voci.count(QStringLiteral("down0:13")), 2);
    EXPECT_EQ(banco.voci.count(QStringLiteral("up0")), 1);
    EXPECT_EQ(banco.voci.last(), QStringLiteral("up0"));
}

TEST(PulsanteGrande, EveryMouseButtonPressesAndADoubleClickCountsTwice)
{
    Banco banco(1);
    PulsanteGrande *b = banco.b;
    QTest::mouseClick(b, Qt::RightButton);
    QTest::mouseClick(b, Qt::MiddleButton);
    // A real double-click arrives as press, release, double-click, release.
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseDClick(b, Qt::LeftButton);
    QTest::mouseRelease(b, Qt::LeftButton);
    // Right, middle, the left click's press and the double-click make four, so the double-click
    // counts as a second press; isDown false means nothing was left held.
    EXPECT_EQ(banco.voci.count(QStringLiteral("mdown1")), 4);
    EXPECT_FALSE(b->isDown());
    // A disabled button takes the release from the form under it, so it says so itself.
    b->setEnabled(false);
    banco.voci.clear();
    QTest::mouseRelease(b, Qt::RightButton);
    EXPECT_EQ(banco.voci, QStringList{"mup1"});
}

TEST(PulsanteGrande, TabIsSwallowedAndDoesNotMoveTheFocus)
{
    Banco banco(0);
    PulsanteGrande *a = banco.b;
    (new QPushButton(&banco.finestra))->move(0, 40);
    banco.finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&banco.finestra));
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_TRUE(a->hasFocus());
    EXPECT_TRUE(banco.voci.contains(QStringLiteral("down0:9")));
}

namespace {
void inviaInvio(QWidget *w, QEvent::Type tipo, quint64 istante)
{
    QKeyEvent e(tipo, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    e.setTimestamp(istante);
    QApplication::sendEvent(w, &e);
}
} // namespace

TEST(PulsanteGrandeX11, AReleaseWhosePressTwinFollowsIsARepeatNotAKeyUp)
{
    Banco banco(2, 1000); // a wait long enough that only the twin press cancels the release
    PulsanteGrande *b = banco.b;
    // A held key as X11 delivers it under load: unmarked release/press pairs, same timestamp.
    inviaInvio(b, QEvent::KeyPress, 100);
    // Each release shares its timestamp with the press after it, so all three are repeats: four
    // downs in all, and no up.
    for (quint64 istante : {500, 533, 566}) {
        inviaInvio(b, QEvent::KeyRelease, istante);
        inviaInvio(b, QEvent::KeyPress, istante);
    }
    // No twin follows, and with a wait of 1000 it is still held when the counts are read, so up2
    // stays at zero.
    inviaInvio(b, QEvent::KeyRelease, 700);
    EXPECT_EQ(banco.voci.count(QStringLiteral("up2")), 0);
    EXPECT_EQ(banco.voci.count(QStringLiteral("down2:13")), 4);
}

TEST(PulsanteGrandeX11, ALoneReleaseIsDeliveredAfterTheWait)
{
    Banco banco(0, 5);
    PulsanteGrande *b = banco.b;
    inviaInvio(b, QEvent::KeyPress, 10);
    // Held at first; qWaitFor runs the event loop until the wait of 5 lets it out.
    inviaInvio(b, QEvent::KeyRelease, 90);
    EXPECT_FALSE(banco.voci.contains(QStringLiteral("up0")));
    EXPECT_TRUE(QTest::qWaitFor([&banco] { return banco.voci.contains(QStringLiteral("up0")); }));
}

TEST(PulsanteGrandeX11, AnotherKeyPressDeliversThePendingReleaseFirst)
{
    Banco banco(0, 1000);
    PulsanteGrande *b = banco.b;
    inviaInvio(b, QEvent::KeyPress, 10);
    inviaInvio(b, QEvent::KeyRelease, 90);
    QKeyEvent altro(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    altro.setTimestamp(200);
    // The held up0 comes before the new key's down and character, 49 for the key 1.
    QApplication::sendEvent(b, &altro);
    EXPECT_EQ(banco.voci, (QStringList{"down0:13", "press0:13", "up0", "down0:49", "press0:49"}));
}
