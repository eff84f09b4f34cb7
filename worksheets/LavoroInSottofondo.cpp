/*
 * Runs one slow job at a time for a form. avvia creates an Interruzione shared with the worker and
 * a StampaInCorso window, then runs the job on a worker tied to that window. concludi ends the job
 * both when the worker answers and when "Annulla" is pressed. Destroying the object cancels any
 * job still running.
 */
#include "worksheets/LavoroInSottofondo.h"

#include "comune/Contesto.h"
#include "platform/Avvisi.h"
#include "platform/InSottofondo.h"
#include "platform/Interruzione.h"
#include "platform/Sveglia.h"
#include "worksheets/StampaInCorso.h"

#include <QDialog>
#include <QWidget>

LavoroInSottofondo::LavoroInSottofondo(QWidget *modulo, Contesto &contesto)
    : QObject(modulo)
    , m_modulo(modulo)
    , m_contesto(contesto)
{
}

LavoroInSottofondo::~LavoroInSottofondo()
{
    if (m_interruzione)
        m_interruzione->annulla();
}

void LavoroInSottofondo::avvia(const QString &attesa, std::chrono::seconds limite, Lavoro lavoro,
                               const QString &seAnnullata)
{
    // A call made while a job is running is ignored, and its lavoro is dropped.
    if (m_corsa)
        return;
    // The interruption is shared with the worker, which may outlive the form.
    m_interruzione = std::make_shared<Interruzione>(limite, m_contesto.orologio());
    m_corsa = new StampaInCorso(m_modulo, m_interruzione, m_contesto.nuovaSveglia(), attesa);
    // The worker's answer compares this copy with m_corsa, so an answer that arrives after
    // "Annulla", or after a newer job has started, is dropped.
    StampaInCorso *corsa = m_corsa;
    // "Annulla" ends the job at once without waiting for the worker.
    connect(corsa, &StampaInCorso::annullata, this,
            [this, seAnnullata] { concludi({seAnnullata, {}}); });
    InSottofondo::esegui(
        corsa,
        [interruzione = m_interruzione, lavoro = std::move(lavoro)] { return lavoro(*interruzione); },
        [this, corsa](const Avviso &avviso) {
            // Work given up with "Annulla" has been dealt with already.
            if (m_corsa == corsa)
                concludi(avviso);
        });
}

void LavoroInSottofondo::concludi(const Avviso &avviso)
{
    StampaInCorso *corsa = m_corsa;
    // Cleared first, so inCorso is false by the time concluso is emitted and any late worker
    // answer is ignored.
    m_corsa = nullptr;
    corsa->termina();
    corsa->deleteLater();
    // Only the form's share is released; the worker keeps its own copy until it ends.
    m_interruzione.reset();
    if (!avviso.testo.isEmpty())
        m_contesto.avvisi().mostra(m_modulo, avviso.testo, avviso.spiegazione);
    Q_EMIT concluso();
}

bool LavoroInSottofondo::inCorso() const
{
    return m_corsa != nullptr;
}

QWidget *LavoroInSottofondo::finestra() const
{
    return m_corsa ? m_corsa->finestra() : nullptr;
}
