/*
 * Shows an Esercizio on a scaled form. The constructor builds the controls at design coordinates,
 * wires the model's signals to the views and the buttons to Tastierino's latches, then starts the
 * series. Key and mouse input on a button goes to Tastierino, whose Azione tells the form to move
 * the focus or to press. Presses reach Esercizio, whose signals come back to redraw the sets, the
 * verdict, the results and the match drawing. Speech goes through the context's Voce, and the form
 * is deleted when it closes.
 */
#include "exercises/FrmOperativo.h"

#include "exercises/CollegamentiCoppie.h"
#include "exercises/EsitoVerifica.h"
#include "exercises/PannelloRisultati.h"
#include "exercises/RiquadroInsieme.h"

#include "comune/Contesto.h"
#include "comune/Galleria.h"
#include "comune/ScalaturaModulo.h"
#include "platform/Aspetto.h"
#include "platform/PulsanteGrande.h"
#include "platform/FineModulo.h"
#include "platform/Scansione.h"
#include "platform/Voce.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

namespace {
using Aspetto::arial;
using Aspetto::coloraSfondo;
using Aspetto::coloraTesto;

// The client area at design scale; every position handed to ScalaturaModulo below is in these
// units.
const QSizeF clientProgetto(11910, 8580);

const QColor testoTitolo(192, 64, 0);

// The instruction line before the start screen names a kind, then each kind's.
const Didascalia istruzioneIniziale{QStringLiteral("Secondo  insieme vuoto - Aggiungi (+) elementi"),
                                    QStringLiteral("Secondo insieme vuoto - Aggiungi (+) elementi")};
// Indexed by TipoEsercizio's value, so the order must follow that enum.
const std::array<Didascalia, 3> istruzioni = {{
    {QStringLiteral("Secondo  insieme vuoto - Devi inserire elementi"),
     QStringLiteral("Secondo insieme vuoto. Devi inserire elementi.")},
    {QStringLiteral("Secondo  insieme suvvalente - Devi aggiungere elementi"),
     QStringLiteral("Secondo insieme suvvalente. Devi aggiungere elementi.")},
    {QStringLiteral("Secondo  insieme prevalente - Devi togliere elementi"),
     QStringLiteral("Secondo insieme prevalente. Devi togliere elementi.")},
}};
const QColor blu(0, 0, 255);

} // namespace

FrmOperativo::FrmOperativo(Contesto &contesto, Esercizio &esercizio, QWidget *parent)
    : QWidget(parent)
    , m_contesto(contesto)
    , m_esercizio(esercizio)
{
    // Closing deletes the form, so ESCI, through close, ends it and runs its destructor.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Costruisci l'insieme equipotente   "));
    coloraSfondo(this, Aspetto::rosaChiaro);

    m_scalatura = new ScalaturaModulo(this, clientProgetto, this);
    creaControlli();
    // The model is wired before iniziaSerie below, because that call emits the first exercise's
    // signals straight away.
    collegaModello();
    collegaTastierino();
    collegaAiuto();
    // With switch access the highlight goes round the controls the model says act, in its order.
    m_contesto.scansione().registra(this, [this] {
        // The list is rebuilt on every call, so it follows the panel and buttons that act at that
        // moment.
        QList<QWidget *> elenco;
        for (const Controllo c : m_esercizio.controlliAttivi())
            elenco.append(controllo(c));
        return elenco;
    });
    // Pictures keep their own size over rescaled slots.
    connect(m_scalatura, &ScalaturaModulo::scalato, m_fraSfondoS, &RiquadroInsieme::adattaCaselle);
    connect(m_scalatura, &ScalaturaModulo::scalato, m_fraSfondoD, &RiquadroInsieme::adattaCaselle);

    // The load step: capture the layout first, then start the series.
    m_scalatura->cattura();
    m_esercizio.iniziaSerie();

    // The design size in pixels becomes the restored size; the window then opens maximized.
    resize(m_scalatura->dimensioneProgettoPixel());
    setWindowState(windowState() | Qt::WindowMaximized);
}

