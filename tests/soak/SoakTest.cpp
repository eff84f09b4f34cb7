// A seeded monkey soak over the whole program: random user events on every form, the program's
// invariants checked after each event. A failure prints its seed and the shortest event list
// found that repeats it.
//
// Environment (all optional):
//   TANDORINO_SOAK_SEMI      seeds, separated by blanks or commas (default: the fixed CI seed)
//   TANDORINO_SOAK_EVENTI    events per seed (default 10000)
//   TANDORINO_SOAK_SCELTI    play only these event numbers of the seed, e.g. "0-40,97,1200"
//   TANDORINO_SOAK_REALI     documents per run that go to a private CUPS cups-pdf queue (default 3)
//   TANDORINO_SOAK_RIDUZIONE seconds the reduction of a failure may take (default 300)
//   TANDORINO_SOAK_DESCRIVI  1: print every event as it was played
//   TANDORINO_SOAK_RIDUCI_CRASH  1: reduce a crashing run by playing candidates in child processes

#include "Eventi.h"
#include "Partita.h"
#include "Riduzione.h"
#include "support/CupsPrivato.h"
#include "support/LavoriNuovi.h"
#include "support/ServerDiProva.h"
#include "support/Righe.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <numeric>
#include <optional>
#include <set>
#include <unistd.h>

namespace {

using righe::PrintTo;

// A seed whose run reaches every part the checks below ask for; a new menu entry or control
// changes what a seed plays, so the seed may have to change with it.
constexpr std::uint64_t semeFisso = 42;
// Events generated per seed when TANDORINO_SOAK_EVENTI is unset. The coverage checks after a
// passing run only apply when none of the seed, event and chosen-event variables is set, so they
// always see this default count with the fixed seed.
constexpr int eventiPredefiniti = 10000;
constexpr int stampeRealiPredefinite = 3;
constexpr int riduzionePredefinitaSecondi = 300;
// Queue name shared by the private server registered below and by the job count compared after a
// run, so both refer to the same cups-pdf queue.
const QString codaPdf = QStringLiteral("PDF");

// A private CUPS server with a cups-pdf queue, unless no document is to go to CUPS (the child
// processes of a crash reduction run without one).
const bool senzaCups = qEnvironmentVariableIsSet("TANDORINO_SOAK_REALI")
    && qEnvironmentVariableIntValue("TANDORINO_SOAK_REALI") == 0;
// With TANDORINO_SOAK_REALI set to 0 no environment is registered, so gtest starts no private CUPS
// server. The pointer itself is never read; its initializer exists to run the registration before
// any test starts.
[[maybe_unused]] const auto *registrato
    = senzaCups ? nullptr : ::testing::AddGlobalTestEnvironment(new ServerDiProva({codaPdf}));

// ---- Lists of event numbers as text: "0-40,97,1200" ----

std::string comeTesto(const std::vector<int> &numeri)
{
    std::string s;
    // Each pass collects one run of consecutive ascending numbers: j moves on while the next
    // number is one more than the current. For example {0,1,2,3,7,9,10,42} gives "0-3,7,9-10,42",
    // as ListeSoak checks.
    for (std::size_t i = 0; i < numeri.size();) {
        std::size_t j = i;
        while (j + 1 < numeri.size() && numeri[j + 1] == numeri[j] + 1)
            ++j;
        if (!s.empty())
            s += ',';
        s += std::to_string(numeri[i]);
        if (j > i)
            s += '-' + std::to_string(numeri[j]);
        // Jumping past the whole run writes each number once and starts the next run right after
        // it.
        i = j + 1;
    }
    return s;
}

std::vector<int> daTesto(const QString &testo)
{
    std::vector<int> numeri;
    // Empty parts are skipped, so a trailing comma or ",," adds no numbers.
    for (const QString &parte : testo.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList estremi = parte.trimmed().split(QLatin1Char('-'));
        const int da = estremi.first().toInt();
        // A part with no '-' is a single number, and "9-10" gives 9 and 10. A range written high
        // to low, such as "5-3", adds nothing. A part that is not a number reads as 0, since
        // QString::toInt returns 0 on failure.
        const int a = estremi.size() > 1 ? estremi.at(1).toInt() : da;
        for (int n = da; n <= a; ++n)
            numeri.push_back(n);
    }
    return numeri;
}

std::vector<std::uint64_t> semi()
{
    const QString testo = qEnvironmentVariable("TANDORINO_SOAK_SEMI");
    std::vector<std::uint64_t> elenco;
    // Seeds may be separated by blanks, commas or both. A seed toULongLong cannot read becomes 0;
    // an empty or unset variable falls back to semeFisso.
    for (const QString &s : testo.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts))
        elenco.push_back(s.toULongLong());
    if (elenco.empty())
        elenco.push_back(semeFisso);
    return elenco;
}

