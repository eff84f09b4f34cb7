#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class Contesto;
class Interruzione;
class StampaInCorso;
class QWidget;

// The one piece of slow work a worksheet form has at a time (a page or a class set on its way
// to the printer, a PDF being written): it runs on a worker while the form waits, painted but
// deaf, behind a window that says what is going on if it takes long. The user hears how it went
// once it is over.
class LavoroInSottofondo : public QObject
{
    Q_OBJECT

public:
    // What the user is told when the work is over: nothing when testo is empty; spiegazione,
    // under it, what can be done about it.
    struct Avviso
    {
        QString testo;
        QString spiegazione;
    };
    // Runs on the worker; it touches no widget, and gives up when `interruzione` says so.
    using Lavoro = std::function<Avviso(const Interruzione &interruzione)>;

    LavoroInSottofondo(QWidget *modulo, Contesto &contesto);
    // Work still under way gives up, so that its worker lets go of the printers soon.
    ~LavoroInSottofondo() override;

    // Starts lavoro, which may take up to limite, unless some work is under way already. The
    // window says attesa; its "Annulla" gives the work up at once and shows seAnnullata, if
    // anything.
    void avvia(const QString &attesa, std::chrono::seconds limite, Lavoro lavoro,
               const QString &seAnnullata);

    bool inCorso() const;
    // The window that comes up when the work is slow, while it is up.
    QWidget *finestra() const;

Q_SIGNALS:
    // The work is over, whichever way, and the user has been told.
    void concluso();

private:
    void concludi(const Avviso &avviso);

    QWidget *m_modulo;
    Contesto &m_contesto;
    QPointer<StampaInCorso> m_corsa;
    std::shared_ptr<Interruzione> m_interruzione;
};
