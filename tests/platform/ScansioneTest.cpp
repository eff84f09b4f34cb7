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
    QDialog finestra;
    auto *riga = new QHBoxLayout(&finestra);
    std::map<QString, QPushButton *> b;
    for (const char *testo : {"tre", "spento", "uno", "nascosto", "due"})
        b[QString::fromLatin1(testo)] = new QPushButton(QString::fromLatin1(testo), &finestra);
    for (const char *testo : {"uno", "spento", "due", "nascosto", "tre"})
        riga->addWidget(b[QString::fromLatin1(testo)]);
    b[QStringLiteral("spento")]->setEnabled(false);
    b[QStringLiteral("nascosto")]->hide();
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    b[QStringLiteral("uno")]->setFocus();

    QStringList visti;
    QStringList detti;
    scansione.impostaAnnuncio([&detti](const QString &nome) { detti.append(nome); });
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&finestra, Qt::Key_Space);
        visti.append(static_cast<QPushButton *>(QApplication::focusWidget())->text());
    }
    EXPECT_EQ(visti, (QStringList{"due", "tre", "uno"}));
    EXPECT_EQ(detti, visti);
    const auto *anello = finestra.findChild<AnelloScansione *>();
    ASSERT_TRUE(anello);
    EXPECT_TRUE(anello->isVisible() && anello->geometry().contains(b[QStringLiteral("uno")]->geometry()));
    QSignalSpy premuto(b[QStringLiteral("uno")], &QPushButton::clicked);
    QTest::keyClick(&finestra, Qt::Key_Return);
    EXPECT_EQ(premuto.count(), 1);
}
