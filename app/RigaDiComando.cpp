/*
 * Turns the program's arguments either into the options a run starts with, or into text to print
 * and an exit state. It registers the program's own options and Qt's standard ones with a
 * QCommandLineParser, then runs its checks in a fixed order: parse failure, help, version, stray
 * arguments, the sensor count and the interval. The first check that applies sets the message or
 * output, marks the line as not starting through `fine`, and returns. Only a line that passes
 * every check fills `m_opzioni`, and options that were not given keep their defaults.
 */
#include "app/RigaDiComando.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QRegularExpression>

namespace {

// These names are used both to declare the options and to query them with isSet and value, so each
// pair must stay the same.
const QString aiuto = QStringLiteral("help");
const QString versione = QStringLiteral("version");
const QString voce = QStringLiteral("voce");
const QString schermoIntero = QStringLiteral("schermo-intero");
const QString senzaCoppie = QStringLiteral("senza-coppie");
const QString scansione = QStringLiteral("scansione");
const QString intervallo = QStringLiteral("intervallo");
// Both bounds are inclusive: 0.5 and 10 are accepted.
constexpr double intervalloMinimo = 0.5;
constexpr double intervalloMassimo = 10;

// The options every Qt program takes (the platform, the style, the window's geometry...): Qt
// reads them itself, so they are accepted here without a word in the help.
QList<QCommandLineOption> opzioniDiQt()
{
    QList<QCommandLineOption> elenco;
    const QStringList conValore = {
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"), QStringLiteral("qwindowtitle"), QStringLiteral("session"),
        QStringLiteral("display"), QStringLiteral("geometry"), QStringLiteral("name"),
        QStringLiteral("title"), QStringLiteral("style"), QStringLiteral("stylesheet")};
    const QStringList senzaValore = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                     QStringLiteral("sync"), QStringLiteral("nograb"),
                                     QStringLiteral("dograb")};
    // Giving these a value name makes the parser take the next argument as their value, so in
    // "-platform xcb" the "xcb" is not left over as an unexpected positional argument.
    for (const QString &nome : conValore)
        elenco.append(QCommandLineOption(nome, QString(), QStringLiteral("valore")));
    for (const QString &nome : senzaValore)
        elenco.append(QCommandLineOption(nome));
    for (QCommandLineOption &opzione : elenco)
        opzione.setFlags(QCommandLineOption::HiddenFromHelp);
    return elenco;
}

// "-h", "--help": one letter takes one dash, a word two.
QString conTrattini(const QString &nome)
{
    // For example "h" becomes "-h" and "help" becomes "--help".
    return (nome.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nome;
}

QString testoAiuto(const QList<QCommandLineOption> &opzioni)
{
    QString testo = QStringLiteral("Uso: tandorino [opzioni]\n"
                                   "Insiemi equipotenti per la scuola primaria.\n\n"
                                   "Opzioni:\n");
    for (const QCommandLineOption &opzione : opzioni) {
        QStringList nomi;
        for (const QString &nome : opzione.names())
            nomi.append(conTrattini(nome));
        QString nome = nomi.join(QStringLiteral(", "));
        if (!opzione.valueName().isEmpty())
            nome += QLatin1Char(' ') + opzione.valueName();
        // A width of -20 left-aligns the names and pads them to 20 characters: "-h, --help" (10
        // characters) gets 10 spaces before its description. A longer name is not cut; it pushes
        // its description further right.
        testo += QStringLiteral("  %1%2\n").arg(nome, -20).arg(opzione.description());
    }
    return testo;
}

} // namespace

