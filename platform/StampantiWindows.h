#pragma once

#include "platform/Stampanti.h"

// Windows's printers, as the print spooler lists them (local ones and connections to shared
// ones), the default being the user's. A document is one spooler job, drawn through GDI
// (SuperficieStampaGdi). A printer the spooler does not know opens no document, and with no
// printer nothing is printed anywhere else instead; the spooler's list then tells which it is.
class StampantiWindows : public Stampanti
{
public:
    explicit StampantiWindows(QString titoloLavoro = QStringLiteral("Tandorino"));

    QStringList nomi(const Interruzione *interruzione = nullptr) const override;
    QString predefinita(const Interruzione *interruzione = nullptr) const override;
    std::unique_ptr<SuperficieStampa> apriDocumento(const QString &nome,
                                                    const Interruzione *interruzione = nullptr) override;
    GuastoStampa guasto(const QString &nome,
                        const Interruzione *interruzione = nullptr) const override;

    const QString &titoloLavoro() const { return m_titoloLavoro; }

private:
    QString m_titoloLavoro;
};
