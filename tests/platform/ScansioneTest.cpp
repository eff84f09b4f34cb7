#include "platform/AnelloScansione.h"
#include "platform/Scansione.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// A window that gives no list of its own (a message box, a dialog) scans the buttons a child can
// press, in reading order whatever order they were made in, rings the one highlighted and says
// its name.
TEST(ScansioneFinestre, AWindowWithoutAListScansItsButtonsInReadingOrder)
{
    Scansione scansione(Scansione::Sensori::Due, std::chrono::seconds(2), nullptr);
    QStringList detti;
    scansione.impostaAnnuncio([&detti](const QString &nome) { detti.append(nome); });
    QDialog finestra;
    auto *riga = new QHBoxLayout(&finestra);
    std::map<std::string, QPushButton *> b;
    for (const char *testo : {"tre", "spento", "uno", "nascosto", "due"})
        b[testo] = new QPushButton(QString::fromLatin1(testo), &finestra);
    for (const char *testo : {"uno", "spento", "due", "nascosto", "tre"})
        riga->addWidget(b[testo]);
    b["spento"]->setEnabled(false);
    b["nascosto"]->hide();
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    b["uno"]->setFocus();

    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&finestra, Qt::Key_Space);
    EXPECT_EQ(detti, (QStringList{"due", "tre", "uno"}));
    EXPECT_EQ(finestra.focusWidget(), b["uno"]);
    const auto *anello = finestra.findChild<AnelloScansione *>();
    ASSERT_TRUE(anello);
    EXPECT_TRUE(anello->isVisible() && anello->geometry().contains(b["uno"]->geometry()));
    QSignalSpy premuto(b["uno"], &QPushButton::clicked);
    QTest::keyClick(&finestra, Qt::Key_Return);
    EXPECT_EQ(premuto.count(), 1);
}
