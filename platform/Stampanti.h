#pragma once

#include "platform/GuastoStampa.h"

#include <QString>
#include <QStringList>
#include <memory>

class Interruzione;
class SuperficieStampa;

// The printers the system offers: CUPS's on Linux, the print spooler's on Windows, each in a
// class of its own that the build picks; tests use their own. Every question may wait on the
// printer server: under an `interruzione` it waits as long as that allows and gives up when it
// says so (a document keeps obeying it until it ends, so it must outlive the document); without
// one a silent server is given up after a short wait.
class Stampanti
{
public:
    virtual ~Stampanti() = default;

    // The system's printers; print jobs carry `titoloLavoro` as their name in the queue.
    static std::unique_ptr<Stampanti> delSistema(const QString &titoloLavoro = QStringLiteral("Tandorino"));

    // Installed printers by device name, in the system's order; saved option sets of a printer
    // follow it as "printer/instance".
    virtual QStringList nomi(const Interruzione *interruzione = nullptr) const = 0;
    // The user's or the system's default printer; the first printer when neither names one;
    // empty when there is none.
    virtual QString predefinita(const Interruzione *interruzione = nullptr) const = 0;
    // A document on the named printer, or nullptr when that printer cannot take one
    // (unknown name, no printer, printer refusing jobs).
    virtual std::unique_ptr<SuperficieStampa> apriDocumento(const QString &nome,
                                                            const Interruzione *interruzione = nullptr) = 0;
    // Why the named printer cannot take a document now, as the system tells it: asked once a
    // print has failed.
    virtual GuastoStampa guasto(const QString & /*nome*/,
                                const Interruzione * /*interruzione*/ = nullptr) const
    {
        return {};
    }
};
