#include "platform/Avvisi.h"

#include <QMessageBox>
#include <QTextDocument>

void Avvisi::mostra(QWidget *genitore, const QString &testo, const QString &spiegazione)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), testo, QMessageBox::Ok, genitore);
    box.setTextFormat(Qt::PlainText);
    // The box takes its informative text as rich text when it looks like markup; the system's
    // own words it may carry are shown as they were written.
    if (!spiegazione.isEmpty())
        box.setInformativeText(Qt::mightBeRichText(spiegazione)
                                   ? Qt::convertFromPlainText(spiegazione)
                                   : spiegazione);
    box.exec();
}