RigaDiComando::RigaDiComando(const QStringList &argomenti)
{
    const QList<QCommandLineOption> nostre = {
        QCommandLineOption({QStringLiteral("h"), aiuto}, QStringLiteral("Mostra queste righe ed esce.")),
        QCommandLineOption({QStringLiteral("v"), versione}, QStringLiteral("Mostra la versione ed esce.")),
        QCommandLineOption(voce, QStringLiteral("Parte con la lettura ad alta voce accesa.")),
        QCommandLineOption(schermoIntero,
                           QStringLiteral("Parte a schermo intero, per la lavagna interattiva.")),
        QCommandLineOption(senzaCoppie,
                           QStringLiteral("Dopo la verifica mostra solo l'esito, senza le coppie.")),
        QCommandLineOption(scansione,
                           QStringLiteral("Si gioca con N sensori (1 o 2) al posto del mouse."),
                           QStringLiteral("N")),
        QCommandLineOption(intervallo,
                           QStringLiteral("Secondi su ogni pulsante, con un sensore: da 0,5 a 10 (2)."),
                           QStringLiteral("S")),
    };
    QCommandLineParser lettore;
    // Qt's own options have one dash and a whole word ("-platform xcb").
    lettore.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    lettore.addOptions(nostre);
    lettore.addOptions(opzioniDiQt());

    // Callers fill `m_uscita` or `m_errore` first; this only records that the program must not
    // start and which state to exit with.
    const auto fine = [this](int stato) {
        m_avvia = false;
        m_stato = stato;
    };
    const auto sbagliata = [this, &fine](const QString &motivo) {
        m_errore = QStringLiteral("tandorino: %1; \"tandorino --help\" elenca le opzioni.\n").arg(motivo);
        fine(statoRigaSbagliata);
    };
    if (!lettore.parse(argomenti)) {
        // When several options are unknown, only the first one is reported.
        const QStringList sconosciute = lettore.unknownOptionNames();
        QString motivo;
        if (!sconosciute.isEmpty()) {
            motivo = QStringLiteral("opzione sconosciuta \"%1\"").arg(conTrattini(sconosciute.first()));
        } else {
            // A value missing after an option that takes one, or given to one that takes none:
            // Qt's English sentence quotes the option, which is all the user needs.
            static const QRegularExpression citata(QStringLiteral("'([^']*)'"));
            // If Qt's text quotes nothing, the name is empty. Any error that does not start with
            // "Missing" is reported as a value given to an option that takes none.
            const QString nome = citata.match(lettore.errorText()).captured(1);
            motivo = lettore.errorText().startsWith(QLatin1String("Missing"))
                ? QStringLiteral("all'opzione \"%1\" manca il valore").arg(nome)
                : QStringLiteral("l'opzione \"%1\" non prende valori").arg(nome);
        }
        sbagliata(motivo);
        return;
    }
    // Help comes before every later check, so "--help --scansione 3" prints the help and exits
    // with 0.
    if (lettore.isSet(aiuto)) {
        m_uscita = testoAiuto(nostre);
        fine(0);
        return;
    }
    if (lettore.isSet(versione)) {
        m_uscita = QStringLiteral("Tandorino " TANDORINO_VERSIONE "\n");
        fine(0);
        return;
    }
    // The program opens no files.
    if (!lettore.positionalArguments().isEmpty()) {
        sbagliata(QStringLiteral("argomento inatteso \"%1\"").arg(lettore.positionalArguments().constFirst()));
        return;
    }
    const QString sensori = lettore.value(scansione);
    // Only the exact strings "1" and "2" pass; "01" or " 2" are rejected.
    if (lettore.isSet(scansione) && sensori != QLatin1String("1") && sensori != QLatin1String("2")) {
        sbagliata(QStringLiteral("l'opzione \"--scansione\" vuole 1 o 2 sensori, non \"%1\"").arg(sensori));
        return;
    }
    // Seconds as an Italian writes them, "1,5", or as a program does, "1.5".
    const QString scritto = lettore.value(intervallo);
    bool numero = false;
    // The replacement works on a copy, so an error message quotes what the user typed. When the
    // option is absent, `scritto` is empty and `numero` is false, but the isSet test below skips
    // the check.
    const double secondi = QString(scritto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numero);
    // For example "1,5" passes as 1.5, while "0,4" and "abc" fail.
    if (lettore.isSet(intervallo) && !(numero && secondi >= intervalloMinimo && secondi <= intervalloMassimo)) {
        sbagliata(QStringLiteral("l'opzione \"--intervallo\" vuole i secondi, da 0,5 a 10, non \"%1\"").arg(scritto));
        return;
    }
    if (lettore.isSet(scansione))
        m_opzioni.sensori = sensori.toInt();
    if (lettore.isSet(intervallo))
        m_opzioni.passo = std::chrono::milliseconds(qRound(secondi * 1000));
    m_opzioni.voce = lettore.isSet(voce);
    m_opzioni.schermoIntero = lettore.isSet(schermoIntero);
    // Pairs are shown unless "--senza-coppie" is given.
    m_opzioni.coppie = !lettore.isSet(senzaCoppie);
}
