/*
 * Runs the program's printing against the test print server, reset for each test to queues A, B
 * and C with B the default. Tests choose a printer through FrmStampante in a whole ProgrammaVero
 * and print a test page with StampaScheda::stampa, or ask StampantiCups directly. LavoriNuovi
 * counts each queue's finished jobs since SetUp, so a page must land on exactly one queue.
 * Removing or blocking a queue must make the print fail with no job sent elsewhere.
 */
#include "PaginaDiProva.h"
#include "support/Schede.h"
#include "support/StrumentiPdf.h"
#include "VerificaPagina.h"
#include "comune/Contesto.h"
#include "platform/StampantiCups.h"
#include "platform/SuperficieStampa.h"
#include "support/AvvisiRegistrati.h"
#include "support/CupsPrivato.h"
#include "support/LavoriNuovi.h"
#include "support/GeneratoreFinto.h"
#include "support/OrologioFinto.h"
#include "support/ProgrammaVero.h"
#include "support/ServerDiProva.h"
#include "worksheets/FrmStampante.h"
#include "worksheets/StampaScheda.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include <optional>
#include <string>

using Schede::apriEChiudi;
using Schede::etichetta;
using Schede::lista;
using Schede::scegli;
using Esito = StampaScheda::Esito;

namespace {

// Registers the server as a global gtest environment during static initialisation, before any test
// runs; gtest takes ownership of the object.
[[maybe_unused]] const auto *registrato = ::testing::AddGlobalTestEnvironment(new ServerDiProva);


class StampantiVere : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SENZA_SERVER_DI_PROVA_SALTA_O_FALLISCI();
        cups = serverDiProva();
        // Every test starts from these three queues with B as default, as
        // ElencoNellOrdineDelSistemaEPredefinita checks.
        ASSERT_TRUE(cups->soloCode({"A", "B", "C"}, QStringLiteral("B")));
        // Made after the reset so its counts start at zero for this test; held in an optional
        // because it can be built only once the server is known.
        lavori.emplace(*cups, QStringList{"A", "B", "C"});
    }

    // Jobs each queue finished since the test began.
    int nuovi(const char *coda) { return lavori->su(QString::fromLatin1(coda)); }

    CupsPrivato *cups = nullptr;
    std::optional<LavoriNuovi> lavori;
};

} // namespace

