#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

// GoogleTest runs the tests inside a QApplication, offscreen unless a platform was chosen.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#ifdef Q_OS_WIN
    // Under Wine the offscreen screen knows only the fonts the tests give it (Liberation): its
    // Sans stands in for Arial, with Arial's metrics, as fontconfig makes it stand in on Linux.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
