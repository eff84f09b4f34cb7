#pragma once

#include <QObject>
#include <QString>

// The system's speech engine on the speaking module's thread, set to an Italian voice: Qt's
// speech library (speech-dispatcher) on Linux, SAPI on Windows, whichever the build picks. Each
// sentence stops the one before, so nothing queues up behind fast clicks.
class Parlatore : public QObject
{
    Q_OBJECT

public:
    // The system's engine, created on the calling thread, which it then lives on.
    static Parlatore *crea();

    // Starts the engine `motore` (empty: the system's own); the answer comes by `pronto`.
    virtual void avvia(const QString &motore) = 0;
    virtual void dici(const QString &testo) = 0;
    virtual void taci() = 0;

Q_SIGNALS:
    // Empty when the engine can speak Italian, otherwise why it cannot.
    void pronto(const QString &motivo);
    // The engine broke down after it had started.
    void guasto(const QString &motivo);

protected:
    using QObject::QObject;
};
