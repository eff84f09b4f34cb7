// The checks after each event of a soak run: what the program shows and holds must agree
// with what the events did to it.
#include "Partita.h"

#include "AiutiPartita.h"
#include "StampantiSoak.h"
#include "app/FrmAutore.h"
#include "app/FrmInizio.h"
#include "comune/Contesto.h"
#include "comune/Galleria.h"
#include "exercises/FrmOperativo.h"
#include "support/VistaOperativo.h"
#include "platform/SuperficieRegistrata.h"
#include "worksheets/CasellaFigura.h"
#include "worksheets/CorniceInsieme.h"
#include "worksheets/FrmStampaSchede.h"
#include "worksheets/FrmStampaSchedeElementi.h"
#include "worksheets/FrmStampante.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>

using namespace soak;

namespace {

// The verdict label's text for a right answer. controllaOperativo and controllaConti compare
// LblEsito with it, and with testoErrato, character for character, spaces included.
const QString testoEsatto = QStringLiteral("E s a t t o");
const QString testoErrato = QStringLiteral("E r r a t o");
// The message raised for a print that fails. controlla and controllaStampe count it apart from the
// worksheet gate's messages, which are tallied as refused prints.
const QString problemaStampa = QStringLiteral("Problema di stampa nella stampante utilizzata.");
// Command2's text while it offers the second half. controllaScheda demands it exactly when Frame3
// is on view.
const QString secondaParte = QStringLiteral("Visualizza la seconda parte");
// The only texts Label2 may show. Any other text fails controllaOperativo, and the double space
// after "Secondo" is part of each expected text.
const std::array<QString, 3> istruzioni = {
    QStringLiteral("Secondo  insieme vuoto - Devi inserire elementi"),
    QStringLiteral("Secondo  insieme suvvalente - Devi aggiungere elementi"),
    QStringLiteral("Secondo  insieme prevalente - Devi togliere elementi"),
};
// The print gate's message of each worksheet kind: draw, add, remove, match.
const std::array<QString, 4> messaggiIncompleta = {
    QStringLiteral("Completa la scheda "),
    QStringLiteral("Completa la scheda"),
    QStringLiteral(" Completa la scheda"),
    QStringLiteral("Completa la scheda"),
};
} // namespace

// Returns the four worksheet forms in the order draw, add, remove, match. controllaStampe indexes
// this array with a message's position in messaggiIncompleta, so both must keep that order, and so
// must Memoria::schede. A form that isn't loaded is null.
std::array<ModuloScheda *, 4> Partita::schede() const
{
    // With no start screen, every entry is null, so the callers see no worksheet at all.
    if (!m_inizio)
        return {};
    return {m_inizio->schedaVuoto(), m_inizio->schedaAggiungi(), m_inizio->schedaTogli(),
            m_inizio->schedaCollega()};
}

// Tells whether a worksheet cell holds the gallery's blank figure. Equal cacheKeys are the quick
// match, and pixel equality catches a copy that carries another key.
bool Partita::vuota(const QImage &figura) const
{
    const QImage &bianca = m_contesto->galleria().Image3(Galleria::figuraVuota);
    return figura.cacheKey() == bianca.cacheKey() || figura == bianca;
}

// Exercise state read through the start screen. When there is none, a default-constructed static
// is returned, so ricorda and the checks can still read fields; it lives for the whole run.
const StatoEsercizio &Partita::stato() const
{
    static const StatoEsercizio nessuno;
    return m_inizio ? m_inizio->esercizio().stato() : nessuno;
}

