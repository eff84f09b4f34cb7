#include "platform/StampantiWindows.h"

#include "platform/SuperficieStampaGdi.h"

#include <windows.h>
#include <winspool.h>

#include <vector>

std::unique_ptr<Stampanti> Stampanti::delSistema(const QString &titoloLavoro)
{
    return std::make_unique<StampantiWindows>(titoloLavoro);
}

StampantiWindows::StampantiWindows(QString titoloLavoro)
    : m_titoloLavoro(std::move(titoloLavoro))
{
}

QStringList StampantiWindows::nomi(const Interruzione * /*interruzione*/) const
{
    // Level 4 asks the spooler for names only: it does not wake printers on the network.
    const DWORD quali = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD necessari = 0;
    DWORD numero = 0;
    EnumPrintersW(quali, nullptr, 4, nullptr, 0, &necessari, &numero);
    if (necessari == 0)
        return {};
    std::vector<BYTE> spazio(necessari);
    if (!EnumPrintersW(quali, nullptr, 4, spazio.data(), necessari, &necessari, &numero))
        return {};
    const auto *elenco = reinterpret_cast<const PRINTER_INFO_4W *>(spazio.data());
    QStringList risultato;
    for (DWORD i = 0; i < numero; ++i) {
        const QString nome = QString::fromWCharArray(elenco[i].pPrinterName);
        if (!nome.isEmpty() && !risultato.contains(nome))
            risultato.append(nome);
    }
    return risultato;
}

QString StampantiWindows::predefinita(const Interruzione * /*interruzione*/) const
{
    // A computer with printers but none marked as the default still has one to print on
    // from the start, as a choice in the list would give.
    DWORD lunghezza = 0;
    GetDefaultPrinterW(nullptr, &lunghezza);
    if (lunghezza > 0) {
        std::vector<wchar_t> nome(lunghezza);
        if (GetDefaultPrinterW(nome.data(), &lunghezza))
            return QString::fromWCharArray(nome.data());
    }
    const QStringList tutte = nomi();
    return tutte.isEmpty() ? QString() : tutte.constFirst();
}

std::unique_ptr<SuperficieStampa> StampantiWindows::apriDocumento(const QString &nome,
                                                                  const Interruzione *interruzione)
{
    // The spooler answers at once; only the finished job has anything to give up.
    if (nome.isEmpty() || !nomi().contains(nome))
        return nullptr;
    auto documento = std::make_unique<SuperficieStampaGdi>(nome, m_titoloLavoro, interruzione);
    if (!documento->aperto())
        return nullptr;
    return documento;
}

GuastoStampa StampantiWindows::guasto(const QString &nome, const Interruzione * /*interruzione*/) const
{
    // The spooler's list now: no printer at all, or not this one any more. (A spooler that is
    // not running lists none, as the printer dialog then shows too.)
    const QStringList tutte = nomi();
    if (tutte.isEmpty())
        return {GuastoStampa::Causa::NessunaStampante, {}};
    if (!nome.isEmpty() && !tutte.contains(nome))
        return {GuastoStampa::Causa::StampanteTolta, {}};
    return {};
}