int intero(const char *variabile, int predefinito)
{
    bool ok = false;
    // ok is false when the variable is unset or not an integer, and then the default is used. "0"
    // is valid, so TANDORINO_SOAK_RIDUZIONE=0 gives the reduction zero seconds.
    const int v = qEnvironmentVariableIntValue(variabile, &ok);
    return ok ? v : predefinito;
}

// ---- A crash cannot be reduced in the process that crashed: it tells what to run instead ----

volatile std::sig_atomic_t semeInCorso = 0;

void scrivi(const char *s)
{
    // Raw write(2) on stderr instead of streams, because this runs from a signal handler and write
    // is async-signal-safe under POSIX. Its result is deliberately ignored.
    [[maybe_unused]] const auto n = ::write(STDERR_FILENO, s, std::strlen(s));
}

void scriviNumero(long long n)
{
    // The digits are filled from the end of the buffer backwards, and the buffer has room for
    // every digit of a long long plus the terminator. For example, 305 puts '5', '0' and '3' at
    // indexes 22, 21 and 20, then prints from cifre+20.
    char cifre[24];
    int i = sizeof cifre - 1;
    cifre[i] = '\0';
    // The minus sign is written on its own first, then the magnitude's digits follow.
    if (n < 0) {
        scrivi("-");
        n = -n;
    }
    do {
        cifre[--i] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 && i > 0);
    scrivi(cifre + i);
}

void rapportoCrash()
{
    // -1 means no event is being played, so a crash outside a run reports nothing. The field is
    // set back to -1 at the end, so a later signal or sanitizer callback does not print the report
    // twice.
    if (eventoSoakInCorso < 0)
        return;
    scrivi("\nSOAK: il programma si e' fermato all'evento ");
    scriviNumero(eventoSoakInCorso);
    scrivi(" del seme ");
    scriviNumero(semeInCorso);
    scrivi(".\nPer ripeterlo:  TANDORINO_SOAK_SEMI=");
    scriviNumero(semeInCorso);
    scrivi(" TANDORINO_SOAK_EVENTI=");
    // The count to replay is the crashing event's number plus one, so that event is among those
    // generated: a crash at event 812 gives TANDORINO_SOAK_EVENTI=813.
    scriviNumero(eventoSoakInCorso + 1);
    scrivi(" scripts/soak.sh\nPer ridurlo:    TANDORINO_SOAK_RIDUCI_CRASH=1 TANDORINO_SOAK_SEMI=");
    scriviNumero(semeInCorso);
    scrivi(" TANDORINO_SOAK_EVENTI=");
    scriviNumero(eventoSoakInCorso + 1);
    scrivi(" scripts/soak.sh\n");
    eventoSoakInCorso = -1;
}

void segnale(int numero)
{
    rapportoCrash();
    // Restoring the default action and raising again lets the process still die of the same
    // signal. A parent such as fallisceInUnFiglio then sees an abnormal exit.
    std::signal(numero, SIG_DFL);
    std::raise(numero);
}

} // namespace

// Declared weak: the symbol is null when no sanitizer runtime is linked, which is why
// preparaRapportoCrash tests it before calling.
extern "C" void __sanitizer_set_death_callback(void (*)(void)) __attribute__((weak));

