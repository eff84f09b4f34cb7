/*
 * Base window for the worksheet forms. Derived forms build their titles, buttons and picture slots
 * through the crea helpers, which register each control with the layout scaling in creation order,
 * and then call catturaProporzioni and preparaApertura. Generation goes through the model and the
 * half switcher. Printing, PDF saving and class sets share one LavoroInSottofondo, whose concluso
 * signal is passed on as stampaConclusa. Closing asks once for the start screen, and the
 * destructor detaches handlers.
 */
#include "worksheets/ModuloScheda.h"

#include "comune/Contesto.h"
#include "comune/Galleria.h"
#include "comune/ScalaturaModulo.h"
#include "platform/Aspetto.h"
#include "platform/Avvisi.h"
#include "platform/FineModulo.h"
#include "platform/PulsanteGrande.h"
#include "platform/Voce.h"
#include "worksheets/CasellaFigura.h"
#include "worksheets/DialogoStampante.h"
#include "worksheets/InvioStampa.h"
#include "worksheets/LavoroInSottofondo.h"
#include "worksheets/SalvataggioPdf.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {
const QColor coloreTitolo(192, 0, 0);
} // namespace

ModuloScheda::ModuloScheda(Contesto &contesto, DialogoStampante &dialogo,
                           ModelloScheda::Tipo tipo, const QString &titolo,
                           QSizeF clientProgettoTwips, QWidget *parent)
    : QMainWindow(parent)
    , m_contesto(contesto)
    , m_dialogoStampante(dialogo)
    , m_client(new QWidget(this))
    , m_scalatura(new ScalaturaModulo(m_client, clientProgettoTwips, this))
    , m_modello(tipo, contesto.casuale(), contesto.orologio())
    , m_lavoro(new LavoroInSottofondo(this, contesto))
    , m_meta(m_modello)
    , m_serie(this, contesto, *m_lavoro, m_modello)
{
    // Qt deletes the form once it closes, so accepting closeEvent leads on to the destructor.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titolo);

    Aspetto::coloraSfondo(m_client, Aspetto::rosaChiaro);
    setCentralWidget(m_client);
    // A finished background job reaches listeners as stampaConclusa, the same signal stampaPagina
    // emits itself when it refuses an unfinished worksheet.
    connect(m_lavoro, &LavoroInSottofondo::concluso, this, &ModuloScheda::stampaConclusa);
}

ContenutoPagina ModuloScheda::contenutoPagina() const
{
    return m_modello.contenutoPagina(m_contesto.galleria());
}

QLabel *ModuloScheda::creaTitolo(QWidget *genitore, const Didascalia &titolo, const QRectF &progetto)
{
    auto *etichetta = new QLabel(titolo.testo, genitore);
    etichetta->setFont(Aspetto::arial(20.25));
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Aspetto::coloraTesto(etichetta, coloreTitolo);
    m_scalatura->aggiungi(etichetta, progetto);
    // Only the spoken form is kept; preparaApertura joins these in creation order for the voice.
    m_titoli.append(titolo.detta);
    return etichetta;
}

QPushButton *ModuloScheda::creaPulsante(QWidget *genitore, const QString &testo,
                                        const QRectF &progetto, bool rosa)
{
    // Pink buttons are PulsanteGrande with a focus frame. Both kinds then get the same small font
    // and the same scaling.
    QPushButton *pulsante = nullptr;
    if (rosa) {
        auto *grafico = new PulsanteGrande(testo, genitore);
        grafico->setColore(Aspetto::rosa);
        grafico->setCorniceFuoco(true);
        pulsante = grafico;
    } else {
        pulsante = new QPushButton(testo, genitore);
    }
    pulsante->setFont(Aspetto::arial(8.25, false));
    m_scalatura->aggiungi(pulsante, progetto);
    return pulsante;
}

CasellaFigura *ModuloScheda::creaCasella(QWidget *genitore, const QRectF &progetto)
{
    auto *casella = new CasellaFigura(genitore);
    m_scalatura->aggiungi(casella, progetto);
    return casella;
}