// Snapshots, before an event, what the checks after it compare against: verdict counts, exercise
// kind and number, the second set's size, help refusals, the open forms, the latched key flags and
// which worksheet sets are shown.
void Partita::ricorda()
{
    Memoria &m = m_memoria;
    m.esatte = stato().RisposteEsatte;
    m.errate = stato().RisposteErrate;
    m.tipo = stato().TipoEsercizio;
    m.numeroEsercizio = stato().NumeroEsercizio;
    m.elementiD = stato().ElementiD;
    m.rifiuti = stato().RifiutiAiuto;
    m.figura = stato().Figura;
    FrmOperativo *op = m_inizio ? m_inizio->operativo() : nullptr;
    m.operativo = op;
    const Tastierino *tastiera = m_inizio ? &m_inizio->esercizio().tastierino() : nullptr;
    // tastiera is dereferenced only when op is non-null, which already needs m_inizio, so the null
    // pointer above is never read.
    m.tastoGiuOperativo = op && (tastiera->tastoGiu() || tastiera->tastoGiuAiuto());
    m.tastoGiuInizio = m_inizio && m_inizio->pulsantiModo().tastoGiu();
    // Remembered so that controlla counts an intervention only when the panel becomes enabled, not
    // on each event it stays up.
    m.interventoInVista = op && VistaOperativo(op).fraIntervento()->isEnabledTo(op);
    // A page still on its way is judged with the event that sent it, once it has ended.
    if (!stampaInVolo()) {
        // The message and printer-opening baselines move only when no page is in flight. Otherwise
        // they stay at the event that sent the page, so controllaStampe judges all its messages
        // and openings together once it ends.
        m.messaggi = m_avvisi.messaggi.size();
        m.aperture = m_stampanti->aperture();
        // Cleared only with the baselines, so a cancel or a series noted during a flight still
        // counts when that print is finally judged.
        m_forseAnnullata = false;
        m_forseSerie = false;
    }
    const auto aperte = schede();
    // For each kind, keeps the form and its four mostrato flags. A null form leaves the old flags
    // as they were, which is harmless: controllaSchede skips null forms and treats a changed
    // pointer as a new form.
    for (std::size_t t = 0; t < 4; ++t) {
        m.schede[t].modulo = aperte[t];
        if (aperte[t])
            for (int s = 1; s <= 4; ++s)
                m.schede[t].mostrati[static_cast<std::size_t>(s - 1)] = aperte[t]->mostrato(s);
    }
}

// Checks after the program's end: no visible top-level window but m_altra and tooltips, no form
// still loaded, and the start screen hidden. It returns the first failure as text, or an empty
// string when all of them hold.
std::string Partita::controllaFine() const
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != m_altra.get() && w->windowType() != Qt::ToolTip)
            return "il programma e' finito ma " + nomeWidget(w) + " e' ancora aperta";
    // The start screen object may still exist here, but every one of its form accessors must
    // answer null.
    if (m_inizio && (m_inizio->operativo() || m_inizio->schedaVuoto() || m_inizio->schedaAggiungi()
                     || m_inizio->schedaTogli() || m_inizio->schedaCollega()))
        return "il programma e' finito ma un modulo e' ancora caricato";
    if (m_inizio && m_inizio->isVisible())
        return "fine programma senza chiusura della schermata iniziale";
    return {};
}

// Runs the checks in a fixed order and returns the first failure. Only when every check passes are
// the event's effects added to the run's tallies.
std::string Partita::controlla()
{
    if (std::string e = controllaFinestre(); !e.empty())
        return e;
    // controllaFinestre has already failed if m_inizio is null or hidden, so the start screen
    // exists here.
    FrmOperativo *op = m_inizio->operativo();
    if (op) {
        if (std::string e = controllaOperativo(*op); !e.empty())
            return e;
    }
    // controllaConti and controllaRilasci run even with no exercise form, taking op as null.
    if (std::string e = controllaConti(op); !e.empty())
        return e;
    if (std::string e = controllaRilasci(op); !e.empty())
        return e;
    if (std::string e = controllaSchede(); !e.empty())
        return e;
    if (std::string e = controllaStampe(); !e.empty())
        return e;

    // Tallies, to show how far the run went.
    auto &c = m_esito.conti;
    // A new exercise is counted when the form is a different object from the remembered one, or
    // its exercise number moved.
    if (op && (static_cast<QWidget *>(op) != m_memoria.operativo.data() || stato().NumeroEsercizio != m_memoria.numeroEsercizio))
        ++c.esercizi;
    // Each difference is 0 or 1 here, as controllaConti has rejected drops and double verdicts.
    c.verdettiEsatti += stato().RisposteEsatte - m_memoria.esatte;
    c.verdettiErrati += stato().RisposteErrate - m_memoria.errate;
    if (op && VistaOperativo(op).fraIntervento()->isEnabledTo(op) && !m_memoria.interventoInVista)
        ++c.interventi;
    const auto aperte = schede();
    for (std::size_t t = 0; t < 4; ++t) {
        if (!aperte[t])
            continue;
        if (aperte[t] != m_memoria.schede[t].modulo.data())
            ++c.schedeAperte;
    }
    // Messages since the baseline, other than the print problem, are the gate's refusals.
    for (qsizetype i = m_memoria.messaggi; i < m_avvisi.messaggi.size(); ++i)
        if (m_avvisi.messaggi[i] != problemaStampa)
            ++c.stampeRifiutate;
    // Printer openings since the baseline; controllaStampe has limited them to one, unless a page
    // is still in flight.
    c.stampe += m_stampanti->aperture() - m_memoria.aperture;
    if (m_ripetizione)
        ++c.ripetizioniTasto;
    return {};
}

