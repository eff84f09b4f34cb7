/*
 * Builds a test worksheet page through SuperficieStampaQt, which hands the finished PDF bytes to a
 * callback that stands for the printer and returns whether the printer accepted them. The
 * parameterised test draws the page header and then the body for three layouts, rereads the PDF,
 * and checks placement against the left and top margins and the count of figures. A second test
 * prints the A4-designed page on Letter paper and samples pixels where the scaled page should put
 * its rows. The last three tests run a surface with no page at all: the callback's answer decides
 * what fineDocumento returns, nothing can be drawn after the end, and annulla keeps the callback
 * from being called.
 */
#include "PaginaDiProva.h"
#include "support/GeometriaPagina.h"
#include "support/StrumentiPdf.h"
#include "VerificaPagina.h"
#include "platform/SuperficieStampaQt.h"
#include "worksheets/PaginaScheda.h"
#include "support/Righe.h"

#include <gtest/gtest.h>

#include <QPageSize>

#include <algorithm>

namespace {

using righe::PrintTo;

// One parameterised case: a name, the column order and count given to PaginaDiProva::crea, the
// left and top margins in millimetres, and the resolution handed to the surface.
struct CasoPagina
{
    const char *nome;
    OrdinePagina ordine;
    int pieni;
    double margineSinistroMm;
    double margineAltoMm;
    int dpi;
};

using PaginaInPdf = ::testing::TestWithParam<CasoPagina>;

// 1440 twips per inch and 25.4 mm per inch, so 6 mm gives 6 / 25.4 * 1440 ≈ 340.2 twips, and 15 mm
// gives ≈ 850.4.
double twipsDaMm(double mm)
{
    return mm / 25.4 * 1440;
}

} // namespace

TEST_P(PaginaInPdf, TuttoAlSuoPostoNellAreaStampabile)
{
    // Every check below reads the PDF back, so without the tools the test is skipped rather than
    // failed.
    if (!StrumentiPdf::disponibili())
        GTEST_SKIP() << "la pagina si rilegge con poppler, che qui non si avvia";
    const auto &caso = GetParam();
    // The right and bottom margins stay at 5 mm; only the left and top ones vary, because they are
    // the offsets the page check is given.
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(caso.margineSinistroMm, caso.margineAltoMm, 5, 5),
                             QPageLayout::Millimeter);
    QByteArray consegnato;
    // The callback keeps the delivered PDF and accepts it. The non-empty check right after corpo
    // shows that the delivery happens inside these two drawing calls.
    SuperficieStampaQt superficie(layout, caso.dpi, QStringLiteral("prova"),
                                  [&consegnato](const QByteArray &pdf) {
                                      consegnato = pdf;
                                      return true;
                                  });
    const ContenutoPagina pagina = PaginaDiProva::crea(caso.ordine, caso.pieni);
    ASSERT_TRUE(PaginaScheda::intestazione(superficie, pagina.istruzione));
    ASSERT_TRUE(PaginaScheda::corpo(superficie, pagina));
    ASSERT_FALSE(consegnato.isEmpty());

    const QString pdf = StrumentiPdf::salvaTemporaneo(consegnato);
    // The margins are passed in twips, the unit the page check compares in.
    verificaPaginaStampata(pdf, pagina, caso.pieni, twipsDaMm(caso.margineSinistroMm),
                           twipsDaMm(caso.margineAltoMm));
    // A page with only the left column carries 60 figures, and one with both columns carries 120.
    EXPECT_EQ(StrumentiPdf::figure(pdf), caso.ordine == OrdinePagina::SoloSinistra ? 60 : 120);
}

INSTANTIATE_TEST_SUITE_P(
    Pagine, PaginaInPdf,
    ::testing::Values(CasoPagina{"DisegnaSenzaMargini300", OrdinePagina::SoloSinistra, 7, 0, 0, 300},
                      CasoPagina{"AggiungiConMargini600", OrdinePagina::SinistraEDestra, 15, 6, 8, 600},
                      CasoPagina{"TogliConMargini150", OrdinePagina::SinistraEDestra, 3, 5, 15, 150}),
    righe::perNome);

