#include "platform/Scansione.h"

#include "platform/AnelloScansione.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>

namespace {

// The top-level widget an event is for: input reaches a window before its widgets.
QWidget *finestraDi(QObject *destinatario)
{
    if (destinatario->isWidgetType())
        return static_cast<QWidget *>(destinatario)->window();
    if (const auto *finestra = qobject_cast<QWindow *>(destinatario)) {
        const QWidgetList tutte = QApplication::topLevelWidgets();
        const auto trovata = std::find_if(tutte.begin(), tutte.end(), [finestra](const QWidget *w) {
            return w->windowHandle() == finestra;
        });
        return trovata != tutte.end() ? *trovata : nullptr;
    }
    return nullptr;
}

// Where the child is: a modal dialog blocks every other window.
QWidget *finestraInUso()
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

QString nome(const QWidget *controllo)
{
    if (!controllo->accessibleName().isEmpty())
        return controllo->accessibleName();
    if (const auto *b = qobject_cast<const QAbstractButton *>(controllo))
        return b->text().remove(QLatin1Char('&'));
    return {};
}

bool tastoDiSelezione(int tasto)
{
    return tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
}

} // namespace

Scansione::Scansione() = default;

Scansione::Scansione(Sensori sensori, std::chrono::milliseconds passo, std::unique_ptr<Sveglia> sveglia)
    : m_sensori(sensori)
    , m_passo(passo)
    , m_sveglia(std::move(sveglia))
{
    if (!accesa())
        return;
    qApp->installEventFilter(this);
    // The ring goes wherever the focus goes, the program's own moves included.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *ora) { segui(ora); });
    puntaPasso();
}

Scansione::~Scansione()
{
    if (m_sveglia)
        m_sveglia->ferma();
    delete m_anello.data();
}

void Scansione::registra(QWidget *finestra, Elenco elenco)
{
    std::erase_if(m_elenchi, [finestra](const auto &voce) { return !voce.first || voce.first == finestra; });
    m_elenchi.emplace_back(finestra, std::move(elenco));
}

QList<QWidget *> Scansione::controlli(QWidget *finestra) const
{
    for (const auto &[registrata, elenco] : m_elenchi)
        if (registrata == finestra)
            return elenco();
    QList<QWidget *> pulsanti;
    for (QAbstractButton *b : finestra->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(finestra) && b->isEnabled() && b->focusPolicy() != Qt::NoFocus)
            pulsanti.append(b);
    std::stable_sort(pulsanti.begin(), pulsanti.end(), [finestra](const QWidget *a, const QWidget *b) {
        const QPoint pa = a->mapTo(finestra, QPoint(0, 0));
        const QPoint pb = b->mapTo(finestra, QPoint(0, 0));
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    return pulsanti;
}

bool Scansione::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken as an ordinary key, so that no shortcut or menu letter acts: it comes here next.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const auto *tasto = static_cast<const QKeyEvent *>(event);
        // A switch held down acts once.
        if (!tasto->isAutoRepeat())
            tastoPremuto(finestraDi(watched), tasto->key());
        return true;
    }
    case QEvent::KeyRelease:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Interfaces for one switch often click; a touch comes as a click too.
        if (m_sensori != Sensori::Uno)
            break;
        seleziona(finestraDi(watched));
        return true;
    case QEvent::MouseButtonRelease:
        return m_sensori == Sensori::Uno;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // The forms lay their controls out again at every resize.
        if (m_anello && watched == m_anello->controllo())
            m_anello->circonda(m_anello->controllo());
        break;
    default:
        break;
    }
    return false;
}

void Scansione::tastoPremuto(QWidget *finestra, int tasto)
{
    if (m_sensori == Sensori::Due && tasto == Qt::Key_Space)
        avanza(finestra);
    else if (tastoDiSelezione(tasto) || tasto == Qt::Key_Space)
        seleziona(finestra);
}

void Scansione::avanza(QWidget *finestra)
{
    if (!finestra)
        return;
    const QList<QWidget *> elenco = controlli(finestra);
    if (elenco.isEmpty())
        return;
    QWidget *prima = finestra->focusWidget();
    QWidget *prossimo = elenco.at((elenco.indexOf(prima) + 1) % elenco.size());
    prossimo->setFocus(Qt::TabFocusReason);
    segui(prossimo);
    if (prossimo != prima && m_annuncia)
        m_annuncia(nome(prossimo));
}

void Scansione::seleziona(QWidget *finestra)
{
    if (!finestra)
        return;
    const QList<QWidget *> prima = controlli(finestra);
    const QPointer<QWidget> scelto = finestra->focusWidget();
    // With no highlight yet there is nothing to select.
    if (!prima.contains(scelto.data()))
        return;
    // The child has a whole step to select the same control again.
    puntaPasso();
    const QPointer<QWidget> guardia = finestra;
    if (auto *pulsante = qobject_cast<QAbstractButton *>(scelto.data()))
        pulsante->click();
    if (guardia)
        restaDopo(guardia, prima, scelto);
}

void Scansione::restaDopo(QWidget *finestra, const QList<QWidget *> &prima, const QPointer<QWidget> &scelto)
{
    const QList<QWidget *> dopo = controlli(finestra);
    if (dopo.isEmpty())
        return;
    QWidget *qui = scelto && dopo.contains(scelto.data()) ? scelto.data() : nullptr;
    // The first that acts among those that came after it, else the first of all.
    for (qsizetype i = prima.indexOf(scelto.data()) + 1; !qui && i < prima.size(); ++i)
        if (dopo.contains(prima.at(i)))
            qui = prima.at(i);
    if (!qui)
        qui = dopo.constFirst();
    qui->setFocus(Qt::TabFocusReason);
}

void Scansione::puntaPasso()
{
    if (m_sensori == Sensori::Uno && m_sveglia)
        m_sveglia->punta(m_passo, [this] { passo(); });
}

void Scansione::passo()
{
    puntaPasso();
    avanza(finestraInUso());
}

void Scansione::segui(QWidget *controllo)
{
    if (!m_anello) {
        if (!controllo)
            return;
        m_anello = new AnelloScansione;
    }
    m_anello->circonda(controllo);
}
