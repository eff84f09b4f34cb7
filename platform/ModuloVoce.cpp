#include "platform/ModuloVoce.h"

#include "platform/Parlatore.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <utility>

ModuloVoce::ModuloVoce()
    : m_filo(new QThread)
    , m_parlatore(Parlatore::crea())
{
    m_filo->setObjectName(QStringLiteral("voce"));
    m_parlatore->moveToThread(m_filo);
    m_filo->start();
}

ModuloVoce::~ModuloVoce()
{
    if (m_filo)
        chiudi(std::chrono::milliseconds(500));
}

void ModuloVoce::chiudi(std::chrono::milliseconds attesa)
{
    if (!m_filo)
        return;
    QThread *filo = std::exchange(m_filo, nullptr);
    Parlatore *parlatore = std::exchange(m_parlatore, nullptr);
    // The engine is destroyed on its own thread, which then ends.
    QMetaObject::invokeMethod(parlatore, [p = parlatore] {
        delete p;
        QThread::currentThread()->quit();
    }, Qt::QueuedConnection);
    if (filo->wait(QDeadlineTimer(attesa))) {
        delete filo;
        return;
    }
    // The speech service holds the thread: it goes on without us and is freed once it lets go.
    // A thread that ended just now has said so already, so that case is looked at after the
    // connection is made.
    QObject::connect(filo, &QThread::finished, filo, &QObject::deleteLater);
    if (filo->isFinished())
        filo->deleteLater();
}

void ModuloVoce::avvia(const QString &motore, QObject *contesto, Esito esito)
{
    const QPointer<QObject> destinatario(contesto);
    const auto rispondi = [destinatario, esito](const QString &motivo) {
        if (destinatario)
            QMetaObject::invokeMethod(destinatario, [esito, motivo] { esito(motivo); },
                                      Qt::QueuedConnection);
    };
    connect(m_parlatore, &Parlatore::pronto, m_parlatore, rispondi, Qt::DirectConnection);
    connect(m_parlatore, &Parlatore::guasto, m_parlatore, rispondi, Qt::DirectConnection);
    QMetaObject::invokeMethod(m_parlatore, [p = m_parlatore, motore] { p->avvia(motore); },
                              Qt::QueuedConnection);
}

void ModuloVoce::dici(const QString &testo)
{
    if (!m_parlatore)
        return;
    QMutexLocker blocco(&m_inAttesa->guardia);
    m_inAttesa->prossimo = testo;
    if (m_inAttesa->inCoda)
        return; // the engine's thread has not taken the previous sentence yet: this one replaces it
    m_inAttesa->inCoda = true;
    // The sentence is fetched from state the engine's thread shares: the module may be gone by
    // the time a held-up thread gets to it.
    QMetaObject::invokeMethod(m_parlatore, [inAttesa = m_inAttesa, p = m_parlatore] {
        QString frase;
        {
            QMutexLocker blocco(&inAttesa->guardia);
            frase = std::exchange(inAttesa->prossimo, QString());
            inAttesa->inCoda = false;
        }
        if (!frase.isEmpty())
            p->dici(frase);
    }, Qt::QueuedConnection);
}

void ModuloVoce::taci()
{
    if (!m_parlatore)
        return;
    {
        QMutexLocker blocco(&m_inAttesa->guardia);
        m_inAttesa->prossimo.clear();
    }
    QMetaObject::invokeMethod(m_parlatore, [p = m_parlatore] { p->taci(); }, Qt::QueuedConnection);
}