void ModuloScheda::mostraFigure(CasellaFigura *const *caselle, const std::vector<int> &figure,
                                const QString &quale)
{
    const Galleria &galleria = m_contesto.galleria();
    // If three of the entries have a name, copie ends at 3 and soggetto is the last of those
    // three, so the frame is named after one subject and a count.
    int soggetto = 0;
    int copie = 0;
    for (std::size_t k = 0; k < figure.size(); ++k) {
        const QString nome = Galleria::soggetto(figure[k]);
        caselle[k]->impostaFigura(galleria.figura(figure[k]), nome);
        if (!nome.isEmpty()) {
            soggetto = figure[k];
            ++copie;
        }
    }
    // With no entries there is no first slot to reach the frame from, so the frame keeps its old
    // name. caselle must hold at least figure.size() slots.
    if (!figure.empty())
        caselle[0]->parentWidget()->setAccessibleName(
            QStringLiteral("%1: %2").arg(quale, Galleria::quantita(soggetto, copie)));
}

QAction *ModuloScheda::creaVoceStampante(const QString &testo)
{
    QAction *voce = menuBar()->addAction(testo);
    // The entry is registered with the scaling without a rectangle, keeping its place in the order
    // of the other controls.
    m_scalatura->aggiungiSenzaGeometria(TipoControllo::VoceMenu);
    connect(voce, &QAction::triggered, this,
            [this] { m_dialogoStampante.mostra(); });
    return voce;
}

QAction *ModuloScheda::creaVoceSalvaPdf(const QString &messaggioIncompleta)
{
    QAction *voce = menuBar()->addAction(QStringLiteral("Salva come PDF…"));
    m_scalatura->aggiungiSenzaGeometria(TipoControllo::VoceMenu);
    connect(voce, &QAction::triggered, this, [this, messaggioIncompleta] {
        SalvataggioPdf::scheda(*m_lavoro, m_contesto, this, m_modello, messaggioIncompleta);
    });
    return voce;
}

QAction *ModuloScheda::creaVoceSerie()
{
    QAction *voce = menuBar()->addAction(QStringLiteral("Schede per la classe…"));
    m_scalatura->aggiungiSenzaGeometria(TipoControllo::VoceMenu);
    connect(voce, &QAction::triggered, this, [this] { m_serie.apri(); });
    return voce;
}

void ModuloScheda::generaNelModello(int esercizio)
{
    m_modello.genera(esercizio);
    // The preview follows the new exercise's half, and false gives the plain caption rather than
    // the after-switch wording.
    m_meta.mostra(false);
}

void ModuloScheda::catturaProporzioni()
{
    m_scalatura->cattura();
    // The scaling captures the controls' proportions first; the model then clears, so the form
    // opens with nothing generated.
    m_modello.ricomincia();
}

void ModuloScheda::preparaApertura()
{
    const QSize clientPixel = m_scalatura->dimensioneProgettoPixel();
    // The menu bar's height is added so that the client area keeps its design size below it, even
    // though the window then opens maximized.
    resize(clientPixel.width(), clientPixel.height() + menuBar()->sizeHint().height());
    setWindowState(windowState() | Qt::WindowMaximized);
    // The title and the initial situation, for a child who cannot read them yet.
    m_contesto.voce().dici(m_titoli.join(QLatin1Char(' ')));
}

ModuloScheda::~ModuloScheda()
{
    // The worksheet forms derived from this one add no destructor of their own: this runs
    // before any of their children goes.
    FineModulo::staccaGestori(*this);
}

void ModuloScheda::stampaPagina(const QString &messaggioIncompleta)
{
    // A press while a job runs is dropped without a stampaConclusa.
    if (m_lavoro->inCorso())
        return;
    if (!m_modello.completa()) {
        m_contesto.avvisi().mostra(this, messaggioIncompleta);
        // A refused press is still reported as concluded, so a listener waiting on this press
        // learns that it has ended.
        Q_EMIT stampaConclusa();
        return;
    }
    InvioStampa::pagina(*m_lavoro, m_contesto, contenutoPagina());
}

bool ModuloScheda::stampaInCorso() const
{
    return m_lavoro->inCorso();
}

QWidget *ModuloScheda::finestraStampaInCorso() const
{
    return m_lavoro->finestra();
}

void ModuloScheda::closeEvent(QCloseEvent *event)
{
    FineModulo::chiudiDialoghi(*this);
    // "ESCI" and every other way of closing end here; a second request while the form is
    // already going away must not call the start screen again.
    if (!m_inChiusura) {
        // The flag is set before the signal is emitted, so a close request raised while handling
        // tornaInizio finds it already set.
        m_inChiusura = true;
        Q_EMIT tornaInizio();
    }
    event->accept();
}