namespace {

QtMessageHandler gestoreQt = nullptr;

// The offscreen platform says, thousands of times a run, that it cannot raise a window.
void messaggioQt(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo)
{
    // Only messages starting with this text are dropped. Every other message goes to the
    // previously installed handler or, when there was none, is formatted to stderr.
    if (testo.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (gestoreQt)
        gestoreQt(tipo, contesto, testo);
    else
        std::cerr << qFormatLogMessage(tipo, contesto, testo).toStdString() << '\n';
}

void preparaRapportoCrash()
{
    // Installed once only. A second install would return messaggioQt itself as the previous
    // handler, and forwarding to it would recurse.
    if (!gestoreQt)
        gestoreQt = qInstallMessageHandler(messaggioQt);
    // Each of these fatal signals prints the repeat and reduce commands before the process dies.
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(s, segnale);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(rapportoCrash);
}

// Whether the candidate list still fails when played by a fresh copy of this test program.
bool fallisceInUnFiglio(std::uint64_t seme, int eventi, const std::vector<int> &scelti)
{
    // The child is a fresh copy of this same test executable, so a crash in a candidate cannot
    // take down the reducing process.
    QProcess figlio;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("TANDORINO_SOAK_SEMI"), QString::number(seme));
    ambiente.insert(QStringLiteral("TANDORINO_SOAK_EVENTI"), QString::number(eventi));
    ambiente.insert(QStringLiteral("TANDORINO_SOAK_SCELTI"), QString::fromStdString(comeTesto(scelti)));
    // Zero reduction time and zero real prints: the child reports without reducing further and
    // runs without a CUPS server (see senzaCups).
    ambiente.insert(QStringLiteral("TANDORINO_SOAK_RIDUZIONE"), QStringLiteral("0"));
    ambiente.insert(QStringLiteral("TANDORINO_SOAK_REALI"), QStringLiteral("0"));
    // Removing these keeps the child from starting children of its own and from printing every
    // event.
    ambiente.remove(QStringLiteral("TANDORINO_SOAK_RIDUCI_CRASH"));
    ambiente.remove(QStringLiteral("TANDORINO_SOAK_DESCRIVI"));
    figlio.setProcessEnvironment(ambiente);
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    // Output is thrown away; only how the child ends matters.
    figlio.setStandardOutputFile(QProcess::nullDevice());
    figlio.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=Soak.SemeFisso")});
    figlio.waitForFinished(-1);
    // An abnormal exit (a crash) or a nonzero exit code (a failed gtest) both count as the
    // candidate still failing.
    return figlio.exitStatus() != QProcess::NormalExit || figlio.exitCode() != 0;
}

void stampaConti(std::uint64_t seme, const EsitoPartita &esito, double secondi)
{
    const auto &c = esito.conti;
    std::cout << "soak seme " << seme << ": " << c.eventi << " eventi in " << secondi << " s; "
              << c.esercizi << " esercizi, " << c.verdettiEsatti << " esatte, " << c.verdettiErrati
              << " errate, " << c.interventi << " interventi; " << c.schedeAperte << " schede aperte, "
              << c.insiemiSchede << " insiemi generati, " << c.stampe << " stampe (" << c.stampeReali
              << " su CUPS, " << c.stampeRealiRiuscite << " riuscite), " << c.stampeRifiutate
              << " rifiutate; " << c.dialoghiStampante << " dialoghi stampante, " << c.sceltaStampante
              << " scelte; " << c.dialoghiAutore << " dialoghi autore; " << c.fineProgramma
              << " fini del programma; " << c.ridimensionamenti << " ridimensionamenti; "
              << c.ripetizioniTasto << " ripetizioni di tasti\n";
}

// Plays the run of one seed; on a failure reduces it and reports how to repeat it.
void soak(std::uint64_t seme)
{
    const int quanti = intero("TANDORINO_SOAK_EVENTI", eventiPredefiniti);
    const std::vector<Evento> eventi = generaEventi(seme, static_cast<std::size_t>(quanti));
    std::vector<int> scelti;
    if (qEnvironmentVariableIsSet("TANDORINO_SOAK_SCELTI"))
        scelti = daTesto(qEnvironmentVariable("TANDORINO_SOAK_SCELTI"));
    else {
        scelti.resize(eventi.size());
        std::iota(scelti.begin(), scelti.end(), 0);
    }
    // Numbers outside 0..quanti-1 are dropped, so a TANDORINO_SOAK_SCELTI list written for a
    // longer run cannot index past the generated events.
    scelti.erase(std::remove_if(scelti.begin(), scelti.end(), [quanti](int n) { return n < 0 || n >= quanti; }),
                 scelti.end());
    const auto tempoRiduzione = std::chrono::seconds(intero("TANDORINO_SOAK_RIDUZIONE", riduzionePredefinitaSecondi));

    // In crash-reduction mode this process plays nothing itself: every candidate, including the
    // full list checked first, runs in a child.
    if (qEnvironmentVariableIntValue("TANDORINO_SOAK_RIDUCI_CRASH") == 1) {
        ASSERT_TRUE(fallisceInUnFiglio(seme, quanti, scelti)) << "il seme " << seme << " non fallisce";
        const std::vector<int> minimi = riduci(
            scelti, [&](const std::vector<int> &prova) { return fallisceInUnFiglio(seme, quanti, prova); },
            tempoRiduzione);
        ADD_FAILURE() << "seme " << seme << ": " << minimi.size() << " eventi ripetono il guasto.\n"
                      << "Per vederli:  TANDORINO_SOAK_DESCRIVI=1 TANDORINO_SOAK_SEMI=" << seme
                      << " TANDORINO_SOAK_EVENTI=" << quanti << " TANDORINO_SOAK_SCELTI=" << comeTesto(minimi)
                      << " scripts/soak.sh";
        return;
    }

    CupsPrivato *cups = serverDiProva();
    OpzioniPartita opzioni;
    opzioni.seme = seme;
    opzioni.cups = cups;
    // Real prints are allowed only when the private server is running; otherwise the limit is 0
    // whatever the variable says.
    opzioni.stampeRealiMassime = cups && cups->avviato()
        ? intero("TANDORINO_SOAK_REALI", stampeRealiPredefinite)
        : 0;
    opzioni.descrivi = qEnvironmentVariableIntValue("TANDORINO_SOAK_DESCRIVI") == 1;
    semeInCorso = static_cast<std::sig_atomic_t>(seme);

    // Made before the run, so what it reports for the queue afterwards can be compared with the
    // run's successful real prints.
    std::optional<LavoriNuovi> lavori;
    if (cups && cups->avviato())
        lavori.emplace(*cups, QStringList{codaPdf});
    const auto inizio = std::chrono::steady_clock::now();
    const EsitoPartita esito = giocaPartita(eventi, scelti, opzioni);
    const double secondi
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    for (const std::string &riga : esito.descrizioni)
        std::cout << riga << '\n';
    stampaConti(seme, esito, secondi);

    if (!esito.fallita) {
        // The fixed run must reach every part of the program, or it proves little.
        if (!qEnvironmentVariableIsSet("TANDORINO_SOAK_SEMI") && !qEnvironmentVariableIsSet("TANDORINO_SOAK_EVENTI")
            && !qEnvironmentVariableIsSet("TANDORINO_SOAK_SCELTI")) {
            const auto &c = esito.conti;
            EXPECT_GT(c.esercizi, 0);
            EXPECT_GT(c.verdettiEsatti, 0);
            EXPECT_GT(c.verdettiErrati, 0);
            EXPECT_GT(c.interventi, 0);
            EXPECT_GT(c.schedeAperte, 0);
            EXPECT_GT(c.stampe, 0);
            EXPECT_GT(c.stampeRifiutate, 0);
            EXPECT_GT(c.dialoghiStampante, 0);
            EXPECT_GT(c.sceltaStampante, 0);
            EXPECT_GT(c.dialoghiAutore, 0);
            EXPECT_GT(c.fineProgramma, 0);
        }
        // Every page CUPS took was printed by the cups-pdf queue.
        if (lavori && esito.conti.stampeRealiRiuscite > 0) {
            EXPECT_EQ(lavori->su(codaPdf), esito.conti.stampeRealiRiuscite);
        }
        return;
    }

    // Only the events up to the failure matter.
    std::vector<int> fino;
    // Chosen events up to and including the failed one. For example, scelti 0..9999 failing at
    // event 812 gives fino = 0..812.
    for (int n : scelti) {
        fino.push_back(n);
        if (n == esito.eventoFallito)
            break;
    }
    OpzioniPartita veloci = opzioni;
    veloci.descrivi = false;
    // Real prints make every try slow: left out unless the failure needs them.
    veloci.stampeRealiMassime = 0;
    // One try without real prints. If that try does not fail, the original limit is restored for
    // every later try.
    if (!giocaPartita(eventi, fino, veloci).fallita)
        veloci.stampeRealiMassime = opzioni.stampeRealiMassime;
    int prove = 0;
    const std::vector<int> minimi = riduci(
        fino,
        [&](const std::vector<int> &prova) {
            ++prove;
            const EsitoPartita e = giocaPartita(eventi, prova, veloci);
            // A candidate counts only if it fails with the same reason, so the reduction cannot
            // slide onto a different failure.
            return e.fallita && e.motivo == esito.motivo;
        },
        tempoRiduzione);
    OpzioniPartita descritte = veloci;
    descritte.descrivi = true;
    // The minimal list is played once more, with descriptions, only to print what each event did.
    const EsitoPartita ultimo = giocaPartita(eventi, minimi, descritte);

    std::ostringstream rapporto;
    rapporto << "soak fallito, seme " << seme << ", evento " << esito.eventoFallito << ": " << esito.motivo
             << "\nLista piu' corta trovata (" << minimi.size() << " eventi, da " << fino.size() << ", "
             << prove << " prove):\n";
    for (const std::string &riga : ultimo.descrizioni)
        rapporto << "  " << riga << '\n';
    rapporto << "Per ripeterla: TANDORINO_SOAK_SEMI=" << seme << " TANDORINO_SOAK_EVENTI=" << quanti
             << " TANDORINO_SOAK_SCELTI=" << comeTesto(minimi) << " scripts/soak.sh\n"
             << "Per ripetere tutto: TANDORINO_SOAK_SEMI=" << seme << " TANDORINO_SOAK_EVENTI="
             << esito.eventoFallito + 1 << " scripts/soak.sh";
    ADD_FAILURE() << rapporto.str();
}

} // namespace