// Window checks: start screen up, exercise kind in range, every visible top-level window of a
// known rank with at most one per form, current printer installed, and no negative panel width.
std::string Partita::controllaFinestre() const
{
    if (!m_inizio || !m_inizio->isVisible())
        return "la schermata iniziale non e' piu' aperta";
    // TipoEsercizio is read as an int, and any value outside 0 to 3 fails.
    if (const int tipo = static_cast<int>(stato().TipoEsercizio); tipo < 0 || tipo > 3)
        return "TipoEsercizio fuori campo: " + numero(tipo);
    std::map<int, int> perTipo;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // m_altra, hidden windows and tooltips are never judged.
        if (!w->isVisible() || w == m_altra.get() || w->windowType() == Qt::ToolTip)
            continue;
        // The window of a page on its way to a slow printer.
        if (w->objectName() == QStringLiteral("StampaInCorso") && stampaInVolo())
            continue;
        // A window of rank 10 fails unless it is a popup; ranks up to 7 allow one visible window
        // each, so a second window of the same rank fails.
        const int r = rango(w);
        if (r == 10 && w->windowType() != Qt::Popup)
            return "finestra inattesa aperta: " + nomeWidget(w);
        if (r <= 7 && ++perTipo[r] > 1)
            return "due finestre dello stesso modulo aperte: " + nomeWidget(w);
    }
    // The current printer must be among the names m_stampanti has installed.
    if (!m_stampanti->nomi().contains(m_contesto->stampanteCorrente()))
        return "stampante corrente non installata: " + testo(m_contesto->stampanteCorrente());
    if (m_inizio->Picture1()->width() < 0 || m_inizio->Picture2()->width() < 0)
        return "tendina con larghezza negativa";
    return {};
}

