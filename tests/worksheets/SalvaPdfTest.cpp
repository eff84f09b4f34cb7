#include "support/ContestoDiProva.h"
#include "support/Schede.h"
#include "support/StrumentiPdf.h"
#include "support/VerificaCornice.h"
#include "support/Ostacoli.h"
#include "platform/SuperficieStampaQt.h"
#include "support/Righe.h"
#include "worksheets/StampaInCorso.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>

// "Salva come PDF…" on the three worksheet forms, used from their menu bars: the file holds the
// page "STAMPA" prints, behind the same check; a failure says what and where and loses nothing.
namespace {

using Schede::Tipo;
using Schede::testi;
using TipoOp = SuperficieRegistrata::Tipo;

const QString voceSalva = QStringLiteral("Salva come PDF…");

// Everything the worksheet holds: which picture each cell shows, and the four flags.
std::vector<int> contenuto(const ModelloScheda &modello)
{
    std::vector<int> celle;
    for (int e = 1; e <= 4; ++e) {
        celle.push_back(modello.mostrato(e) ? 1 : 0);
        for (auto insieme : {ModelloScheda::Insieme::Primo, ModelloScheda::Insieme::Secondo})
            for (int k = 0; k < ModelloScheda::celle; ++k)
                celle.push_back(modello.figura(e, insieme, k));
    }
    return celle;
}

// A printed page as the test's printer recorded it, drawn again on the in-memory PDF of an A4
// printer that states no margins of its own; the PDF's path.
QString suCarta(const SuperficieRegistrata &registrata)
{
    QByteArray pdf;
    {
        SuperficieStampaQt carta(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF()),
                                 300, QStringLiteral("stampa"), [&pdf](const QByteArray &dati) {
                                     pdf = dati;
                                     return true;
                                 });
        for (const auto &op : registrata.operazioni()) {
            switch (op.tipo) {
            case TipoOp::Carattere:
                carta.impostaDimensioneCarattere(op.valore);
                break;
            case TipoOp::Posizione:
                carta.impostaPosizione(op.x1, op.y1);
                break;
            case TipoOp::Riga:
                carta.stampaRiga(op.testo);
                break;
            case TipoOp::Spessore:
                carta.impostaSpessoreLinea(static_cast<int>(op.valore));
                break;
            case TipoOp::Linea:
                carta.linea(op.x1, op.y1, op.x2, op.y2);
                break;
            case TipoOp::Immagine:
                carta.immagine(op.x1, op.y1, op.figura);
                break;
            case TipoOp::Pagina:
                carta.nuovaPagina();
                break;
            case TipoOp::Fine:
                carta.fineDocumento();
                break;
            }
        }
    }
    return StrumentiPdf::salvaTemporaneo(pdf);
}

class SalvaPdf : public ::testing::TestWithParam<Tipo>
{
protected:
    SalvaPdf()
        : modulo(Schede::apri(*prova, *prova.dialogo, GetParam()))
    {
    }
    void SetUp() override
    {
        if (!StrumentiPdf::disponibili())
            GTEST_SKIP() << "le pagine salvate si rileggono con poppler, che qui non si avvia";
    }

