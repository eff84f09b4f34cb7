#include "support/DifferenzaImmagini.h"
#include "support/GeometriaPagina.h"
#include "support/CupsPrivato.h"
#include "support/LavoriNuovi.h"
#include "support/ProgrammaVero.h"
#include "support/SceltaFileFinta.h"
#include "support/ServerDiProva.h"
#include "support/StrumentiPdf.h"
#include "support/VerificaCornice.h"
#include "support/Schede.h"
#include "comune/Galleria.h"
#include "worksheets/CasellaFigura.h"
#include "worksheets/FrmStampante.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

// Real printing of the three worksheet kinds: the forms' own buttons and menu entry, the
// system's printers through a private CUPS server, and the page read back from the PDF that
// a cups-pdf queue wrote.
namespace {

using Schede::Tipo;
using Schede::testi;

[[maybe_unused]] const auto *registrato = ::testing::AddGlobalTestEnvironment(new ServerDiProva);

// How far a rendered cell may stray from its picture, as a mean difference per channel: the
// pictures go through the print pipeline's re-encoding and are resampled to 144 dpi.
constexpr double scartoAmmesso = 20;

// The picture as the paper shows it: at 144 dpi (one and a half pixels a logical pixel of the
// picture, whatever its own resolution), its transparent parts white.
QImage suCarta(const QImage &figura)
{
    QImage bianca(figura.size(), QImage::Format_RGB32);
    bianca.fill(Qt::white);
    QPainter p(&bianca);
    p.drawImage(QRect(QPoint(0, 0), figura.size()), figura, QRectF(figura.rect()));
    p.end();
    const QSizeF logica = figura.deviceIndependentSize();
    return bianca.scaled(qRound(logica.width() * 1.5), qRound(logica.height() * 1.5),
                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Mean difference per channel between the page and a picture with its corner at a cell's
// anchor, over the part of the cell the picture covers (the next cell's picture, drawn later,
// may cover the rest), leaving out the edge pixels where resampling blurs.
double scarto(const QImage &pagina, QPointF angoloTwips, const QImage &figura)
{
    const QImage attesa = suCarta(figura);
    const QPoint angolo(qRound(StrumentiPdf::pixel(angoloTwips.x())),
                        qRound(StrumentiPdf::pixel(angoloTwips.y())));
    const int larghezza = std::min(attesa.width(), 80);
    const int altezza = std::min(attesa.height(), 95);
    double somma = 0;
    int n = 0;
    for (int y = 1; y < altezza - 1; ++y) {
        for (int x = 1; x < larghezza - 1; ++x) {
            const QRgb a = attesa.pixel(x, y);
            const QRgb b = pagina.pixel(angolo + QPoint(x, y));
            somma += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                + std::abs(qBlue(a) - qBlue(b));
            n += 3;
        }
    }
    return somma / n;
}

class StampaVera : public ::testing::TestWithParam<Tipo>
{
protected:
    void SetUp() override
    {
        SENZA_SERVER_DI_PROVA_SALTA_O_FALLISCI();
        cups = serverDiProva();
        ASSERT_TRUE(cups->soloCode({"A", "B"}, QStringLiteral("A")));
        lavori.emplace(*cups, QStringList{"A", "B"});
        programma = std::make_unique<ProgrammaVero>();
        modulo.reset(Schede::apri(programma->contesto, programma->dialogo, GetParam()));
    }

    void premi(const QString &testo)
    { Schede::premi(modulo.get(), testo); }
    void completa()
    {
        for (int s = 2; s <= 4; ++s)
            premi(QString::fromUtf8(testi(GetParam()).pulsanteInsieme).arg(s));
    }

    // The PDF the queue wrote for the run's job, once it is there; the run showed no message.
    QString pdfDelLavoro() const
    {
        EXPECT_TRUE(programma->avvisi.messaggi.isEmpty())
            << programma->avvisi.messaggi.join(u'|').toStdString();
        return cups->attendiPdf(programma->stampanti.titoloLavoro());
    }

    // Jobs each queue finished since the test began.
    int nuovi(const char *coda) { return lavori->su(QString::fromLatin1(coda)); }

    // The gallery picture each cell should show as the model holds it, in the order the page
    // draws them: row by row, the left box then the right box; the draw kind's right boxes
    // hold nothing.
    struct Cella
    {
        QPointF angolo;
        int indice;    // ModelloScheda::nessunaFigura: nothing drawn, white paper
        QImage figura; // the gallery's sharpest copy, null for none
    };
    std::vector<Cella> celle() const
    {
        std::vector<Cella> risultato;
        for (int r = 0; r < 4; ++r) {
            for (bool destra : {false, true}) {
                for (int k = 0; k < 15; ++k) {
                    const QPointF angolo = GeometriaPagina::angoloCella(destra ? 1 : 0, r, k);
                    const int indice = modulo->modello().figura(
                        r + 1, destra ? ModelloScheda::Insieme::Secondo : ModelloScheda::Insieme::Primo, k);
                    risultato.push_back(
                        {angolo, indice, programma->contesto.galleria().perStampa(indice)});
                }
            }
        }
        return risultato;
    }

    CupsPrivato *cups = nullptr;
    std::optional<LavoriNuovi> lavori;
    std::unique_ptr<ProgrammaVero> programma;
    std::unique_ptr<ModuloScheda> modulo;
};

TEST_P(StampaVera, StampaPrintsThePicturesOfTheModelInTheirCells)
{
    completa();
    premi(QStringLiteral("STAMPA"));
    const QString pdf = pdfDelLavoro();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(nuovi("A"), 1);
    EXPECT_EQ(nuovi("B"), 0);

    VerificaCornice::intestazione(pdf, QString::fromUtf8(testi(GetParam()).istruzione));
    const QImage pagina = StrumentiPdf::pagina(pdf);
    VerificaCornice::riquadri(pagina);

    // One picture in the PDF for every cell the page paints. The opaque ones keep their own
    // pixel size, the sharpest copy's; pictures with transparent parts reach the queue already flattened onto the
    // paper at the printer's resolution, so only their number is known.
    const std::vector<Cella> attese = celle();
    std::map<std::pair<int, int>, int> opache;
    int dipinte = 0;
    for (const Cella &c : attese) {
        if (c.figura.isNull())
            continue;
        ++dipinte;
        if (!c.figura.hasAlphaChannel())
            ++opache[{c.figura.width(), c.figura.height()}];
    }
    EXPECT_EQ(dipinte, testi(GetParam()).figurePagina);
    const QList<QSize> trovate = StrumentiPdf::dimensioniFigure(pdf);
    EXPECT_EQ(trovate.size(), dipinte);
    for (const auto &[dimensione, quante] : opache)
        EXPECT_EQ(trovate.count(QSize(dimensione.first, dimensione.second)), quante)
            << dimensione.first << "x" << dimensione.second;

    // Each cell on paper looks like its own picture more than like any other picture of the
    // gallery; an empty cell is white paper.
    Contesto &contesto = programma->contesto;
    for (std::size_t i = 0; i < attese.size(); ++i) {
        const Cella &c = attese[i];
        const int attesa = c.indice == ModelloScheda::nessunaFigura ? Galleria::figuraVuota
                                                                    : c.indice;
        int migliore = -1;
        double minimo = 1e9;
        for (int g = Galleria::figuraVuota; g <= Galleria::ultimaFiguraElemento; ++g) {
            const double s = scarto(pagina, c.angolo, contesto.galleria().perStampa(g));
            if (s < minimo) {
                minimo = s;
                migliore = g;
            }
        }
        EXPECT_EQ(migliore, attesa) << "cella a " << c.angolo.x() << ", " << c.angolo.y();
        EXPECT_LT(scarto(pagina, c.angolo, contesto.galleria().perStampa(attesa)), scartoAmmesso)
            << "cella a " << c.angolo.x() << ", " << c.angolo.y();
    }
}

// Two renderings of a page compared over blocks of 20 by 20 pixels (two hundred twips a side).
DifferenzaImmagini::ABlocchi differenza(const QImage &a, const QImage &b)
{
    return DifferenzaImmagini::aBlocchi(a, b, 20);
}

TEST_P(StampaVera, TheSavedPdfIsThePrintedPage)
{
    completa();
    SceltaFileFinta scelta;
    programma->contesto.impostaSceltaFile(scelta);
    QTemporaryDir cartella;
    scelta.risposta = cartella.filePath(QStringLiteral("scheda.pdf"));

    premi(QStringLiteral("STAMPA"));
    const QString stampato = cups->attendiPdf(programma->stampanti.titoloLavoro());
    ASSERT_FALSE(stampato.isEmpty());
    ASSERT_TRUE(Schede::premiVoce(*modulo, QStringLiteral("Salva come PDF…")));
    EXPECT_TRUE(programma->avvisi.messaggi.isEmpty())
        << programma->avvisi.messaggi.join(u'|').toStdString();
    EXPECT_EQ(nuovi("A"), 1); // saving sends nothing to the printer

    // The same words, as text, in the same places (the pipeline's fonts report their boxes a
    // couple of points taller).
    const auto paroleStampate = StrumentiPdf::parole(stampato);
    const auto paroleSalvate = StrumentiPdf::parole(scelta.risposta);
    ASSERT_EQ(paroleSalvate.size(), paroleStampate.size());
    for (qsizetype i = 0; i < paroleSalvate.size(); ++i) {
        EXPECT_EQ(paroleSalvate[i].testo, paroleStampate[i].testo);
        EXPECT_NEAR(paroleSalvate[i].riquadro.left(), paroleStampate[i].riquadro.left(), 1);
        EXPECT_NEAR(paroleSalvate[i].riquadro.top(), paroleStampate[i].riquadro.top(), 3);
    }

    // Side by side the two pages differ only by the print pipeline's re-encoding: nowhere a
    // frame, a line or a picture that one has and the other lacks.
    const QImage paginaStampata = StrumentiPdf::pagina(stampato);
    const QImage paginaSalvata = StrumentiPdf::pagina(scelta.risposta);
    ASSERT_EQ(paginaSalvata.size(), paginaStampata.size());
    VerificaCornice::riquadri(paginaSalvata);
    const auto d = differenza(paginaSalvata, paginaStampata);
    // Measured: under 1 on average, up to 45 in a block along a transparent picture's edge
    // (flattened by the pipeline at another resolution); a picture missing in a block of its
    // own is 100 or more.
    EXPECT_LT(d.media, 1.5);
    EXPECT_LT(d.peggiorBlocco, 60.0);
}

TEST_P(StampaVera, TheMenuChoiceSendsTheNextPageToThatQueue)
{
    completa();
    ASSERT_TRUE(Schede::dialogoDalMenu(*modulo, programma->dialogo,
                                       [](FrmStampante &d) { Schede::scegli(d, 1); }));
    EXPECT_EQ(programma->contesto.stampanteCorrente(), QStringLiteral("B"));
    premi(QStringLiteral("STAMPA"));
    const QString pdf = pdfDelLavoro();
    VerificaCornice::intestazione(pdf, QString::fromUtf8(testi(GetParam()).istruzione));
    EXPECT_EQ(nuovi("B"), 1);
    EXPECT_EQ(nuovi("A"), 0);
}

TEST_P(StampaVera, AClassSetIsOneJobOfAllItsPages)
{
    ASSERT_TRUE(Schede::serieDalMenu(*modulo, 3, QStringLiteral("Stampa")));
    const QString pdf = pdfDelLavoro();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(nuovi("A"), 1);
    EXPECT_EQ(StrumentiPdf::pagine(pdf), 3);
    const QString testo = StrumentiPdf::testo(pdf);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(testo.count(QStringLiteral("Scheda %1 di 3").arg(i)), 1) << i;
}

INSTANTIATE_TEST_SUITE_P(Tipi, StampaVera,
                         ::testing::ValuesIn(Schede::tutti),
                         Schede::nomeCaso);

} // namespace