// Exercise form checks: one panel enabled and raised, the keypad in one of its two legal patterns,
// texts that agree with the state, state fields in range, and both sets showing exactly the cells
// the state calls for.
std::string Partita::controllaOperativo(FrmOperativo &op) const
{
    const VistaOperativo v(&op);
    const StatoEsercizio &s = stato();
    if (!op.isVisible())
        return "il modulo degli esercizi e' chiuso ma ancora caricato";
    if (std::find(istruzioni.begin(), istruzioni.end(), v.Label2()->text()) == istruzioni.end())
        return "istruzione inattesa: \"" + testo(v.Label2()->text()) + "\"";

    // Exactly one panel in use, and it lies in front of the other two.
    const std::array<QFrame *, 3> pannelli = {v.fraTastierino(), v.fraAiuto(), v.fraIntervento()};
    // Enablement is taken relative to op, so a panel disabled itself or through a parent inside op
    // counts as off.
    int abilitati = 0;
    QFrame *inUso = nullptr;
    for (QFrame *p : pannelli)
        if (p->isEnabledTo(&op)) {
            ++abilitati;
            inUso = p;
        }
    if (abilitati != 1)
        return numero(abilitati) + " pannelli abilitati invece di uno";
    // Children are listed in stacking order, a later one lying above an earlier one, so the panel
    // in use must come after both others.
    const QObjectList &figli = op.children();
    for (QFrame *p : pannelli)
        if (p != inUso && figli.indexOf(p) > figli.indexOf(inUso))
            return "il pannello in uso " + nomeWidget(inUso) + " non e' davanti a " + nomeWidget(p);

    // The five keypad keys, each judged enabled relative to the keypad frame.
    std::array<bool, 5> tasti{};
    for (int i = 0; i < 5; ++i)
        tasti[static_cast<std::size_t>(i)] = v.Option1(i)->isEnabledTo(v.fraTastierino());
    // Edit state: keys 0 and 1 on, 3 and 4 off, key 2 either way. Advance state: only keys 3 and 4
    // on. All five off fits neither pattern and fails.
    const bool modifica = tasti[0] && tasti[1] && !tasti[3] && !tasti[4];
    const bool avanti = !tasti[0] && !tasti[1] && !tasti[2] && tasti[3] && tasti[4];
    if (!modifica && !avanti)
        return "tastierino in uno stato impossibile";
    // The check key (2) may be on in the edit state only once the second set has an element.
    if (modifica && tasti[2] && s.ElementiD < 1)
        return "VERIFICA abilitato con il secondo insieme vuoto";
    // Help or intervention in use needs the edit state, and help needs the wrong verdict showing.
    if (inUso != v.fraTastierino() && !modifica)
        return "aiuto o intervento in vista con il tastierino in stato AVANTI";
    if (inUso == v.fraAiuto() && v.LblEsito()->text() != testoErrato)
        return "aiuto offerto senza \"E r r a t o\"";
    const QString esito = v.LblEsito()->text();
    if (!esito.isEmpty() && esito != testoEsatto && esito != testoErrato)
        return "esito inatteso: \"" + testo(esito) + "\"";
    if (avanti && esito == testoErrato)
        return "\"E r r a t o\" con il tastierino in stato AVANTI";

    // Ranges the state must stay in: first set 1 to 8, second 0 to 10, refusals 0 to 2.
    if (s.ElementiS < 1 || s.ElementiS > 8)
        return "ElementiS fuori campo: " + numero(s.ElementiS);
    if (s.ElementiD < 0 || s.ElementiD > 10)
        return "ElementiD fuori campo: " + numero(s.ElementiD);
    if (s.RifiutiAiuto < 0 || s.RifiutiAiuto > 2)
        return "RifiutiAiuto fuori campo: " + numero(s.RifiutiAiuto);
    if (s.NumeroEsercizio < 1)
        return "modulo aperto senza esercizio";
    // LblOperazione must show the exercise number as plain decimal text.
    if (v.LblOperazione()->text() != QString::number(s.NumeroEsercizio))
        return "il pannello dei risultati mostra l'esercizio " + testo(v.LblOperazione()->text())
            + " invece di " + numero(s.NumeroEsercizio);
    const QString esatte = v.lblRisEsatte()->text();
    const QString errate = v.lblRisErrate()->text();
    // An empty results label passes; a filled one must equal the count.
    if (!esatte.isEmpty() && esatte != QString::number(s.RisposteEsatte))
        return "risposte esatte mostrate " + testo(esatte) + ", contate " + numero(s.RisposteEsatte);
    if (!errate.isEmpty() && errate != QString::number(s.RisposteErrate))
        return "risposte errate mostrate " + testo(errate) + ", contate " + numero(s.RisposteErrate);

    // The second set shows exactly its first slots: ElementiD of them while the child works,
    // as many as the first set once the answer is right or the solution is shown.
    const QSize figura = m_contesto->galleria().Image3(s.Figura).size();
    // With ElementiS 5 and ElementiD 3: while editing, cells 1 to 3 must show and 4 to 15 must
    // not; in the advance state, cells 1 to 5 must show.
    const int attese = avanti ? s.ElementiS : s.ElementiD;
    for (int c = 1; c <= 15; ++c) {
        const QLabel *casella = v.Image2(c);
        const bool mostra = casella->isVisibleTo(&op) && !casella->pixmap().isNull();
        if (mostra != (c <= attese))
            return "il secondo insieme " + std::string(mostra ? "mostra" : "non mostra")
                + " la casella " + numero(c) + " con " + numero(attese) + " elementi attesi (ElementiD "
                + numero(s.ElementiD) + ", ElementiS " + numero(s.ElementiS) + ")";
        // A shown cell's pixmap, in device-independent size, must match the exercise figure's
        // image size.
        if (mostra && casella->pixmap().deviceIndependentSize().toSize() != figura)
            return "la casella " + numero(c) + " del secondo insieme non mostra la figura dell'esercizio";
    }
    // PosizioniS is read from index 1 to ElementiS. The set drops repeats, so a repeated position
    // leaves it smaller than ElementiS.
    std::set<int> posizioni;
    for (int i = 1; i <= s.ElementiS; ++i)
        posizioni.insert(s.PosizioniS[static_cast<std::size_t>(i)]);
    if (static_cast<int>(posizioni.size()) != s.ElementiS)
        return "posizioni del primo insieme ripetute";
    // A first-set cell shows exactly when it is one of the positions: with positions {2, 7, 9},
    // only cells 2, 7 and 9 may show.
    for (int c = 1; c <= 15; ++c) {
        const QLabel *casella = v.Image1(c);
        const bool mostra = casella->isVisibleTo(&op) && !casella->pixmap().isNull();
        if (mostra != (posizioni.count(c) == 1))
            return "il primo insieme " + std::string(mostra ? "mostra" : "non mostra") + " la casella "
                + numero(c);
    }
    return {};
}

