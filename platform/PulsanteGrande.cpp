#include "platform/PulsanteGrande.h"

#include "platform/CodiciTasto.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {
constexpr int spessoreBordo = 2;
const QColor testoDisattivato(160, 160, 160);
// Longer than the gap between a repeat's release and press, shorter than a keystroke.
constexpr int attesaRilascioX11Ms = 25;
constexpr int attesaDaPiattaforma = -1;
} // namespace

QPointer<PulsanteGrande> PulsanteGrande::s_conRilascioSospeso;
int PulsanteGrande::s_attesaRilascioMs = attesaDaPiattaforma;

PulsanteGrande::PulsanteGrande(const QString &testo, QWidget *parent)
    : QPushButton(testo, parent)
    , m_colore(palette().color(QPalette::Button))
{
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    m_attesaRilascio.setSingleShot(true);
    connect(&m_attesaRilascio, &QTimer::timeout, this, &PulsanteGrande::consegnaRilascio);
    connect(this, &QAbstractButton::released, this, [this] { m_rilascioDetto = true; });
}

PulsanteGrande::~PulsanteGrande() = default;

void PulsanteGrande::impostaAttesaRilascio(int millisecondi)
{
    s_attesaRilascioMs = millisecondi;
}

void PulsanteGrande::setColore(const QColor &colore)
{
    m_colore = colore;
    QPalette p = palette();
    p.setColor(QPalette::Button, colore);
    setPalette(p);
    update();
}

void PulsanteGrande::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_colore);
    QPalette bordo;
    bordo.setColor(QPalette::Light, m_colore.lighter(115));
    bordo.setColor(QPalette::Dark, m_colore.darker(150));
    bordo.setColor(QPalette::Mid, m_colore.darker(125));
    qDrawShadePanel(&p, rect(), bordo, isDown(), spessoreBordo);
    p.setFont(font());
    p.setPen(isEnabled() ? QColor(Qt::black) : testoDisattivato);
    p.drawText(rect(), Qt::AlignCenter, text());
    if (m_corniceFuoco && hasFocus()) {
        constexpr int rientro = 4;
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(rientro, rientro, -rientro - 1, -rientro - 1));
    }
}

void PulsanteGrande::setCorniceFuoco(bool mostra)
{
    m_corniceFuoco = mostra;
    update();
}

bool PulsanteGrande::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Before QWidget's own handling, which would move the focus on Tab.
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    case QEvent::MouseButtonRelease:
        // A disabled button keeps the mouse from the form under it, so a press made elsewhere
        // (or before the button was disabled) and let go here would never be heard of.
        if (!isEnabled())
            Q_EMIT released();
        return QPushButton::event(event);
    default:
        return QPushButton::event(event);
    }
}

// ---- Keys ----

void PulsanteGrande::consegnaRilascioSospeso()
{
    if (s_conRilascioSospeso)
        s_conRilascioSospeso->consegnaRilascio();
}

void PulsanteGrande::consegnaRilascio()
{
    m_attesaRilascio.stop();
    if (s_conRilascioSospeso == this)
        s_conRilascioSospeso = nullptr;
    if (!m_rilascioSospeso)
        return;
    m_rilascioSospeso.reset();
    Q_EMIT tastoSu();
}

void PulsanteGrande::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    if (m_rilascioSospeso && m_rilascioSospeso->tasto == event->key()
        && m_rilascioSospeso->istante == event->timestamp()) {
        // The twin of a pending release: the key never went up, this is a repeat.
        m_rilascioSospeso.reset();
        m_attesaRilascio.stop();
        s_conRilascioSospeso = nullptr;
    } else {
        consegnaRilascioSospeso(); // an earlier pending release is real by now
    }
    Q_EMIT tastoGiu(CodiciTasto::daEvento(*event));
    const int c = CodiciTasto::carattere(*event);
    if (c != CodiciTasto::Nessuno)
        Q_EMIT carattere(c);
}

void PulsanteGrande::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    if (event->isAutoRepeat())
        return;
    consegnaRilascioSospeso();
    if (s_attesaRilascioMs == attesaDaPiattaforma)
        s_attesaRilascioMs = QGuiApplication::platformName() == QLatin1String("xcb") ? attesaRilascioX11Ms : 0;
    m_rilascioSospeso = Rilascio{event->key(), event->timestamp()};
    s_conRilascioSospeso = this;
    if (s_attesaRilascioMs > 0)
        m_attesaRilascio.start(s_attesaRilascioMs);
    else
        consegnaRilascio();
}

// ---- Mouse ----

// Any button presses, as the left one does.
void PulsanteGrande::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        QPushButton::mousePressEvent(event);
        return;
    }
    QMouseEvent sinistro(event->type(), event->position(), event->scenePosition(),
                         event->globalPosition(), Qt::LeftButton, event->buttons() | Qt::LeftButton,
                         event->modifiers(), event->pointingDevice());
    QPushButton::mousePressEvent(&sinistro);
    event->setAccepted(sinistro.isAccepted());
}

void PulsanteGrande::mouseReleaseEvent(QMouseEvent *event)
{
    // Every release says so, even one Qt lets go silently: its press no longer held as down
    // (the press opened another window, which took the focus), or the pointer off the button by
    // then. The forms' latches wait for it.
    m_rilascioDetto = false;
    if (event->button() == Qt::LeftButton) {
        QPushButton::mouseReleaseEvent(event);
    } else {
        QMouseEvent sinistro(event->type(), event->position(), event->scenePosition(),
                             event->globalPosition(), Qt::LeftButton,
                             event->buttons() & ~Qt::LeftButton, event->modifiers(),
                             event->pointingDevice());
        QPushButton::mouseReleaseEvent(&sinistro);
    }
    event->accept();
    if (!m_rilascioDetto)
        Q_EMIT released();
}

// ---- Focus ----

void PulsanteGrande::focusInEvent(QFocusEvent *event)
{
    QPushButton::focusInEvent(event);
    Q_EMIT fuocoPreso();
}

void PulsanteGrande::focusOutEvent(QFocusEvent *event)
{
    QPushButton::focusOutEvent(event);
    Q_EMIT fuocoPerso(event->reason());
}
