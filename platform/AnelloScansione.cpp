#include "platform/AnelloScansione.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// The ring lies mostly outside the control, so it hides nothing of a small button's caption.
constexpr int fuori = 7;
struct Banda
{
    int spessore;
    QColor colore;
};
// From the outside in: two black lines with a white one between them.
const Banda bande[] = {{4, Qt::black}, {3, Qt::white}, {4, Qt::black}};
} // namespace

AnelloScansione::AnelloScansione()
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void AnelloScansione::circonda(QWidget *controllo)
{
    m_controllo = controllo;
    if (!controllo || !controllo->isVisible()) {
        hide();
        return;
    }
    QWidget *finestra = controllo->window();
    if (parentWidget() != finestra)
        setParent(finestra);
    setGeometry(QRect(controllo->mapTo(finestra, QPoint(0, 0)), controllo->size())
                    .adjusted(-fuori, -fuori, fuori, fuori));
    raise();
    show();
    update();
}

void AnelloScansione::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    int dentro = 0;
    for (const Banda &banda : bande) {
        QPainterPath anello;
        anello.setFillRule(Qt::OddEvenFill);
        anello.addRect(rect().adjusted(dentro, dentro, -dentro, -dentro));
        dentro += banda.spessore;
        anello.addRect(rect().adjusted(dentro, dentro, -dentro, -dentro));
        p.fillPath(anello, banda.colore);
    }
}