// Verdict checks against the snapshot. Counts never drop, and one event gives at most one verdict.
// A right one needs equal sets and its texts; a wrong one needs unequal sets, its texts and the
// help panel. Then key repeats must change nothing.
std::string Partita::controllaConti(FrmOperativo *op) const
{
    const VistaOperativo v(op);
    const StatoEsercizio &s = stato();
    const int piuEsatte = s.RisposteEsatte - m_memoria.esatte;
    const int piuErrate = s.RisposteErrate - m_memoria.errate;
    if (piuEsatte < 0 || piuErrate < 0)
        return "i conti sono scesi: esatte " + numero(m_memoria.esatte) + " -> " + numero(s.RisposteEsatte)
            + ", errate " + numero(m_memoria.errate) + " -> " + numero(s.RisposteErrate);
    // Esatte going from 4 to 5 and errate from 2 to 3 in the same event sums to 2 and fails.
    if (piuEsatte + piuErrate > 1)
        return "piu' di un verdetto per un solo comando";
    if (piuEsatte + piuErrate == 1) {
        if (!op)
            return "verdetto contato senza il modulo degli esercizi";
        if (piuEsatte == 1) {
            if (s.ElementiD != s.ElementiS)
                return "risposta contata esatta con " + numero(s.ElementiD) + " elementi contro "
                    + numero(s.ElementiS);
            if (v.LblEsito()->text() != testoEsatto)
                return "risposta esatta senza \"E s a t t o\"";
            if (v.lblRisEsatte()->text() != QString::number(s.RisposteEsatte))
                return "risposta esatta non mostrata nel pannello dei risultati";
        } else {
            if (s.ElementiD == s.ElementiS)
                return "risposta contata errata con " + numero(s.ElementiD) + " elementi in entrambi";
            if (v.LblEsito()->text() != testoErrato)
                return "risposta errata senza \"E r r a t o\" (l'esito mostra \"" + testo(v.LblEsito()->text())
                    + "\", ElementiD " + numero(s.ElementiD) + ", ElementiS " + numero(s.ElementiS) + ")";
            if (v.lblRisErrate()->text() != QString::number(s.RisposteErrate))
                return "risposta errata non mostrata nel pannello dei risultati";
            if (!v.fraAiuto()->isEnabledTo(op))
                return "risposta errata senza l'offerta di aiuto";
        }
    }
    // A key held down acts once: its repeats change nothing.
    if (m_ripetizione && op && static_cast<QWidget *>(op) == m_memoria.operativo.data()
        && m_memoria.tastoGiuOperativo) {
        // Applies only when a repeated press reached a widget of the same exercise form that had a
        // key latched at the snapshot. Then the exercise number, the second set, the counts and
        // the refusals must all stay put.
        bool arrivata = false;
        for (const Ricevuto &r : m_ricevuti)
            if (r.tipo == QEvent::KeyPress && r.ripetuto && r.chi
                && qobject_cast<QWidget *>(r.chi.data())
                && static_cast<QWidget *>(r.chi.data())->window() == op)
                arrivata = true;
        if (arrivata
            && (s.NumeroEsercizio != m_memoria.numeroEsercizio || s.ElementiD != m_memoria.elementiD
                || piuEsatte + piuErrate != 0 || s.RifiutiAiuto != m_memoria.rifiuti))
            return "la ripetizione di un tasto tenuto giu ha agito nel modulo degli esercizi";
    }
    // The same rule for the start screen's four mode buttons, skipped in the step that ends the
    // program.
    if (m_ripetizione && m_memoria.tastoGiuInizio && !m_fineInQuestoPasso) {
        bool arrivata = false;
        for (const Ricevuto &r : m_ricevuti)
            for (int i = 0; i < 4; ++i)
                if (r.tipo == QEvent::KeyPress && r.ripetuto
                    && r.chi.data() == static_cast<QObject *>(m_inizio->Option1(i)))
                    arrivata = true;
        // A repeat that reached a mode button may not change the exercise kind or open or close
        // the exercise form.
        if (arrivata
            && (s.TipoEsercizio != m_memoria.tipo || static_cast<QWidget *>(op) != m_memoria.operativo.data()))
            return "la ripetizione di un tasto tenuto giu ha agito sulla schermata iniziale";
    }
    return {};
}

