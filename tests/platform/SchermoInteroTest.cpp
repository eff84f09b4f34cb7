#include "platform/SchermoIntero.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Progetto
{
    const char *nome;
    QSizeF dimensione; // logical pixels
};

void PrintTo(const Progetto &p, std::ostream *os)
{
    *os << p.nome;
}

class Ingrandimento : public ::testing::TestWithParam<Progetto>
{
};

// Board mode grows the whole program through the screen's own scale: a design of any size ends
// up filling the screen in its narrower direction, and a window made afterwards is drawn at
// that scale. Read from the screen, so the scale really reached Qt.
TEST_P(Ingrandimento, IlProgettoRiempieLoSchermo)
{
    QScreen *schermo = QGuiApplication::primaryScreen();
    const QSizeF prima(schermo->geometry().size());
    const double dprPrima = schermo->devicePixelRatio();
    const QSizeF progetto = GetParam().dimensione;

    SchermoIntero::ingrandisci(progetto);

    const QSizeF dopo(schermo->geometry().size());
    const double f = std::min(prima.width() / progetto.width(), prima.height() / progetto.height());
    EXPECT_NEAR(schermo->devicePixelRatio(), dprPrima * f, 1e-9);
    // The design fits, and touches the screen's edge in one direction.
    EXPECT_LE(progetto.width(), dopo.width() + 1);
    EXPECT_LE(progetto.height(), dopo.height() + 1);
    EXPECT_TRUE(std::abs(dopo.width() - progetto.width()) <= 1
                || std::abs(dopo.height() - progetto.height()) <= 1)
        << dopo.width() << "x" << dopo.height();
    QWidget finestra;
    finestra.show();
    EXPECT_NEAR(finestra.devicePixelRatio(), dprPrima * f, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(SchermoIntero, Ingrandimento,
                         ::testing::Values(Progetto{"doppio", {400, 300}},
                                           Progetto{"piu_largo_dello_schermo", {1600, 600}},
                                           Progetto{"altro_rapporto", {640, 400}}),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
