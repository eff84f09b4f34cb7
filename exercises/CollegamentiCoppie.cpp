#include "exercises/CollegamentiCoppie.h"

#include "exercises/RiquadroInsieme.h"

#include <QEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

namespace {

const QColor coloreLinea(0, 0, 255);
const QColor coloreAnello(192, 64, 0);
constexpr int durataPasso = 220;
// At design scale: the line's width, the room between a line and its picture, the ring's width
// and how far it stands out of its picture.
constexpr double spessoreLinea = 2.0;
constexpr double distacco = 3.0;
constexpr double spessoreAnello = 3.0;
constexpr double marginaAnello = 6.0;

// Where the ray from the centre of `r` towards `verso` leaves `r`, plus `oltre` along it.
QPointF bordo(const QRectF &r, QPointF verso, double oltre)
{
    const QPointF c = r.center();
    const QPointF d = verso - c;
    const double lunghezza = std::hypot(d.x(), d.y());
    if (lunghezza <= 0)
        return c;
    const double tx = d.x() != 0 ? (r.width() / 2) / std::abs(d.x()) : INFINITY;
    const double ty = d.y() != 0 ? (r.height() / 2) / std::abs(d.y()) : INFINITY;
    return c + d * std::min(tx, ty) + d * (oltre / lunghezza);
}

} // namespace

CollegamentiCoppie::CollegamentiCoppie(const RiquadroInsieme &primo, const RiquadroInsieme &secondo,
                                       QSize progetto, QWidget *form)
    : QWidget(form)
    , m_primo(primo)
    , m_secondo(secondo)
    , m_progetto(progetto)
    , m_animazione(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("CollegamentiCoppie"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(form->rect());
    form->installEventFilter(this);
    connect(m_animazione, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_avanzamento = v.toDouble();
        update();
    });
    hide();
}

void CollegamentiCoppie::mostra(const Coppie &coppie)
{
    m_animazione->stop();
    m_coppie = coppie;
    if (coppie.vuote()) {
        hide();
        return;
    }
    // The rings come as one step after the last pair.
    const int passi = static_cast<int>(coppie.coppie.size()) + (coppie.sole.empty() ? 0 : 1);
    m_avanzamento = 0;
    m_animazione->setStartValue(0.0);
    m_animazione->setEndValue(static_cast<double>(passi));
    m_animazione->setDuration(std::min(durataMassima, durataPasso * passi));
    raise();
    show();
    m_animazione->start();
}

bool CollegamentiCoppie::completa() const
{
    return !m_coppie.vuote() && m_animazione->state() == QAbstractAnimation::Stopped;
}

bool CollegamentiCoppie::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

QRectF CollegamentiCoppie::figura(const RiquadroInsieme &insieme, int casella) const
{
    const QRect r = insieme.rettangoloFigura(casella);
    return QRectF(mapFrom(parentWidget(), insieme.mapToParent(r.topLeft())), r.size());
}

void CollegamentiCoppie::paintEvent(QPaintEvent *)
{
    const double scala = std::max(0.5, std::min(width() / double(m_progetto.width()),
                                                 height() / double(m_progetto.height())));
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen linea(coloreLinea, spessoreLinea * scala, Qt::SolidLine, Qt::RoundCap);
    p.setPen(linea);
    for (std::size_t i = 0; i < m_coppie.coppie.size(); ++i) {
        const double parte = std::clamp(m_avanzamento - double(i), 0.0, 1.0);
        if (parte <= 0)
            break;
        const QRectF a = figura(m_primo, m_coppie.coppie[i].first);
        const QRectF b = figura(m_secondo, m_coppie.coppie[i].second);
        const QPointF da = bordo(a, b.center(), distacco * scala);
        const QPointF a2 = bordo(b, a.center(), distacco * scala);
        p.drawLine(da, da + (a2 - da) * parte);
    }
    const double anelli = m_avanzamento - double(m_coppie.coppie.size());
    if (anelli <= 0)
        return;
    // Each ring draws itself round, clockwise from the top.
    p.setPen(QPen(coloreAnello, spessoreAnello * scala, Qt::SolidLine, Qt::RoundCap));
    const RiquadroInsieme &lato = m_coppie.lato == Coppie::Lato::Primo ? m_primo : m_secondo;
    const int arco = static_cast<int>(std::round(-360 * 16 * std::min(anelli, 1.0)));
    for (int casella : m_coppie.sole) {
        const QRectF r = figura(lato, casella);
        const double m = marginaAnello * scala;
        p.drawArc(r.adjusted(-m, -m, m, m), 90 * 16, arco);
    }
}