    QStringList fileNellaCartella() const
    {
        return QDir(cartella.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    ContestoDiProva prova{{QStringLiteral("A")}, QStringLiteral("A")};
    QTemporaryDir cartella;
    std::unique_ptr<ModuloScheda> modulo;
};

TEST_P(SalvaPdf, TheFileHoldsThePageStampaPrintsBehindTheSameCheck)
{
    const QString percorso = cartella.filePath(QStringLiteral("mia scheda.pdf"));
    prova.sceltaFile.risposta = percorso;

    // Only the first set is made: the same answer as "STAMPA", and no dialog.
    ASSERT_TRUE(Schede::premiVoce(*modulo, voceSalva));
    EXPECT_EQ(prova.avvisi.messaggi, QStringList{QString::fromUtf8(testi(GetParam()).messaggio)});
    EXPECT_TRUE(prova.sceltaFile.proposte.isEmpty());
    EXPECT_TRUE(fileNellaCartella().isEmpty());

    Schede::generaTutti(*modulo);
    const std::vector<int> prima = contenuto(modulo->modello());
    ASSERT_TRUE(Schede::premiVoce(*modulo, voceSalva));
    EXPECT_EQ(prova.avvisi.messaggi.size(), 1) << prova.avvisi.messaggi.join(u'|').toStdString();
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(prova.sceltaFile.proposte,
              QStringList{QDir(documenti).filePath(
                  QStringLiteral("scheda-%1-2026-12-09.pdf").arg(Schede::nome(GetParam())))});
    ASSERT_EQ(prova.sceltaFile.filtri.size(), 1);
    EXPECT_TRUE(prova.sceltaFile.filtri[0].contains(QStringLiteral("*.pdf")));
    EXPECT_EQ(fileNellaCartella(), QStringList{QStringLiteral("mia scheda.pdf")});
    EXPECT_EQ(contenuto(modulo->modello()), prima);
    EXPECT_TRUE(modulo->isVisible());

    // The heading as text, where the printer puts it.
    VerificaCornice::intestazione(percorso, QString::fromUtf8(testi(GetParam()).istruzione));

    // The page "STAMPA" prints now, on paper of the same size, looks the same to the pixel and
    // carries the same pictures at their own pixel size.
    Schede::premiStampa(*modulo);
    ASSERT_EQ(prova.stampanti.documenti.size(), 1u);
    const SuperficieRegistrata &stampata = *prova.stampanti.documenti[0].superficie;
    const QString carta = suCarta(stampata);
    const QImage salvata = StrumentiPdf::pagina(percorso);
    ASSERT_FALSE(salvata.isNull());
    EXPECT_EQ(salvata.size(), QSize(1190, 1684)); // A4 portrait (595 x 842 points) at 144 dpi
    EXPECT_TRUE(salvata == StrumentiPdf::pagina(carta));
    QList<QSize> figure;
    for (const auto &op : stampata.operazioni())
        if (op.tipo == TipoOp::Immagine && !op.figura.isNull())
            figure.append(op.figura.size());
    EXPECT_EQ(figure.size(), testi(GetParam()).figurePagina);
    EXPECT_EQ(StrumentiPdf::dimensioniFigure(percorso), figure);
}

TEST_P(SalvaPdf, AnExistingFileIsReplacedWhole)
{
    const QString percorso = cartella.filePath(QStringLiteral("scheda.pdf"));
    const QByteArray vecchio(4 * 1024 * 1024, 'x');
    {
        QFile file(percorso);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(vecchio), vecchio.size());
    }
    prova.sceltaFile.risposta = percorso;
    Schede::generaTutti(*modulo);
    ASSERT_TRUE(Schede::premiVoce(*modulo, voceSalva));

    EXPECT_TRUE(prova.avvisi.messaggi.isEmpty()) << prova.avvisi.messaggi.join(u'|').toStdString();
    EXPECT_EQ(fileNellaCartella(), QStringList{QStringLiteral("scheda.pdf")});
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray dati = file.readAll();
    EXPECT_LT(dati.size(), vecchio.size());
    EXPECT_TRUE(dati.startsWith("%PDF-"));
    EXPECT_FALSE(dati.contains("xxxxxxxx"));
    VerificaCornice::intestazione(percorso, QString::fromUtf8(testi(GetParam()).istruzione));
}

// The page is drawn and written on a worker, the form waiting as it does for a print.
TEST_P(SalvaPdf, TheSheetIsWrittenOnAWorkerBehindTheWaitWindow)
{
    prova.sceltaFile.risposta = cartella.filePath(QStringLiteral("scheda.pdf"));
    Schede::generaTutti(*modulo);
    ASSERT_TRUE(Schede::premiVoce(*modulo, voceSalva, false));
    ASSERT_TRUE(modulo->stampaInCorso());
    prova.sveglie.avanza(StampaInCorso::attesaPrimaDellaFinestra);
    ASSERT_NE(modulo->finestraStampaInCorso(), nullptr);
    EXPECT_EQ(modulo->finestraStampaInCorso()->findChild<QLabel *>()->text(),
              QStringLiteral("Salvataggio in corso…"));
    Schede::attendiStampa(modulo.get());
    EXPECT_TRUE(prova.avvisi.messaggi.isEmpty()) << prova.avvisi.messaggi.join(u'|').toStdString();
    EXPECT_EQ(fileNellaCartella(), QStringList{QStringLiteral("scheda.pdf")});
}

TEST_P(SalvaPdf, AClassSetIsOneFileOfMarkedPagesWithTheirTextAsText)
{
    const QString percorso = cartella.filePath(QStringLiteral("classe.pdf"));
    prova.sceltaFile.risposta = percorso;
    const std::vector<int> prima = contenuto(modulo->modello());

    ASSERT_TRUE(Schede::serieDalMenu(*modulo, 5, voceSalva));
    EXPECT_TRUE(prova.avvisi.messaggi.isEmpty()) << prova.avvisi.messaggi.join(u'|').toStdString();
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(prova.sceltaFile.proposte,
              QStringList{QDir(documenti).filePath(
                  QStringLiteral("schede-%1-classe-2026-12-09.pdf").arg(Schede::nome(GetParam())))});
    EXPECT_EQ(fileNellaCartella(), QStringList{QStringLiteral("classe.pdf")});
    EXPECT_EQ(contenuto(modulo->modello()), prima);

    EXPECT_EQ(StrumentiPdf::pagine(percorso), 5);
    const QString testo = StrumentiPdf::testo(percorso);
    EXPECT_EQ(testo.count(QString::fromUtf8(testi(GetParam()).istruzione)), 5) << testo.toStdString();
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(testo.count(QStringLiteral("Scheda %1 di 5").arg(i)), 1) << i;
}

INSTANTIATE_TEST_SUITE_P(Tipi, SalvaPdf, ::testing::ValuesIn(Schede::tutti), Schede::nomeCaso);

// A file that cannot be written, no file chosen at all, or a new account's first save.

// What stands in the way of the file.
enum class Ostacolo {
    Nessuno,
    // The folder exists but nobody may write in it (the test drops root's privileges for
    // the save when it runs as root, who could write anywhere).
    CartellaSolaLettura,
    // The file can be started but not finished: a limit on file size makes the writes fail
    // as a full disk does.
    DiscoPieno,
    // The file is there, and only to be read (written as an ordinary user, as above).
    FileSolaLettura,
    // A new account's first save, its home "casa" empty: the system's dialog takes the name
    // it proposes.
    AccountNuovo,
};

struct CasoSenzaFile
{
    const char *nome;
    // The answer of the dialog, under the test's folder unless absolute; empty: cancelled.
    const char *risposta;
    Ostacolo ostacolo;
    // The message, its %1 the folder or file named, under the test's folder unless absolute;
    // null: no message.
    const char *messaggio;
    const char *nominato;
    // A class set rather than one sheet.
    bool serie = false;
};

using righe::PrintTo;

const char *const cartellaNonScrivibile
    = "La scheda non è stata salvata: non si può scrivere nella cartella\n%1\n"
      "Scegli un'altra cartella.";
const char *const cartellaInesistente = "La scheda non è stata salvata: la cartella\n%1\nnon "
                                        "esiste.\nScegli un'altra cartella.";
const char *const schedeCartellaInesistente = "Le schede non sono state salvate: la cartella\n"
                                              "%1\nnon esiste.\nScegli un'altra cartella.";
const char *const fileAlPostoDiCartella = "La scheda non è stata salvata: al posto di una "
                                          "cartella c'è il file\n%1\nScegli un'altra cartella.";
const char *const fileSolaLettura = "La scheda non è stata salvata: il file\n%1\nè di sola "
                                    "lettura.\nScegli un altro nome o un'altra cartella.";
const char *const discoPieno = "La scheda non è stata salvata: il file\n%1\nnon si è potuto "
                               "scrivere per intero (forse il disco è pieno).\nLibera spazio o "
                               "scegli un'altra cartella.";

// Every file under a folder with its bytes.
std::map<QString, QByteArray> fotografia(const QString &cartella)
{
    std::map<QString, QByteArray> risultato;
    QDirIterator it(cartella, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString percorso = it.next();
        QFile file(percorso);
        risultato[percorso] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cartella>");
    }
    return risultato;
}

// Makes `casa` this process's home, empty and with its settings in it, as a new account's;
// `passi` then takes the name the system's save dialog proposes, once it is up.
void accountNuovo(const QString &casa, QTimer &passi)
{
    QDir().mkpath(casa);
    qputenv("HOME", QFile::encodeName(casa));
    qunsetenv("XDG_CONFIG_HOME");
    QObject::connect(&passi, &QTimer::timeout, &passi, [&passi] {
        if (auto *dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            passi.stop();
            QMetaObject::invokeMethod(dialogo, "accept", Qt::QueuedConnection);
        }
    });
    passi.start(20);
}

class SalvaPdfDove : public ::testing::TestWithParam<CasoSenzaFile>
{
protected:
    ~SalvaPdfDove() override
    {
        // Writable again, so the temporary folder goes away whoever runs the test.
        QFile::setPermissions(cartella.filePath(QStringLiteral("sola")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString sotto(const char *percorso) const
    {
        const QString p = QString::fromUtf8(percorso);
        return p.isEmpty() || QDir::isAbsolutePath(p) ? p : cartella.filePath(p);
    }

    ContestoDiProva prova{{QStringLiteral("A")}, QStringLiteral("A")};
    QTemporaryDir cartella;
};

TEST_P(SalvaPdfDove, SaysWhatAndWhereAndLeavesOnlyTheSavedFileAndTheWorksheetAsItWas)
{
    const CasoSenzaFile &caso = GetParam();
    if (caso.ostacolo != Ostacolo::Nessuno && !Ostacoli::disponibili())
        GTEST_SKIP() << "il sistema non sa porre questo ostacolo a un solo programma";
    std::unique_ptr<ModuloScheda> modulo(Schede::apri(*prova, *prova.dialogo, Tipo::Aggiungi));
    Schede::generaTutti(*modulo);
    const std::vector<int> prima = contenuto(modulo->modello());
    prova.sceltaFile.risposta = sotto(caso.risposta);
    const bool comeUtente = caso.ostacolo == Ostacolo::CartellaSolaLettura
        || caso.ostacolo == Ostacolo::FileSolaLettura;

    // A file where a path would need a folder.
    {
        QFile inMezzo(cartella.filePath(QStringLiteral("unfile")));
        ASSERT_TRUE(inMezzo.open(QIODevice::WriteOnly));
    }
    // A worksheet saved there before, which a failed save must leave as it was.
    const QByteArray vecchia("%PDF-1.4 la scheda di ieri");
    if (comeUtente || caso.ostacolo == Ostacolo::DiscoPieno) {
        QDir(cartella.path()).mkdir(QStringLiteral("sola"));
        QFile file(prova.sceltaFile.risposta);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(vecchia), vecchia.size());
    }
    if (comeUtente) {
        // For everyone alike: the ordinary user keeps root's group.
        const auto leggere = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto entrare = leggere | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        const auto scrivere = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        const bool file = caso.ostacolo == Ostacolo::FileSolaLettura;
        ASSERT_TRUE(QFile::setPermissions(cartella.path(), entrare | QFile::WriteOwner));
        ASSERT_TRUE(QFile::setPermissions(cartella.filePath(QStringLiteral("sola")),
                                          file ? entrare | scrivere : entrare));
        ASSERT_TRUE(!file || QFile::setPermissions(prova.sceltaFile.risposta, leggere));
    }
    QTimer risposta;
    if (caso.ostacolo == Ostacolo::AccountNuovo) {
        accountNuovo(cartella.filePath(QStringLiteral("casa")), risposta);
        prova.sceltaFile.dialogoVero = true;
    }
    const auto primaDelSalvataggio = fotografia(cartella.path());

    {
        std::optional<ComeUtenteComune> utente;
        std::optional<DiscoQuasiPieno> disco;
        if (comeUtente)
            utente.emplace();
        if (caso.ostacolo == Ostacolo::DiscoPieno)
            disco.emplace();
        ASSERT_TRUE(caso.serie ? Schede::serieDalMenu(*modulo, 2, voceSalva)
                               : Schede::premiVoce(*modulo, voceSalva));
    }

    EXPECT_EQ(prova.sceltaFile.proposte.size(), 1);
    const QStringList attesi = caso.messaggio
        ? QStringList{QString::fromUtf8(caso.messaggio).arg(QDir::toNativeSeparators(sotto(caso.nominato)))}
        : QStringList{};
    EXPECT_EQ(prova.avvisi.messaggi, attesi);
    // Not a byte more or less on disk: no half file, no leftover, the old file whole; or the
    // proposed file, in the folder made for it, and nothing else.
    auto dopo = fotografia(cartella.path());
    if (prova.sceltaFile.dialogoVero) {
        const QString salvato = prova.sceltaFile.proposte.value(0);
        EXPECT_TRUE(dopo[salvato].startsWith("%PDF-"));
        dopo.erase(salvato);
        dopo.erase(QFileInfo(salvato).absolutePath());
    }
    EXPECT_EQ(dopo, primaDelSalvataggio);
    if (caso.ostacolo == Ostacolo::Nessuno) {
        EXPECT_FALSE(QFile::exists(prova.sceltaFile.risposta));
    }
    EXPECT_EQ(contenuto(modulo->modello()), prima);
    EXPECT_TRUE(modulo->isVisible());

    // The worksheet is still there to be printed.
    Schede::premiStampa(*modulo);
    EXPECT_EQ(prova.stampanti.documenti.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, SalvaPdfDove,
    ::testing::Values(
        CasoSenzaFile{"cartellaSolaLettura", "sola/scheda.pdf", Ostacolo::CartellaSolaLettura,
                      cartellaNonScrivibile, "sola"},
        CasoSenzaFile{"fileSolaLettura", "sola/scheda.pdf", Ostacolo::FileSolaLettura,
                      fileSolaLettura, "sola/scheda.pdf"},
        CasoSenzaFile{"discoPieno", "sola/scheda.pdf", Ostacolo::DiscoPieno, discoPieno,
                      "sola/scheda.pdf"},
        CasoSenzaFile{"cartellaInesistente", "manca/scheda.pdf", Ostacolo::Nessuno,
                      cartellaInesistente, "manca"},
        CasoSenzaFile{"schedePerLaClasseInCartellaInesistente", "manca/classe.pdf",
                      Ostacolo::Nessuno, schedeCartellaInesistente, "manca", true},
        CasoSenzaFile{"sottoUnFileNonUnaCartella", "unfile/scheda.pdf", Ostacolo::Nessuno,
                      fileAlPostoDiCartella, "unfile"},
        CasoSenzaFile{"dialogoAnnullato", "", Ostacolo::Nessuno, nullptr, nullptr},
        CasoSenzaFile{"accountNuovo", "", Ostacolo::AccountNuovo, nullptr, nullptr}),
    righe::perNome);

} // namespace
