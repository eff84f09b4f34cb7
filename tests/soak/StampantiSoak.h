#pragma once

#include "platform/Stampanti.h"
#include "support/StampantiFinte.h"

#include <QMutex>
#include <QString>
#include <atomic>
#include <map>
#include <memory>

class StampantiCups;

// The printers of a soak run: recording printers that work, fail in the middle of the page,
// fail at the heading or refuse every document, and, when a private CUPS server is running,
// its cups-pdf queue. Real prints are slow, so only the first few documents for that queue go
// to CUPS; later ones are recorded like the others.
class StampantiSoak : public Stampanti
{
public:
    static const QString aula;      // the system default
    static const QString ufficio;   // slow to take a document
    static const QString inceppata; // fails while drawing the page
    static const QString muta;      // fails at the heading
    static const QString spenta;    // takes no document
    static const QString pdf;       // the cups-pdf queue

    // With `reale`, documents for `pdf` go to that printer, at most `realiMassime` of them.
    StampantiSoak(StampantiCups *reale, int realiMassime);
    ~StampantiSoak() override;

    QStringList nomi(const Interruzione * = nullptr) const override;
    QString predefinita(const Interruzione * = nullptr) const override { return aula; }
    std::unique_ptr<SuperficieStampa> apriDocumento(const QString &nome,
                                                    const Interruzione *interruzione = nullptr) override;

    // Whether a print on this printer, with all four sets prepared, must succeed.
    static bool buona(const QString &nome);

    int aperture() const
    {
        const QMutexLocker blocco(&m_guardia);
        return m_aperture;
    }
    int stampeReali() const { return m_stampeReali; }
    int realiRiuscite() const { return m_realiRiuscite; }
    // The recording of the last document opened on a recording printer, if it was the last one.
    const SuperficieRegistrata *ultimaRegistrata() const
    {
        const QMutexLocker blocco(&m_guardia);
        return m_ultima;
    }

private:
    StampantiCups *m_reale;
    int m_realiMassime;
    int m_stampeReali = 0;
    int m_realiRiuscite = 0;
    // Counted on the print workers, read by the run between events.
    mutable QMutex m_guardia;
    int m_aperture = 0;
    const SuperficieRegistrata *m_ultima = nullptr;
    StampantiFinte m_buone;
    StampantiFinte m_inceppata;
    StampantiFinte m_muta;
};