TEST(Soak, SemeFisso)
{
    // The crash report is prepared before any seed plays, so a crash in the first run is still
    // reported.
    preparaRapportoCrash();
    for (std::uint64_t seme : semi())
        soak(seme);
}

// ---- The event generator ----

TEST(EventiSoak, UnaCorsaPiuCortaEUnPrefisso)
{
    const std::vector<Evento> lunga = generaEventi(7, 500);
    const std::vector<Evento> corta = generaEventi(7, 120);
    // Generation must be stable by prefix: the first 120 events of seed 7 match the first 120 of a
    // 500-event run. Only then do TANDORINO_SOAK_EVENTI=n+1 and a reduced list replay the same
    // events.
    for (std::size_t i = 0; i < corta.size(); ++i) {
        EXPECT_EQ(corta[i].tipo, lunga[i].tipo) << i;
        EXPECT_EQ(corta[i].a, lunga[i].a) << i;
        EXPECT_EQ(corta[i].d, lunga[i].d) << i;
    }
}

TEST(EventiSoak, SemiDiversiDannoCorseDiverse)
{
    const std::vector<Evento> uno = generaEventi(1, 50);
    const std::vector<Evento> due = generaEventi(2, 50);
    int uguali = 0;
    // Counts positions where type and field a both match; fewer than 10 out of 50 shows the seed
    // changes the stream.
    for (std::size_t i = 0; i < uno.size(); ++i)
        uguali += uno[i].tipo == due[i].tipo && uno[i].a == due[i].a;
    EXPECT_LT(uguali, 10);
}

