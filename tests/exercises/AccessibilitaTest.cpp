/*
 * Tests what assistive technology gets from the exercise form, read through Qt's accessibility
 * interfaces. Each test builds the form with BancoOperativo (queue exercises, open, click), then
 * checks roles, names and states: the picture and set names before and after a press, the verdict
 * announcement, the visible focus on the intervention panel and the words of the panel buttons.
 * Events are caught only while a RegistroEventi is alive, in the file-wide vector eventi. The
 * register must be created after the form is opened and before the presses whose events it checks.
 */
#include "BancoOperativo.h"
#include "exercises/TipoEsercizio.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QImage>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <vector>

// What assistive technology receives from the exercise form, read through Qt's accessibility
// interfaces as a screen reader's bridge reads them.
namespace {

using TipoEsercizio::InsiemeVuoto;
using TipoEsercizio::Prevalente;
using TipoEsercizio::Suvvalente;

// Indices into the form's Option1 row, whose buttons NomiPannelli names Aggiungi, Togli, Verifica,
// Avanti and Esci in that order.
constexpr int aggiungi = 0, togli = 1, verifica = 2;
// Index into the Option3 pair, where 0 is "Sì" and 1 is "No".
constexpr int no = 1;

// Goes through Qt's accessibility factory, so the test sees the same interface a platform bridge
// would query.
QAccessibleInterface *interfaccia(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

QString nome(QObject *o)
{
    return interfaccia(o)->text(QAccessible::Name);
}

// ---- Pictures and sets ----

struct CasoInsiemi
{
    // Also the gtest name of the case, through the lambda at the end of the instantiation.
    const char *caso;
    TipoEsercizio tipo;
    int figura;
    // Slots of the first set that hold the picture; the first of them is the picture checked for
    // role and name.
    std::vector<int> caselle;
    // Passed on as the exercise's third argument; in every case it equals the count the second
    // set's name reports (0 "nessun elemento", 1 "coppia", 4 "imbuti").
    int m;
    // The single picture's name, in the singular even when the set's name is plural ("gatto"
    // against "5 gatti").
    const char *soggetto;
    const char *primo;
    const char *secondo;
    // The second set after one press of "AGGIUNGI (+)".
    const char *secondoDopoAggiungi;
};

using NomiInsiemi = ::testing::TestWithParam<CasoInsiemi>;

// Example LargerSecondSet: first set of 2 "imbuti", second of 4; one AGGIUNGI makes it "5 imbuti",
// and Image2(5) is the picture just added.
TEST_P(NomiInsiemi, PicturesAndFramesAreNamedByWhatTheyShow)
{
    const CasoInsiemi &c = GetParam();
    BancoOperativo b(c.tipo);
    b.accodaEsercizio(c.figura, c.caselle, c.m);
    VistaOperativo &f = b.apri();

    QAccessibleInterface *figura = interfaccia(f.Image1(c.caselle.front()));
    EXPECT_EQ(figura->role(), QAccessible::Graphic);
    EXPECT_EQ(figura->text(QAccessible::Name), QString::fromUtf8(c.soggetto));
    for (RiquadroInsieme *r : {f.FraSfondoS(), f.FraSfondoD()})
        EXPECT_EQ(interfaccia(r)->role(), QAccessible::Grouping) << r->objectName().toStdString();
    EXPECT_EQ(nome(f.FraSfondoS()), QString::fromUtf8(c.primo));
    EXPECT_EQ(nome(f.FraSfondoD()), QString::fromUtf8(c.secondo));

    b.clic(f.Option1(aggiungi));
    EXPECT_EQ(nome(f.FraSfondoD()), QString::fromUtf8(c.secondoDopoAggiungi));
    // After the press ElementiD counts the second set's pictures, and slots are numbered from 1,
    // so Image2(ultima) is the last filled slot and ultima + 1 the first empty one.
    const int ultima = b.stato.ElementiD;
    EXPECT_EQ(nome(f.Image2(ultima)), QString::fromUtf8(c.soggetto));
    if (c.tipo == InsiemeVuoto) { // the empty slots show, and are heard as empty
        EXPECT_EQ(nome(f.Image2(ultima + 1)), QStringLiteral("casella vuota"));
    }
}

// The cases cover zero ("nessun elemento"), one and several, and a subject counted in
// "coppia"/"coppie".
INSTANTIATE_TEST_SUITE_P(
    Accessibilita, NomiInsiemi,
    ::testing::Values(
        CasoInsiemi{"EmptySecondSet", InsiemeVuoto, 12, {3, 4, 7, 9, 15}, 0, "gatto",
                    "Primo insieme: 5 gatti", "Secondo insieme: nessun elemento",
                    "Secondo insieme: 1 gatto"},
        CasoInsiemi{"SmallerSecondSet", Suvvalente, 11, {2, 6, 8}, 1, "ciliegie",
                    "Primo insieme: 3 coppie di ciliegie", "Secondo insieme: 1 coppia di ciliegie",
                    "Secondo insieme: 2 coppie di ciliegie"},
        CasoInsiemi{"OneElementFirstSet", InsiemeVuoto, 4, {5}, 0, "barca a vela",
                    "Primo insieme: 1 barca a vela", "Secondo insieme: nessun elemento",
                    "Secondo insieme: 1 barca a vela"},
        CasoInsiemi{"LargerSecondSet", Prevalente, 1, {1, 2}, 4, "imbuto", "Primo insieme: 2 imbuti",
                    "Secondo insieme: 4 imbuti", "Secondo insieme: 5 imbuti"}),
    [](const auto &info) { return std::string(info.param.caso); });

// ---- The verdict and the results ----

struct Evento
{
    // Compared by address only, to pick out one widget's events.
    QObject *oggetto;
    QAccessible::Event tipo;
    // Read when the event arrives, so a later change of the widget's text does not alter what was
    // announced.
    QString nome;
};
// Global because QAccessible::installUpdateHandler takes a plain function pointer, which cannot
// carry a capture.
std::vector<Evento> eventi;

// An event may come without an interface; its name is then left empty.
void registraEvento(QAccessibleEvent *e)
{
    QAccessibleInterface *i = e->accessibleInterface();
    eventi.push_back({e->object(), e->type(), i ? i->text(QAccessible::Name) : QString()});
}

// Catches what the form sends to the platform's bridge while the test runs. Qt passes events on
// only while accessibility is active, which a screen reader's arrival does on a desktop.
struct RegistroEventi
{
    // Clearing first keeps events of an earlier test out of this one's counts.
    RegistroEventi()
    {
        eventi.clear();
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(registraEvento);
    }
    // Undoes the constructor's two steps in reverse order, so later tests run with no handler and
    // accessibility off.
    ~RegistroEventi()
    {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }

    // Keeps the order of arrival, so front() is the first such event and back() the latest.
    static std::vector<Evento> di(QObject *o, QAccessible::Event tipo)
    {
        std::vector<Evento> trovati;
        for (const Evento &e : eventi)
            if (e.oggetto == o && e.tipo == tipo)
                trovati.push_back(e);
        return trovati;
    }
};

struct CasoEsito
{
    const char *caso;
    bool esatta;
    // What the label shows, its letters spaced out.
    const char *didascalia;
    // The word a screen reader must say instead of the spaced letters.
    const char *detto;
    const char *valore; // the results value the verdict counts, by its heading
};

using AnnuncioEsito = ::testing::TestWithParam<CasoEsito>;

// Exercise 7 with two slots starts with an empty second set: two presses of AGGIUNGI make it
// right, a third makes it wrong.
TEST_P(AnnuncioEsito, TheVerdictIsAnnouncedByItsWordAndCountedByHeading)
{
    const CasoEsito &c = GetParam();
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(7, {1, 2});
    VistaOperativo &f = b.apri();
    QLabel *esito = f.LblEsito();
    EXPECT_EQ(interfaccia(esito)->role(), QAccessible::Notification);
    EXPECT_TRUE(interfaccia(esito)->state().invisible);
    EXPECT_EQ(nome(f.LblOperazione()), QStringLiteral("Esercizio: 1"));
    EXPECT_EQ(nome(f.lblRisEsatte()), QStringLiteral("Risposte esatte"));

    RegistroEventi registro;
    b.clic(f.Option1(aggiungi));
    b.clic(f.Option1(aggiungi));
    if (!c.esatta)
        b.clic(f.Option1(aggiungi));
    // Before the verdict the label must not have been announced at all.
    EXPECT_TRUE(registro.di(esito, QAccessible::ObjectShow).empty());
    b.clic(f.Option1(verifica));

    EXPECT_EQ(esito->text(), QString::fromUtf8(c.didascalia));
    EXPECT_EQ(nome(esito), QString::fromUtf8(c.detto));
    EXPECT_FALSE(interfaccia(esito)->state().invisible);
    const std::vector<Evento> comparse = registro.di(esito, QAccessible::ObjectShow);
    // Exactly one announcement per verdict, carrying the plain word.
    ASSERT_EQ(comparse.size(), 1u);
    EXPECT_EQ(comparse.front().nome, QString::fromUtf8(c.detto));
    QLabel *contato = c.esatta ? f.lblRisEsatte() : f.lblRisErrate();
    EXPECT_EQ(nome(contato), QString::fromUtf8(c.valore));
    // The seconds depend on the clock, so only the heading before ':' and the unit at the end are
    // checked.
    EXPECT_EQ(nome(f.LblTempoTotale()).section(QLatin1Char(':'), 0, 0), QStringLiteral("Tempo totale"));
    EXPECT_TRUE(nome(f.LblTempoTotale()).endsWith(QStringLiteral(" secondi")));
}

INSTANTIATE_TEST_SUITE_P(Accessibilita, AnnuncioEsito,
                         ::testing::Values(CasoEsito{"Right", true, "E s a t t o", "Esatto",
                                                     "Risposte esatte: 1"},
                                           CasoEsito{"Wrong", false, "E r r a t o", "Errato",
                                                     "Risposte errate: 1"}),
                         [](const auto &info) { return std::string(info.param.caso); });

// After "No" the verdict leaves the tree with one hide event; the next verdict must announce
// itself again, making two show events in all.
TEST(AnnuncioEsito, AClearedVerdictLeavesTheTreeAndComesBackAnnouncedAgain)
{
    BancoOperativo b(Prevalente);
    b.accodaEsercizio(3, {1, 2, 3}, 5);
    VistaOperativo &f = b.apri();
    QLabel *esito = f.LblEsito();
    RegistroEventi registro;
    b.clic(f.Option1(togli));
    b.clic(f.Option1(verifica));
    ASSERT_EQ(nome(esito), QStringLiteral("Errato"));
    b.clic(f.Option3(no));
    EXPECT_TRUE(esito->text().isEmpty());
    EXPECT_TRUE(interfaccia(esito)->state().invisible);
    EXPECT_EQ(registro.di(esito, QAccessible::ObjectHide).size(), 1u);
    b.clic(f.Option1(togli));
    b.clic(f.Option1(verifica));
    const std::vector<Evento> comparse = registro.di(esito, QAccessible::ObjectShow);
    ASSERT_EQ(comparse.size(), 2u);
    EXPECT_EQ(comparse.back().nome, QStringLiteral("Errato"));
}

// ---- The panels and the focus ----

TEST(FuocoVisibile, TheInterventionOkShowsTheFocusAndOnlyThen)
{
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(9, {1, 2});
    VistaOperativo &f = b.apri();
    // Each round gives a wrong verdict and refuses help; the third refusal brings the intervention
    // panel with OK focused.
    for (int rifiuto = 0; rifiuto < 3; ++rifiuto) {
        b.clic(f.Option1(aggiungi));
        b.clic(f.Option1(verifica));
        b.clic(f.Option3(no));
    }
    QPushButton *ok = f.optOK();
    ASSERT_TRUE(ok->hasFocus());
    EXPECT_EQ(nome(f.fraIntervento()), QStringLiteral("Intervento"));
    EXPECT_EQ(interfaccia(f.fraIntervento())->role(), QAccessible::Grouping);
    EXPECT_EQ(interfaccia(ok)->role(), QAccessible::Button);
    EXPECT_TRUE(interfaccia(ok)->state().focused);

    // The two grabs must differ, so the keyboard focus shows on screen and not only to the
    // accessibility tree.
    const QImage conFuoco = ok->grab().toImage();
    ok->clearFocus();
    ASSERT_FALSE(ok->hasFocus());
    const QImage senzaFuoco = ok->grab().toImage();
    ASSERT_EQ(conFuoco.size(), senzaFuoco.size());
    EXPECT_NE(conFuoco, senzaFuoco);
}

TEST(NomiPannelli, EveryButtonOfThePanelsIsHeardByItsWord)
{
    BancoOperativo b(InsiemeVuoto);
    b.accodaEsercizio(2, {1});
    VistaOperativo &f = b.apri();
    const std::vector<std::pair<QWidget *, const char *>> attesi = {
        {f.fraTastierino(), "Tastierino"}, {f.fraAiuto(), "Aiuto"},
        {f.Option1(0), "Aggiungi"},        {f.Option1(1), "Togli"},
        {f.Option1(2), "Verifica"},        {f.Option1(3), "Avanti"},
        {f.Option1(4), "Esci"},            {f.Option3(0), "Sì"},
        {f.Option3(1), "No"},              {f.optOK(), "OK"},
        {f.frmElaborazione(), "Risultati"}};
    // Frames are checked by name only; push buttons must also have the Button role and a non-empty
    // description.
    for (const auto &[controllo, detto] : attesi) {
        EXPECT_EQ(nome(controllo), QString::fromUtf8(detto)) << detto;
        if (qobject_cast<QPushButton *>(controllo)) {
            EXPECT_EQ(interfaccia(controllo)->role(), QAccessible::Button) << detto;
            EXPECT_FALSE(interfaccia(controllo)->text(QAccessible::Description).isEmpty()) << detto;
        }
    }
}

} // namespace