// Scans this step's received events for releases, then checks that they cleared their latches. A
// plain key release in the exercise form must clear all five keypad flags. A mouse release on a
// keypad key or on the form clears MouseGiu. Releases on mode buttons are checked likewise.
std::string Partita::controllaRilasci(FrmOperativo *op) const
{
    const VistaOperativo v(op);
    bool tastoAlModulo = false;
    bool mouseAlTastierino = false;
    bool tastoAiModi = false;
    bool mouseAiModi = false;
    for (const Ricevuto &r : m_ricevuti) {
        // Receivers that are null or not widgets are skipped.
        auto *w = qobject_cast<QWidget *>(r.chi.data());
        if (!w)
            continue;
        if (op && w->window() == op) {
            if (r.tipo == QEvent::KeyRelease && !r.ripetuto)
                tastoAlModulo = true;
            if (r.tipo == QEvent::MouseButtonRelease) {
                for (int i = 0; i < 5; ++i)
                    if (w == v.Option1(i))
                        mouseAlTastierino = true;
                if (w == op)
                    mouseAlTastierino = true;
            }
        }
        // Mode buttons are not judged in the step that ends the program.
        for (int i = 0; !m_fineInQuestoPasso && i < 4; ++i) {
            if (w != m_inizio->Option1(i))
                continue;
            if (r.tipo == QEvent::KeyRelease && !r.ripetuto)
                tastoAiModi = true;
            if (r.tipo == QEvent::MouseButtonRelease)
                mouseAiModi = true;
        }
    }
    if (tastoAlModulo
        && (tastiera().tastoGiu() || tastiera().tastoPremuto() || tastiera().mouseGiu()
            || tastiera().tastoGiuAiuto() || tastiera().tastoPremutoAiuto()))
        return "un tasto rilasciato sul modulo degli esercizi non ha sbloccato i suoi fermi";
    if (mouseAlTastierino && tastiera().mouseGiu())
        return "un pulsante del mouse rilasciato sul tastierino non ha sbloccato MouseGiu";
    if (tastoAiModi && (m_inizio->pulsantiModo().tastoGiu() || m_inizio->pulsantiModo().tastoPremuto()))
        return "un tasto rilasciato su un pulsante di modo non ha sbloccato TastoGiu e TastoPremuto";
    if (mouseAiModi && m_inizio->pulsantiModo().tastoGiu())
        return "un pulsante del mouse rilasciato su un pulsante di modo non ha sbloccato TastoGiu";
    return {};
}

// For each loaded worksheet: it must be visible, and a new form must show only set 1. On a known
// form, a shown set never goes back to hidden, and each newly shown set adds to the tally. Then
// its contents are checked.
std::string Partita::controllaSchede()
{
    const auto aperte = schede();
    for (int t = 0; t < 4; ++t) {
        ModuloScheda *modulo = aperte[static_cast<std::size_t>(t)];
        const Memoria::Scheda &prima = m_memoria.schede[static_cast<std::size_t>(t)];
        if (!modulo)
            continue;
        if (!modulo->isVisible())
            return nomeWidget(modulo) + " e' chiusa ma ancora caricata";
        // New means a different object from the remembered one, including when that kind wasn't
        // loaded at the snapshot.
        const bool nuova = modulo != prima.modulo.data();
        for (int s = 1; s <= 4; ++s) {
            const bool ora = modulo->mostrato(s);
            // A form just opened with mostrato true, false, false, false passes; one that opens
            // with set 2 already shown fails.
            if (nuova && ora != (s == 1))
                return nomeWidget(modulo) + " appena aperta con Mostrato" + numero(s) + (ora ? " vero" : " falso");
            if (!nuova && prima.mostrati[static_cast<std::size_t>(s - 1)] && !ora)
                return nomeWidget(modulo) + ": Mostrato" + numero(s) + " e' tornato falso";
            if (!nuova && !prima.mostrati[static_cast<std::size_t>(s - 1)] && ora)
                ++m_esito.conti.insiemiSchede;
        }
        if (std::string e = controllaScheda(t, *modulo); !e.empty())
            return e;
    }
    return {};
}

