#include "platform/FineModulo.h"

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>

void FineModulo::staccaGestori(QObject &modulo)
{
    for (QObject *figlio : modulo.findChildren<QObject *>())
        QObject::disconnect(figlio, nullptr, &modulo, nullptr);
}

void FineModulo::chiudiDialoghi(QWidget &modulo)
{
    // An open menu of the form's closes with it. A menu is a window of its own, so its owner is
    // found through its parents rather than isAncestorOf, which stops at the window's edge.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        for (QWidget *w = popup->parentWidget(); w; w = w->parentWidget())
            if (w == &modulo) {
                popup->close();
                break;
            }
    }
    // Each may end an event loop of its own, and the windows under it with it.
    QList<QPointer<QDialog>> aperti;
    for (QDialog *d : modulo.findChildren<QDialog *>(Qt::FindDirectChildrenOnly))
        if (d->isVisible())
            aperti.append(d);
    for (const QPointer<QDialog> &d : aperti)
        if (d)
            d->close();
}