FrmOperativo::~FrmOperativo()
{
    FineModulo::staccaGestori(*this);
}

void FrmOperativo::annunciaTipo(TipoEsercizio tipo)
{
    // at() throws for a value past the three kinds instead of reading out of range.
    m_istruzione = istruzioni.at(static_cast<std::size_t>(tipo));
    m_label2->setText(m_istruzione.testo);
    m_contesto.voce().dici(m_istruzione.detta);
}

// ---- Building the form ----

void FrmOperativo::creaControlli()
{
    ScalaturaModulo &s = *m_scalatura;

    m_label1 = new QLabel(QStringLiteral("L' INSIEME EQUIPOTENTE"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setFont(arial(20.25));
    coloraTesto(m_label1, testoTitolo);
    // Position and size are given as x, y, width and height in design units.
    s.aggiungi(m_label1, 165, 15, 11850, 495);

    m_istruzione = istruzioneIniziale;
    m_label2 = new QLabel(m_istruzione.testo, this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setFont(arial(14.25));
    coloraTesto(m_label2, testoTitolo);
    s.aggiungi(m_label2, 150, 480, 11850, 495);

    m_fraSfondoS = new RiquadroInsieme(RiquadroInsieme::Insieme::Primo, s, this);
    m_fraSfondoD = new RiquadroInsieme(RiquadroInsieme::Insieme::Secondo, s, this);

    m_lblEsito = new EsitoVerifica(this);
    m_lblEsito->setFont(arial(48));
    m_lblEsito->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    coloraTesto(m_lblEsito, blu);
    s.aggiungi(m_lblEsito, 270, 4830, 5055, 975);

    // Built in place; it holds the keypad, help and intervention buttons looked up below.
    m_pannelli.emplace(this, s);
    m_risultati = new PannelloRisultati(s, this);

    // The match's sentence under the verdict, in the room above the results.
    m_lblCoppie = new QLabel(this);
    m_lblCoppie->setObjectName(QStringLiteral("LblCoppie"));
    m_lblCoppie->setFont(arial(14.25));
    m_lblCoppie->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    coloraTesto(m_lblCoppie, blu);
    // Hidden until mostraCoppie has a sentence to show.
    m_lblCoppie->hide();
    s.aggiungi(m_lblCoppie, 270, 5805, 5055, 495);

    // Last, so that it lies above every control it draws across.
    m_collegamenti = new CollegamentiCoppie(*m_fraSfondoS, *m_fraSfondoD, s.dimensioneProgettoPixel(), this);
}

void FrmOperativo::collegaModello()
{
    Esercizio *e = &m_esercizio;
    connect(e, &Esercizio::nuovoEsercizio, this, &FrmOperativo::mostraNuovoEsercizio);
    connect(e, &Esercizio::secondoInsiemeIniziale, this, &FrmOperativo::mostraSecondoIniziale);
    connect(e, &Esercizio::elementoAggiunto, this,
            [this](int casella) { m_fraSfondoD->mostraFigura(casella, Figura()); });
    connect(e, &Esercizio::elementoTolto, m_fraSfondoD, &RiquadroInsieme::nascondi);
    connect(e, &Esercizio::soluzione, this, &FrmOperativo::mostraSoluzione);
    connect(e, &Esercizio::verdettoCambiato, this, &FrmOperativo::mostraVerdetto);
    connect(e, &Esercizio::coppieCambiate, this, &FrmOperativo::mostraCoppie);
    connect(e, &Esercizio::tempiCalcolati, m_risultati, &PannelloRisultati::mostraTempi);
    connect(e, &Esercizio::pannelloInUso, this, &FrmOperativo::mostraPannello);
    connect(e, &Esercizio::tastiCambiati, this,
            [this] { m_pannelli->mostraAbilitati(m_esercizio.abilitati()); });
    connect(e, &Esercizio::fuocoSu, this, &FrmOperativo::mettiFuoco);
    // ESCI closes the form, which then runs closeEvent and is deleted.
    connect(e, &Esercizio::uscita, this, &QWidget::close);
}

void FrmOperativo::collegaTastierino()
{
    m_gruppoTasti = new QButtonGroup(this);
    // Not exclusive: the group only gives each button its Tasto value as its id.
    m_gruppoTasti->setExclusive(false);
    for (int i = 0; i < Tastierino::numeroTasti; ++i) {
        const auto t = static_cast<Tasto>(i);
        PulsanteGrande *b = m_pannelli->tasto(t);
        m_gruppoTasti->addButton(b, i);
        // Keys on a button go through Tastierino's latch. Its Azione says whether to move the
        // focus, press or do nothing, so a held key acts once.
        connect(b, &PulsanteGrande::tastoGiu, this,
                [this, t](int codice) { eseguiAzione(m_esercizio.tastierino().keyDown(t, codice)); });
        connect(b, &PulsanteGrande::carattere, this,
                [this, t](int c) { eseguiAzione(m_esercizio.tastierino().keyPress(t, c)); });
        // Each release, by key here or by mouse below, frees the latch for the next press.
        connect(b, &PulsanteGrande::tastoSu, this, [this] { m_esercizio.tastierino().keyUp(); });
        connect(b, &QAbstractButton::released, this, [this] { m_esercizio.tastierino().mouseUp(); });
        connect(b, &PulsanteGrande::fuocoPreso, this, [this, t] { m_pannelli->coloraTasto(t, true); });
        connect(b, &PulsanteGrande::fuocoPerso, this, [this, t] { m_pannelli->coloraTasto(t, false); });
    }
    // A mouse press also goes through the latch, with the group's id turned back into the Tasto.
    connect(m_gruppoTasti, &QButtonGroup::idPressed, this, [this](int i) {
        eseguiAzione(m_esercizio.tastierino().mouseDown(static_cast<Tasto>(i)));
    });
}

void FrmOperativo::collegaAiuto()
{
    m_gruppoRisposte = new QButtonGroup(this);
    m_gruppoRisposte->setExclusive(false);
    for (const Aiuto a : {Aiuto::Si, Aiuto::No}) {
        PulsanteGrande *b = m_pannelli->risposta(a);
        m_gruppoRisposte->addButton(b, static_cast<int>(a));
        connect(b, &PulsanteGrande::tastoGiu, this, [this, a](int codice) {
            eseguiAzioneAiuto(m_esercizio.tastierino().keyDownAiuto(a, codice));
        });
        connect(b, &PulsanteGrande::carattere, this,
                [this, a](int c) { eseguiAzioneAiuto(m_esercizio.tastierino().keyPressAiuto(a, c)); });
        connect(b, &PulsanteGrande::tastoSu, this, [this] { m_esercizio.tastierino().keyUp(); });
        connect(b, &PulsanteGrande::fuocoPreso, this, [this, a] { m_pannelli->coloraRisposta(a, true); });
        connect(b, &PulsanteGrande::fuocoPerso, this, [this, a] { m_pannelli->coloraRisposta(a, false); });
    }
    // A mouse press on Si or No answers at once, with no latch; Esercizio ignores it outside the
    // help panel.
    connect(m_gruppoRisposte, &QButtonGroup::idPressed, this,
            [this](int i) { m_esercizio.rispondi(static_cast<Aiuto>(i)); });

    PulsanteGrande *ok = m_pannelli->optOK();
    // OK acts on a mouse press directly, and on a key only when keyDownOK allows it; Esercizio
    // ignores both outside the intervention panel.
    connect(ok, &QAbstractButton::pressed, this, [this] { m_esercizio.accettaIntervento(); });
    connect(ok, &PulsanteGrande::tastoGiu, this, [this](int codice) {
        if (m_esercizio.tastierino().keyDownOK(codice))
            m_esercizio.accettaIntervento();
    });
    connect(ok, &PulsanteGrande::tastoSu, this, [this] { m_esercizio.tastierino().keyUp(); });
}

// ---- Pictures ----

const QPixmap &FrmOperativo::Figura()
{
    // The copy that matches the pixels the form's screen has; it keeps the picture's logical size.
    const int indice = m_esercizio.stato().Figura;
    const qreal rapporto = devicePixelRatioF();
    // Reloaded only when the exercise's picture or the screen's pixel ratio changes; both sets are
    // told the new subject at the same time.
    if (indice != m_indiceFigura || !qFuzzyCompare(rapporto, m_rapportoFigura)) {
        m_figura = QPixmap::fromImage(m_contesto.galleria().perSchermo(indice, rapporto));
        m_indiceFigura = indice;
        m_rapportoFigura = rapporto;
        m_fraSfondoS->impostaSoggetto(indice);
        m_fraSfondoD->impostaSoggetto(indice);
    }
    // The reference is to the cached member, so it changes with the next reload.
    return m_figura;
}

// ---- What the model says ----

void FrmOperativo::mostraNuovoEsercizio()
{
    // Both sets are emptied before the first set is drawn again; mostraSecondoIniziale draws the
    // second one afterwards.
    m_fraSfondoS->nascondiTutte();
    m_fraSfondoD->nascondiTutte();
    m_risultati->mostraOperazione(m_esercizio.stato().NumeroEsercizio);
    m_lblEsito->cancella();
    m_risultati->cancellaTempoParziale();
    m_fraSfondoS->show();
    for (int casella : m_esercizio.casellePrimoInsieme())
        m_fraSfondoS->mostraFigura(casella, Figura());
}

void FrmOperativo::mostraSecondoIniziale(int elementi)
{
    m_fraSfondoD->show();
    // The empty kind ignores the count and shows every slot empty.
    if (m_esercizio.tipo() == TipoEsercizio::InsiemeVuoto) {
        m_fraSfondoD->mostraVuote();
        return;
    }
    m_fraSfondoD->svuota();
    for (int c = 1; c <= elementi; ++c)
        m_fraSfondoD->mostraFigura(c, Figura());
}

void FrmOperativo::mostraSoluzione(int elementi)
{
    // The second set is cleared first, so no picture from the child's answer stays.
    m_fraSfondoD->nascondiTutte();
    for (int c = 1; c <= elementi; ++c)
        m_fraSfondoD->mostraFigura(c, Figura());
}

void FrmOperativo::mostraVerdetto()
{
    const std::optional<bool> verdetto = m_esercizio.verdetto();
    // With no verdict, the label clears and nothing is said.
    if (!verdetto) {
        m_lblEsito->cancella();
        return;
    }
    const StatoEsercizio &s = m_esercizio.stato();
    m_lblEsito->mostra(*verdetto);
    // One utterance, so that a later sentence does not cut an earlier one: the verdict, how the
    // sets pair off, then the offer of help.
    QString detto = EsitoVerifica::didascalia(*verdetto).detta;
    // The sentence is added only when the context turns the match on and there is one. Esercizio
    // makes the match before verdettoCambiato, so it is ready here.
    if (m_contesto.coppie() && !m_esercizio.coppie().vuote())
        detto += QLatin1Char(' ') + m_esercizio.coppie().frase + QLatin1Char('.');
    if (*verdetto) {
        m_risultati->mostraEsatte(s.RisposteEsatte);
    } else {
        m_risultati->mostraErrate(s.RisposteErrate);
        // Only a wrong answer is followed by the offer of help, as the help panel comes up.
        detto += QLatin1Char(' ') + PannelliComando::tiAiuto.detta;
    }
    m_contesto.voce().dici(detto);
}

void FrmOperativo::mostraCoppie()
{
    // With the match turned off, the label and the drawing are left untouched.
    if (!m_contesto.coppie())
        return;
    const Coppie &coppie = m_esercizio.coppie();
    m_lblCoppie->setText(coppie.frase);
    m_lblCoppie->setAccessibleName(coppie.frase);
    // An empty match hides the sentence, and mostra takes the drawing away.
    m_lblCoppie->setVisible(!coppie.vuote());
    m_collegamenti->mostra(coppie);
}

void FrmOperativo::mostraPannello(Esercizio::Pannello pannello)
{
    m_pannelli->portaInPrimoPiano(pannello);
    if (pannello == Esercizio::Pannello::Intervento)
        m_contesto.voce().dici(PannelliComando::intervengo.detta);
}

QWidget *FrmOperativo::controllo(Controllo c) const
{
    switch (c) {
    case Controllo::Si:
        return m_pannelli->risposta(Aiuto::Si);
    case Controllo::No:
        return m_pannelli->risposta(Aiuto::No);
    case Controllo::Ok:
        return m_pannelli->optOK();
    default:
        // The first five controls share their values with Tasto, so they map to keypad buttons.
        return m_pannelli->tasto(static_cast<Tasto>(c));
    }
}

void FrmOperativo::mettiFuoco(Controllo c)
{
    // Before the form is shown this only records where the focus will be.
    controllo(c)->setFocus(Qt::OtherFocusReason);
}

// ---- What the child does ----

void FrmOperativo::premi(Tasto tasto)
{
    // Read before the press, since the press changes which buttons act; the instruction is spoken
    // again only if Avanti really acted.
    const bool avanti = tasto == Tasto::Avanti && m_esercizio.attivo(tasto);
    m_esercizio.premi(tasto);
    if (avanti)
        m_contesto.voce().dici(m_istruzione.detta);
}

void FrmOperativo::eseguiAzione(const Tastierino::Azione &azione)
{
    // Fuoco and Passa differ only in the focus reason given to the button.
    switch (azione.tipo) {
    case Tastierino::Azione::Tipo::Nessuna:
        break;
    case Tastierino::Azione::Tipo::Fuoco:
        m_pannelli->tasto(azione.tasto)->setFocus(Qt::OtherFocusReason);
        break;
    case Tastierino::Azione::Tipo::Passa:
        m_pannelli->tasto(azione.tasto)->setFocus(Qt::TabFocusReason);
        break;
    case Tastierino::Azione::Tipo::Esegui:
        premi(azione.tasto);
        break;
    }
}

void FrmOperativo::eseguiAzioneAiuto(const Tastierino::AzioneAiuto &azione)
{
    // The button is looked up for every action, Nessuna included.
    QPushButton *b = m_pannelli->risposta(azione.risposta);
    switch (azione.tipo) {
    case Tastierino::AzioneAiuto::Tipo::Nessuna:
        break;
    case Tastierino::AzioneAiuto::Tipo::Fuoco:
        b->setFocus(Qt::OtherFocusReason);
        break;
    case Tastierino::AzioneAiuto::Tipo::Passa:
        b->setFocus(Qt::TabFocusReason);
        break;
    case Tastierino::AzioneAiuto::Tipo::Scegli:
        m_esercizio.rispondi(azione.risposta);
        break;
    }
}

// A key or button held as the form closes (ESCI itself) is let go with it: its release will
// reach no control of this form.
void FrmOperativo::closeEvent(QCloseEvent *event)
{
    m_esercizio.tastierino().keyUp();
    FineModulo::chiudiDialoghi(*this);
    QWidget::closeEvent(event);
}

// Releases that reach the form itself: after a wrong verdict no button holds the focus, and a
// button disabled by its own press may not get its release.
void FrmOperativo::keyReleaseEvent(QKeyEvent *event)
{
    // Auto-repeated releases of a held key are skipped, so only the real release frees the latch.
    if (!event->isAutoRepeat())
        m_esercizio.tastierino().keyUp();
    QWidget::keyReleaseEvent(event);
}

void FrmOperativo::mouseReleaseEvent(QMouseEvent *event)
{
    // A mouse release over the form frees the latch the same way.
    m_esercizio.tastierino().mouseUp();
    QWidget::mouseReleaseEvent(event);
}
