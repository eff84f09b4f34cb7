#include "exercises/CollegamentiCoppie.h"

#include "exercises/RiquadroInsieme.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>
#include <array>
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
// The bends a link may take, as a part of its length off the middle of the straight line, the
// positive ones towards the middle of the rows. Links on one row would otherwise lie on one
// line, hiding each other and crossing the pictures between; a deeper bend than these makes a
// tangle the eye cannot follow.
constexpr std::array<double, 9> curvature{0.0, 0.08, -0.08, 0.15, -0.15, 0.22, -0.22, 0.3, -0.3};
// What a bend costs for every sampled point out of the sets' rows, over a picture not its own
// (a thin line may cross one, but better not) and close to a link already laid, and for
// bending at all.
constexpr double fuoriDaiRiquadri = 100;
constexpr double sopraUnaFigura = 20;
constexpr double vicinoAUnAltro = 2;
constexpr double perLaPiega = 20;
constexpr int campioni = 80;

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

QPointF punto(QPointF da, QPointF piega, QPointF fino, double t)
{
    return da * ((1 - t) * (1 - t)) + piega * (2 * t * (1 - t)) + fino * (t * t);
}

double distanza(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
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
    m_trattiValidi = false;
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
    // The sets move with the form: the links are laid again at the next drawing.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        m_trattiValidi = false;
    }
    return QWidget::eventFilter(watched, event);
}

QRectF CollegamentiCoppie::figura(const RiquadroInsieme &insieme, int casella) const
{
    const QRect r = insieme.rettangoloFigura(casella);
    return QRectF(mapFrom(parentWidget(), insieme.mapToParent(r.topLeft())), r.size());
}

// Each link takes the bend that crosses no picture but its own two, stays within the sets'
// rows and keeps off the links already laid; among equals, the gentlest.
void CollegamentiCoppie::traccia(double scala)
{
    std::vector<QRectF> figure;
    const double margine = 2 * distacco * scala;
    const auto ingombro = [&](const RiquadroInsieme &insieme, int casella) {
        return figura(insieme, casella).adjusted(-margine, -margine, margine, margine);
    };
    for (const auto &[primo, secondo] : m_coppie.coppie) {
        figure.push_back(ingombro(m_primo, primo));
        figure.push_back(ingombro(m_secondo, secondo));
    }
    for (int casella : m_coppie.sole)
        figure.push_back(ingombro(m_coppie.lato == Coppie::Lato::Primo ? m_primo : m_secondo, casella));
    // Inside the sets' frames, clear of their outlines.
    const QRectF righe = QRectF(mapFrom(parentWidget(), m_primo.geometry().topLeft()), m_primo.size())
                             .adjusted(0, 2 * margine, 0, -2 * margine);
    const double vicino = 3 * spessoreLinea * scala;

    m_tratti.clear();
    std::vector<QPointF> posati;
    for (std::size_t i = 0; i < m_coppie.coppie.size(); ++i) {
        const QRectF a = figura(m_primo, m_coppie.coppie[i].first);
        const QRectF b = figura(m_secondo, m_coppie.coppie[i].second);
        const QPointF d = b.center() - a.center();
        QPointF normale(-d.y(), d.x());
        const QPointF centro = (a.center() + b.center()) / 2;
        if ((normale.y() > 0) != (centro.y() < righe.center().y()))
            normale = -normale;
        Tratto migliore;
        double costoMigliore = INFINITY;
        for (double k : curvature) {
            const QPointF piega = centro + normale * k;
            const Tratto t{bordo(a, piega, distacco * scala), piega, bordo(b, piega, distacco * scala)};
            double costo = perLaPiega * std::abs(k);
            for (int s = 1; s < campioni; ++s) {
                const QPointF q = punto(t.da, t.piega, t.fino, double(s) / campioni);
                if (q.y() < righe.top() || q.y() > righe.bottom())
                    costo += fuoriDaiRiquadri;
                for (std::size_t f = 0; f < figure.size(); ++f)
                    if (f != 2 * i && f != 2 * i + 1 && figure[f].contains(q))
                        costo += sopraUnaFigura;
                if (std::any_of(posati.begin(), posati.end(), [&](QPointF o) { return distanza(o, q) < vicino; }))
                    costo += vicinoAUnAltro;
            }
            if (costo < costoMigliore) {
                costoMigliore = costo;
                migliore = t;
            }
        }
        m_tratti.push_back(migliore);
        for (int s = 1; s < campioni; ++s)
            posati.push_back(punto(migliore.da, migliore.piega, migliore.fino, double(s) / campioni));
    }
    m_trattiValidi = true;
}

void CollegamentiCoppie::paintEvent(QPaintEvent *)
{
    const double scala = std::max(0.5, std::min(width() / double(m_progetto.width()),
                                                 height() / double(m_progetto.height())));
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!m_trattiValidi)
        traccia(scala);
    p.setPen(QPen(coloreLinea, spessoreLinea * scala, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < m_tratti.size(); ++i) {
        const double parte = std::clamp(m_avanzamento - double(i), 0.0, 1.0);
        if (parte <= 0)
            break;
        const Tratto &t = m_tratti[i];
        // The part of the curve drawn so far is a curve itself (de Casteljau).
        const QPointF c1 = t.da + (t.piega - t.da) * parte;
        const QPointF c2 = t.piega + (t.fino - t.piega) * parte;
        QPainterPath tratto(t.da);
        tratto.quadTo(c1, c1 + (c2 - c1) * parte);
        p.drawPath(tratto);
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