TEST_F(StampantiVere, ElencoNellOrdineDelSistemaEPredefinita)
{
    StampantiCups sistema;
    // The server's order, with the default B not moved to the front.
    EXPECT_EQ(sistema.nomi(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(sistema.predefinita(), QStringLiteral("B"));
}

TEST_F(StampantiVere, LaSceltaDelDialogoRiceveLaPagina)
{
    ProgrammaVero programma;
    FrmStampante &dialogo = programma.dialogo.modulo();
    EXPECT_EQ(etichetta(dialogo, "Label1")->text(), QStringLiteral("La stampante predefinita è \nB"));
    // Index 2 is C; closing the dialog makes it the program's current printer.
    ASSERT_TRUE(apriEChiudi(dialogo, [&dialogo] { scegli(dialogo, 2); }));
    EXPECT_EQ(programma.contesto.stampanteCorrente(), QStringLiteral("C"));

    const ContenutoPagina pagina = PaginaDiProva::crea(OrdinePagina::SinistraEDestra, 7);
    EXPECT_EQ(StampaScheda::stampa(programma.stampanti, programma.contesto.stampanteCorrente(), pagina),
              Esito::Stampata);
    // The PDF is found by the job's title and checked against the page built with the same 7.
    const QString pdf = cups->attendiPdf(programma.stampanti.titoloLavoro());
    verificaPaginaStampata(pdf, pagina, 7);
    EXPECT_EQ(nuovi("C"), 1);
    EXPECT_EQ(nuovi("B"), 0);
    EXPECT_EQ(nuovi("A"), 0);

    // Reopened, the dialog keeps C selected and named as chosen, while Label1 still names B as the
    // default.
    EXPECT_TRUE(apriEChiudi(dialogo, [&dialogo] {
        EXPECT_EQ(lista(dialogo)->currentText(), QStringLiteral("C"));
        EXPECT_EQ(etichetta(dialogo, "Label2")->text(), QStringLiteral("La stampante scelta è \nC"));
        EXPECT_EQ(etichetta(dialogo, "Label1")->text(), QStringLiteral("La stampante predefinita è \nB"));
    }));
}

TEST_F(StampantiVere, PaginaDelDisegnoSullaPredefinita)
{
    ProgrammaVero programma;
    const ContenutoPagina pagina = PaginaDiProva::crea(OrdinePagina::SoloSinistra, 12);
    // With no choice made, the current printer is B, the default.
    EXPECT_EQ(StampaScheda::stampa(programma.stampanti, programma.contesto.stampanteCorrente(), pagina),
              Esito::Stampata);
    verificaPaginaStampata(cups->attendiPdf(programma.stampanti.titoloLavoro()), pagina, 12);
    EXPECT_EQ(nuovi("B"), 1);
}

TEST_F(StampantiVere, SenzaStampantiIlProgrammaVaAvanti)
{
    // With no queues the program still starts: no current printer, an empty list, a failed print
    // and nothing left pending.
    ASSERT_TRUE(cups->rimuoviTutte());
    ProgrammaVero programma;
    EXPECT_TRUE(programma.contesto.stampanteCorrente().isEmpty());
    FrmStampante &dialogo = programma.dialogo.modulo();
    EXPECT_TRUE(apriEChiudi(dialogo));
    EXPECT_EQ(lista(dialogo)->count(), 0);
    const ContenutoPagina pagina = PaginaDiProva::crea(OrdinePagina::SoloSinistra, 3);
    EXPECT_EQ(StampaScheda::stampa(programma.stampanti, programma.contesto.stampanteCorrente(), pagina), Esito::Fallita);
    EXPECT_FALSE(cups->lavoriInCorso());
}

TEST_F(StampantiVere, StampanteToltaDopoLElenco)
{
    ProgrammaVero programma;
    FrmStampante &dialogo = programma.dialogo.modulo();
    Schede::attendiRisposte(dialogo);
    // C goes after the dialog has its list, so picking index 2 asks for a queue that no longer
    // exists; the current printer and Label2 fall back to B.
    ASSERT_TRUE(cups->rimuoviCoda(QStringLiteral("C")));
    scegli(dialogo, 2);
    EXPECT_EQ(programma.contesto.stampanteCorrente(), QStringLiteral("B"));
    EXPECT_EQ(etichetta(dialogo, "Label2")->text(), QStringLiteral("La stampante scelta è \nB"));
}

TEST_F(StampantiVere, StampanteToltaDopoLaScelta)
{
    ProgrammaVero programma;
    FrmStampante &dialogo = programma.dialogo.modulo();
    scegli(dialogo, 2);
    // C is already current, so the print is tried on the missing queue.
    ASSERT_TRUE(cups->rimuoviCoda(QStringLiteral("C")));
    const ContenutoPagina pagina = PaginaDiProva::crea(OrdinePagina::SoloSinistra, 3);
    EXPECT_EQ(StampaScheda::stampa(programma.stampanti, programma.contesto.stampanteCorrente(), pagina), Esito::Fallita);
    // Not quietly sent to the default printer instead.
    EXPECT_EQ(nuovi("B"), 0);
    EXPECT_EQ(nuovi("A"), 0);
}

// A queue that refuses jobs takes none; a paused one holds the page (the fault tests follow it).
TEST_F(StampantiVere, CodaCheRifiutaLavori)
{
    ProgrammaVero programma;
    FrmStampante &dialogo = programma.dialogo.modulo();
    scegli(dialogo, 2);
    ASSERT_EQ(programma.contesto.stampanteCorrente(), QStringLiteral("C"));
    // C still exists but refuses jobs: the print fails and neither C nor B finishes one.
    ASSERT_TRUE(cups->rifiutaLavori(QStringLiteral("C")));
    const ContenutoPagina pagina = PaginaDiProva::crea(OrdinePagina::SinistraEDestra, 3);
    EXPECT_EQ(StampaScheda::stampa(programma.stampanti, programma.contesto.stampanteCorrente(), pagina), Esito::Fallita);
    EXPECT_EQ(nuovi("C"), 0);
    EXPECT_EQ(nuovi("B"), 0);
    EXPECT_FALSE(cups->lavoriInCorso());
    // C takes jobs again before the test ends.
    ASSERT_TRUE(cups->riattivaCoda(QStringLiteral("C")));
}

TEST_F(StampantiVere, NomeSconosciutoNonVaSullaPredefinita)
{
    StampantiCups sistema;
    // An unknown name and an empty one both give no document instead of one on B.
    EXPECT_EQ(sistema.apriDocumento(QStringLiteral("Z")), nullptr);
    EXPECT_EQ(sistema.apriDocumento(QString()), nullptr);
}

TEST_F(StampantiVere, UnaStampaUnLavoro)
{
    ProgrammaVero programma;
    const ContenutoPagina pagina = PaginaDiProva::crea(OrdinePagina::SinistraEDestra, 1);
    ASSERT_EQ(StampaScheda::stampa(programma.stampanti, programma.contesto.stampanteCorrente(), pagina), Esito::Stampata);
    ASSERT_EQ(StampaScheda::stampa(programma.stampanti, programma.contesto.stampanteCorrente(), pagina), Esito::Stampata);
    // Each call to stampa is one job, so two calls give two.
    EXPECT_EQ(nuovi("B"), 2);
}
