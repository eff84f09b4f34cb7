#include "platform/Voce.h"

#include <QTest>
#include <gtest/gtest.h>

// Windows's own speech engine, loaded as the program loads it. Whether this computer has an
// Italian voice is the computer's business (Wine has none that speaks); what must hold is that
// the module loads and the engine answers within the time allowed, either ready or with a
// reason a teacher can act on, never hanging and never claiming a broken installation.
TEST(VoceSapi, RispondeProntaOConUnMotivoDellaSintesiDiWindows)
{
    Voce voce(Voce::motoreDelSistema(), {QStringLiteral(CARTELLA_MODULO)});
    voce.accendi(true);
    ASSERT_TRUE(voce.moduloCaricato()) << voce.motivo().toStdString();
    // Switching on is the first change; an engine that cannot speak makes a second, within the
    // ten seconds the voice gives it.
    const bool nonPuoParlare = QTest::qWaitFor([&] { return !voce.disponibile(); }, 12000);
    if (nonPuoParlare) {
        EXPECT_FALSE(voce.accesa());
        EXPECT_TRUE(voce.motivo().contains(QLatin1String("sintesi vocale di Windows"))
                    || voce.motivo().contains(QLatin1String("voce italiana")))
            << voce.motivo().toStdString();
    }
}