TEST(EventiSoak, OgniTipoDiEventoCompare)
{
    std::set<TipoEvento> visti;
    for (const Evento &e : generaEventi(semeFisso, eventiPredefiniti))
        visti.insert(e.tipo);
    // The fixed seed's default run must produce all 15 types that esegui dispatches on.
    EXPECT_EQ(visti.size(), 15u);
}

// ---- The reduction ----

namespace {

struct CasoRiduzione
{
    const char *nome;
    int lunghezza;
    std::function<bool(const std::vector<int> &)> fallisce;
    std::vector<int> atteso;
};

bool contieneInOrdine(const std::vector<int> &lista, const std::vector<int> &cercati)
{
    // Subsequence test: j advances only when the next wanted number appears. For example,
    // {3,5,4870} contains {3,4870} in order and gives true.
    std::size_t j = 0;
    for (int n : lista)
        if (j < cercati.size() && n == cercati[j])
            ++j;
    return j == cercati.size();
}

using RiduzioneSoak = ::testing::TestWithParam<CasoRiduzione>;

} // namespace

TEST_P(RiduzioneSoak, TrovaLaListaMinima)
{
    const CasoRiduzione &caso = GetParam();
    std::vector<int> tutti(static_cast<std::size_t>(caso.lunghezza));
    std::iota(tutti.begin(), tutti.end(), 0);
    // Precondition: the full list must fail, or there is nothing to reduce.
    ASSERT_TRUE(caso.fallisce(tutti));
    const std::vector<int> minimi = riduci(tutti, caso.fallisce, std::chrono::seconds(60));
    EXPECT_TRUE(caso.fallisce(minimi));
    // No single event of the result can go.
    for (std::size_t i = 0; i < minimi.size(); ++i) {
        // Removing any one event from the result must make it pass; otherwise the result still
        // holds a superfluous event.
        std::vector<int> senza = minimi;
        senza.erase(senza.begin() + static_cast<long>(i));
        EXPECT_FALSE(caso.fallisce(senza)) << "l'evento " << minimi[i] << " e' superfluo";
    }
    // An empty atteso accepts any result that passes the checks above, as in BastaLaLunghezza,
    // where any five events including 150 fail.
    if (!caso.atteso.empty()) {
        EXPECT_EQ(minimi, caso.atteso);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, RiduzioneSoak,
    ::testing::Values(
        CasoRiduzione{"UnSoloEvento", 1000, [](const auto &l) { return contieneInOrdine(l, {613}); }, {613}},
        CasoRiduzione{"DueEventiLontani", 5000,
                      [](const auto &l) { return contieneInOrdine(l, {3, 4870}); }, {3, 4870}},
        CasoRiduzione{"TreEventiVicini", 300,
                      [](const auto &l) { return contieneInOrdine(l, {100, 101, 102}); }, {100, 101, 102}},
        CasoRiduzione{"PrimoEUltimo", 64, [](const auto &l) { return contieneInOrdine(l, {0, 63}); }, {0, 63}},
        CasoRiduzione{"BastaLaLunghezza", 200,
                      [](const auto &l) { return l.size() >= 5 && contieneInOrdine(l, {150}); },
                      {}}),
    righe::perNome);

TEST(RiduzioneSoak, IlTempoScadutoRestituisceUnaListaCheFallisce)
{
    std::vector<int> tutti(400);
    std::iota(tutti.begin(), tutti.end(), 0);
    const auto fallisce = [](const std::vector<int> &l) { return contieneInOrdine(l, {10, 390}); };
    // With zero time the reduction may stop at once, but what it returns must still fail.
    const std::vector<int> minimi = riduci(tutti, fallisce, std::chrono::seconds(0));
    EXPECT_TRUE(fallisce(minimi));
}

TEST(ListeSoak, IntervalliAndataERitorno)
{
    const std::vector<int> lista = {0, 1, 2, 3, 7, 9, 10, 42};
    EXPECT_EQ(comeTesto(lista), "0-3,7,9-10,42");
    EXPECT_EQ(daTesto(QString::fromStdString(comeTesto(lista))), lista);
}
