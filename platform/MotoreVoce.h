#pragma once

#include <QObject>
#include <QString>
#include <QtPlugin>
#include <chrono>
#include <functional>

// What the speaking module offers the program. The module links Qt's speech library and is
// loaded only when the voice is first switched on, so a run without voice never maps it.
class MotoreVoce
{
public:
    // Called on the thread of `contesto` with an empty reason once the engine can speak
    // Italian, or with a reason to show the user when it cannot; later with a reason if the
    // engine breaks down.
    using Esito = std::function<void(const QString &motivo)>;

    virtual ~MotoreVoce() = default;

    // Starts the speech engine named `motore` (empty: the system's own) away from the calling
    // thread, which never waits on the speech service.
    virtual void avvia(const QString &motore, QObject *contesto, Esito esito) = 0;
    // Says `testo` in place of whatever is still being said; of several sentences asked for
    // while the engine is busy starting or stopping, only the last is said.
    virtual void dici(const QString &testo) = 0;
    // Stops speaking.
    virtual void taci() = 0;
    // Lets go of the speech service before the module is deleted, waiting at most `attesa` for
    // it: a service that does not answer must not hold up the end of the program, and whatever
    // is still holding on is freed once it lets go.
    virtual void chiudi(std::chrono::milliseconds attesa) = 0;

    // What the program says of a speech service that does not answer, whether it stays silent
    // (the program's own limit) or answers with an error; `dettaglio`: the service's own words.
    static QString nonRisponde(const QString &dettaglio = QString())
    {
        return QObject::tr("Il servizio di sintesi vocale non risponde%1. Chiudere e riaprire "
                           "Tandorino; se non basta, riavviare il computer.")
            .arg(dettaglio.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(dettaglio));
    }
};

#define MotoreVoce_iid "it.tandorino.MotoreVoce/1.0"
Q_DECLARE_INTERFACE(MotoreVoce, MotoreVoce_iid)