// Letter paper is shorter than the A4 the page is designed for: the whole page is scaled down to
// the printable area instead of losing its last row of boxes.
TEST(PaginaSuCartaPiuPiccola, EntraTuttaInScala)
{
    if (!StrumentiPdf::disponibili())
        GTEST_SKIP() << "la pagina si rilegge con poppler, che qui non si avvia";
    const double margineMm = 6.35;
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                             QMarginsF(margineMm, margineMm, margineMm, margineMm), QPageLayout::Millimeter);
    // paintRect gives the printable area; in inches times 1440 that is twips. Letter paper is 8.5
    // × 11 in, and 6.35 mm is exactly 0.25 in, so the area is 8.0 × 10.5 in = 11520 × 15120 twips.
    const QSizeF area = letter.paintRect(QPageLayout::Inch).size() * 1440;
    namespace G = GeometriaPagina;
    // The drawing's extent in twips, from the page origin to the right edge of the second column
    // and down to the bottom of the last row.
    const QSizeF disegno(G::sinistri[1] + G::larghezza, G::fondo);
    ASSERT_LT(area.height(), disegno.height()) << "at full size the last row would be cut off";
    // The smaller of the two ratios scales both ways at once, so the page keeps its proportions
    // and fits in width and height; the assertion above guarantees f is below 1.
    const double f = std::min(area.width() / disegno.width(), area.height() / disegno.height());

    QByteArray consegnato;
    SuperficieStampaQt superficie(letter, 300, QStringLiteral("prova"), [&consegnato](const QByteArray &pdf) {
        consegnato = pdf;
        return true;
    });
    const ContenutoPagina pagina = PaginaDiProva::crea(OrdinePagina::SinistraEDestra, 15);
    ASSERT_TRUE(PaginaScheda::intestazione(superficie, pagina.istruzione));
    ASSERT_TRUE(PaginaScheda::corpo(superficie, pagina));
    const QString pdf = StrumentiPdf::salvaTemporaneo(consegnato);
    const QImage immagine = StrumentiPdf::pagina(pdf);
    ASSERT_FALSE(immagine.isNull());
    // 6.35 mm is 360 twips. Each sampled point is this margin plus a scaled position, both
    // measured from the sheet corner.
    const double m = twipsDaMm(margineMm);
    for (const double l : G::sinistri) {
        // Top of the first row and bottom of the last, where the scaled page puts them.
        const double x = l + G::larghezza / 2;
        EXPECT_TRUE(StrumentiPdf::scuro(immagine, m + x * f, m + G::alti[0] * f)) << x;
        EXPECT_TRUE(StrumentiPdf::scuro(immagine, m + x * f, m + G::fondo * f)) << x;
        // 60 twips below the scaled bottom the paper must be light, so the drawing ends where the
        // scale puts it.
        EXPECT_FALSE(StrumentiPdf::scuro(immagine, m + x * f, m + G::fondo * f + 60)) << x;
    }
    // Both columns are drawn, so the count matches the two-column case above.
    EXPECT_EQ(StrumentiPdf::figure(pdf), 120);
}

TEST(DocumentoInMemoria, IlRifiutoDellaStampanteEUnFallimento)
{
    // The callback always refuses, so the surface has to report that refusal when the document
    // ends.
    SuperficieStampaQt superficie(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}),
                                  300, QStringLiteral("prova"),
                                  [](const QByteArray &) { return false; });
    // Drawing succeeds; only the end of the document sees the printer's answer.
    ASSERT_TRUE(superficie.linea(0, 0, 100, 100));
    EXPECT_FALSE(superficie.fineDocumento());
}

TEST(DocumentoInMemoria, DopoLaFineNienteSiDisegnaEUnaSolaConsegna)
{
    int consegne = 0;
    SuperficieStampaQt superficie(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}),
                                  300, QStringLiteral("prova"), [&consegne](const QByteArray &) {
                                      ++consegne;
                                      return true;
                                  });
    // Ending an empty document still delivers it once. After that, drawing, text and a second end
    // are all refused, and the count shows no second delivery.
    ASSERT_TRUE(superficie.fineDocumento());
    EXPECT_FALSE(superficie.linea(0, 0, 100, 100));
    EXPECT_FALSE(superficie.stampaRiga(QStringLiteral("x")));
    EXPECT_FALSE(superficie.fineDocumento());
    EXPECT_EQ(consegne, 1);
}

TEST(DocumentoInMemoria, AnnullatoNonArrivaAllaStampante)
{
    int consegne = 0;
    SuperficieStampaQt superficie(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}),
                                  300, QStringLiteral("prova"), [&consegne](const QByteArray &) {
                                      ++consegne;
                                      return true;
                                  });
    ASSERT_TRUE(superficie.stampaRiga(QStringLiteral("x")));
    // annulla after drawing makes fineDocumento fail, and the callback is never called.
    superficie.annulla();
    EXPECT_FALSE(superficie.fineDocumento());
    EXPECT_EQ(consegne, 0);
}