// Checks one worksheet's contents: exactly one of its halves on view, Command2 naming the hidden
// half, and in each set the cell counts its kind allows. tipo is not used.
std::string Partita::controllaScheda(int tipo, ModuloScheda &modulo) const
{
    QWidget *frame3 = nullptr;
    QWidget *frame4 = nullptr;
    QPushButton *command2 = nullptr;
    // Only these two form classes are known; any other form fails.
    auto *disegno = qobject_cast<FrmStampaSchede *>(&modulo);
    auto *elementi = qobject_cast<FrmStampaSchedeElementi *>(&modulo);
    if (disegno) {
        frame3 = disegno->Frame3();
        frame4 = disegno->Frame4();
        command2 = disegno->Command2();
    } else if (elementi) {
        frame3 = elementi->Frame3();
        frame4 = elementi->Frame4();
        command2 = elementi->Command2();
    } else {
        return "scheda di tipo sconosciuto";
    }
    const std::string nome = nomeWidget(&modulo);
    if (frame3->isHidden() == frame4->isHidden())
        return nome + ": " + (frame3->isHidden() ? "nessuna" : "entrambe") + " le meta' in vista";
    // Command2 must read secondaParte exactly while Frame3 is on view, and anything else while it
    // is hidden.
    if ((command2->text() == secondaParte) != !frame3->isHidden())
        return nome + ": il pulsante \"" + testo(command2->text()) + "\" non nomina la meta' nascosta";

    // Classifies one cell: a null image adds to nulle, the blank figure adds nowhere, and any
    // other image is an element. mista turns true when an element's cacheKey differs from the last
    // one seen; a figura of 0 means none seen yet.
    auto contaElementi = [this](CasellaFigura *casella, int &elementi, int &nulle, qint64 &figura,
                                bool &mista) {
        const QImage &f = casella->figura();
        if (f.isNull()) {
            ++nulle;
            return;
        }
        if (vuota(f))
            return;
        ++elementi;
        if (figura != 0 && figura != f.cacheKey())
            mista = true;
        figura = f.cacheKey();
    };
    for (int s = 1; s <= 4; ++s) {
        const bool mostrato = modulo.mostrato(s);
        const std::string insieme = nome + ", insieme " + numero(s) + ": ";
        if (disegno) {
            int n = 0, nulle = 0;
            qint64 figura = 0;
            bool mista = false;
            // A draw set spans the 15 cells from basi[s-1].
            for (int k = 0; k < 15; ++k)
                contaElementi(disegno->Image1(FrmStampaSchede::basi[static_cast<std::size_t>(s - 1)] + k), n,
                              nulle, figura, mista);
            // A set never shown must have all 15 cells null. A shown one has no null cell, 2 to 10
            // elements and a single figure.
            if (!mostrato && (n > 0 || nulle != 15))
                return insieme + "figure in un insieme mai generato";
            if (mostrato && (nulle != 0 || n < 2 || n > 10 || mista))
                return insieme + numero(n) + " elementi, " + numero(nulle) + " caselle senza figura"
                    + (mista ? ", figure diverse" : "");
        } else if (elementi->tipo() == FrmStampaSchedeElementi::Tipo::Collega) {
            // Each set spans 15 cells from 15*(s-1), so set 3 uses cells 30 to 44 on both sides.
            const int base = 15 * (s - 1);
            int n = 0, nulle1 = 0, m = 0, nulle2 = 0;
            qint64 figura1 = 0, figura2 = 0;
            bool mista = false;
            for (int k = 0; k < 15; ++k) {
                contaElementi(elementi->Image1(base + k), n, nulle1, figura1, mista);
                contaElementi(elementi->Image2(base + k), m, nulle2, figura2, mista);
            }
            if (!mostrato && (n + m > 0 || nulle1 != 15 || nulle2 != 15))
                return insieme + "figure in un esercizio mai generato";
            // Matching: no null cell, one figure per side but different between sides, 1 to 8
            // elements each, and sizes within 3. For example, 5 against 8 passes and 4 against 8
            // fails.
            if (mostrato && (nulle1 + nulle2 != 0 || mista || figura1 == figura2 || n < 1 || n > 8
                             || m < 1 || m > 8 || std::abs(n - m) > 3))
                return insieme + "da collegare " + numero(n) + " e " + numero(m)
                    + ", figure uguali o miste";
        } else {
            const int base = 15 * (s - 1);
            int n = 0, nulle1 = 0, m = 0, nulle2 = 0;
            qint64 figura1 = 0, figura2 = 0;
            bool mista = false;
            for (int k = 0; k < 15; ++k)
                contaElementi(elementi->Image1(base + k), n, nulle1, figura1, mista);
            // primaVuota is the first second-set cell that adds no element, and an element after
            // it is a gap. With elements in cells 0, 1 and 3, primaVuota becomes 2 and cell 3
            // fails.
            int primaVuota = 15;
            for (int k = 0; k < 15; ++k) {
                const int prima = m;
                contaElementi(elementi->Image2(base + k), m, nulle2, figura2, mista);
                if (m == prima && primaVuota == 15)
                    primaVuota = k;
                if (m > prima && primaVuota < k)
                    return insieme + "il secondo insieme ha un buco alla casella " + numero(primaVuota);
            }
            if (!mostrato && (n + m > 0 || nulle1 != 15 || nulle2 != 15))
                return insieme + "figure in un esercizio mai generato";
            if (mostrato) {
                if (nulle1 + nulle2 != 0 || mista || figura1 != figura2)
                    return insieme + "caselle senza figura o figure diverse";
                // Add and remove: the same figure on both sides, a first set of 3 to 9, and a
                // second set of 3 up to the first's size.
                if (n < 3 || n > 9 || m < 3 || m > n)
                    return insieme + "primo insieme di " + numero(n) + ", secondo di " + numero(m);
            }
        }
    }
    (void)tipo;
    return {};
}

