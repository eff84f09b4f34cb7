#pragma once

#include "platform/Avvisi.h"

#include <QStringList>

// Keeps the messages instead of showing a modal box.
class AvvisiRegistrati : public Avvisi
{
public:
    void mostra(QWidget *, const QString &testo, const QString &spiegazione = QString()) override
    {
        messaggi.append(testo);
        spiegazioni.append(spiegazione);
    }
    QStringList messaggi;
    // Each message's informative text, empty when it had none.
    QStringList spiegazioni;
};
