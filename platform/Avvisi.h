#pragma once

#include <QString>

class QWidget;

// Message boxes with only an OK button and no caption of their own. Tests derive from it to
// record the messages instead of blocking on a modal box.
class Avvisi
{
public:
    virtual ~Avvisi() = default;
    // spiegazione, when there is one, goes under the text as the box's informative text: what
    // the user can do about it.
    virtual void mostra(QWidget *genitore, const QString &testo,
                        const QString &spiegazione = QString());
};