// Print checks. A failure stored in m_guastoInVolo comes first, and nothing else is judged while a
// page is in flight. Then an event may bring one message and one printer opening at most. Gate
// messages need an incomplete form of that kind and no print, and the outcome must fit the
// printer.
std::string Partita::controllaStampe() const
{
    if (!m_guastoInVolo.empty())
        return m_guastoInVolo;
    // A page in flight is judged later, against the baselines ricorda kept from the event that
    // sent it.
    if (stampaInVolo())
        return {};
    const QStringList nuovi = m_avvisi.messaggi.mid(m_memoria.messaggi);
    const int aperture = m_stampanti->aperture() - m_memoria.aperture;
    // One print per click at most: a double click may print twice.
    if (nuovi.size() > 1 || aperture > 1)
        return "piu' di una stampa o di un messaggio per un solo comando";
    const auto aperte = schede();
    auto tuttiMostrati = [](const ModuloScheda *m) {
        return m && m->mostrato(1) && m->mostrato(2) && m->mostrato(3) && m->mostrato(4);
    };
    int problemi = 0;
    for (const QString &messaggio : nuovi) {
        if (messaggio == problemaStampa) {
            ++problemi;
            continue;
        }
        const auto it = std::find(messaggiIncompleta.begin(), messaggiIncompleta.end(), messaggio);
        if (it == messaggiIncompleta.end())
            return "messaggio inatteso: \"" + testo(messaggio) + "\"";
        // The message's position in messaggiIncompleta picks the worksheet kind in aperte;
        // std::find takes the first equal entry.
        const ModuloScheda *modulo = aperte[static_cast<std::size_t>(it - messaggiIncompleta.begin())];
        if (!modulo || tuttiMostrati(modulo))
            return "\"" + testo(messaggio) + "\" senza una scheda incompleta di quel tipo";
        if (aperture != 0)
            return "stampa avviata nonostante la scheda incompleta";
    }
    if (aperture == 0) {
        if (problemi > 0)
            return "\"Problema di stampa\" senza nessuna stampa";
        return {};
    }
    // With no worksheet fully shown, a print passes only when m_forseSerie is set.
    if (std::none_of(aperte.begin(), aperte.end(), tuttiMostrati) && !m_forseSerie)
        return "stampa di una scheda incompleta";
    const QString stampante = m_contesto->stampanteCorrente();
    // A withdrawn page says so once, whatever the printer had made of it.
    if (m_forseAnnullata)
        return problemi <= 1 ? std::string() : "piu' di un messaggio per una stampa annullata";
    // On a printer StampantiSoak::buona accepts, there may be no problem message, and the last
    // recorded surface must be a complete page.
    if (StampantiSoak::buona(stampante)) {
        if (problemi > 0)
            return "stampa riuscita su " + testo(stampante) + " ma segnalata come problema";
        if (const SuperficieRegistrata *foglio = m_stampanti->ultimaRegistrata()) {
            const auto &op = foglio->operazioni();
            const int figure = foglio->conta(SuperficieRegistrata::Tipo::Immagine);
            // Pages are the Pagina operations plus one. There must be 32 lines per page and 60 or
            // 120 images per page, so two pages need 64 lines and 120 or 240 images; more than one
            // page needs m_forseSerie.
            const int pagine = foglio->conta(SuperficieRegistrata::Tipo::Pagina) + 1;
            if (foglio->annullato() || op.empty() || op.back().tipo != SuperficieRegistrata::Tipo::Fine
                || foglio->conta(SuperficieRegistrata::Tipo::Linea) != 32 * pagine
                || (figure != 60 * pagine && figure != 120 * pagine) || (pagine > 1 && !m_forseSerie))
                return "pagina incompleta su " + testo(stampante);
        }
    } else if (problemi != aperture) {
        // On any other printer, each opening needs its problem message. Openings are at most one
        // here, so exactly one message must come with it.
        return numero(aperture) + " stampe su " + testo(stampante) + " fallite con " + numero(problemi)
            + " messaggi";
    }
    return {};
}

// A page is in flight while any loaded worksheet reports stampaInCorso. This decides whether
// ricorda moves its print baselines, whether the StampaInCorso window is passed over, and whether
// controllaStampe waits.
bool Partita::stampaInVolo() const
{
    const auto aperte = schede();
    return std::any_of(aperte.begin(), aperte.end(),
                       [](const ModuloScheda *m) { return m && m->stampaInCorso(); });
}
