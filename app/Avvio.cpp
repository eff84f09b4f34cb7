#include "app/Avvio.h"

#include "comune/Contesto.h"
#include "app/FrmInizio.h"
#include "app/RigaDiComando.h"
#include "platform/Avvisi.h"
#include "platform/GeneratoreCasuale.h"
#include "platform/InSottofondo.h"
#include "platform/Orologio.h"
#include "platform/Scansione.h"
#include "platform/SchermoIntero.h"
#include "platform/Stampanti.h"
#include "platform/SuggerimentiAlClic.h"
#include "platform/TocchiComeClic.h"
#include "platform/Twips.h"
#include "platform/Voce.h"
#include "worksheets/DialogoStampante.h"
#include "worksheets/FrmStampaSchede.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QTranslator>
#include <cstdlib>

namespace {

const QString iconaProgramma = QStringLiteral(":/immagini/icona.ico");

} // namespace

bool Avvio::installaTraduzioni(QCoreApplication &app)
{
    auto *traduzioni = new QTranslator(&app);
    if (!traduzioni->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduzioni;
        return false;
    }
    return QCoreApplication::installTranslator(traduzioni);
}

int Avvio::esegui(QApplication &app, const RigaDiComando::Opzioni &opzioni,
                  const std::function<void(QWidget &)> &sonda)
{
    QApplication::setApplicationName(QStringLiteral("Tandorino"));
    installaTraduzioni(app);
    if (QFile::exists(iconaProgramma))
        QApplication::setWindowIcon(QIcon(iconaProgramma));
    TocchiComeClic tocchi;
    app.installEventFilter(&tocchi);
    SuggerimentiAlClic suggerimenti;
    app.installEventFilter(&suggerimenti);
    // "--schermo-intero" is board mode, as the desktop entry's action "Tandorino a schermo
    // intero" starts it. Qt's scale is set before the first window: the design that must fit
    // the board is the tallest working form, a worksheet, with its menu bar.
    const bool schermoIntero = opzioni.schermoIntero;
    if (schermoIntero) {
        QMenuBar barra;
        barra.addMenu(QStringLiteral("Stampa schede"));
        const Twips twips = Twips::schermo();
        const QSizeF scheda = FrmStampaSchede::clientProgetto;
        SchermoIntero::ingrandisci(QSizeF(twips.inPixel(scheda.width()),
                                          twips.inPixel(scheda.height()) + barra.sizeHint().height()));
    }

    Orologio orologio;
    GeneratoreCasuale casuale;
    Avvisi avvisi;
    const std::unique_ptr<Stampanti> stampanti = Stampanti::delSistema();
    Contesto contesto(orologio, casuale, avvisi, *stampanti);
    DialogoStampante dialogoStampante(contesto);
    // "--voce" starts with reading aloud on, as the desktop entry's second action does.
    if (opzioni.voce)
        contesto.voce().accendi(true);
    contesto.impostaSchermoIntero(schermoIntero);
    // "--senza-coppie": the verdict alone, with no pairs drawn, ringed or told.
    contesto.impostaCoppie(opzioni.coppie);
    // "--scansione" is switch access, as the desktop entry's action "Tandorino con sensore"
    // starts it; it works in board mode too.
    if (opzioni.sensori > 0)
        contesto.impostaScansione(std::make_unique<Scansione>(static_cast<Scansione::Sensori>(opzioni.sensori),
                                                              opzioni.passo, std::make_unique<Sveglia>()));

    int esito = EXIT_SUCCESS;
    {
        // The start screen lives for the whole run; once it has closed every form the program
        // ends, even if a hidden window (the printer dialog) is still around.
        FrmInizio inizio(contesto, dialogoStampante);
        QObject::connect(&inizio, &FrmInizio::programmaFinito, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        if (sonda)
            sonda(inizio);
        SchermoIntero::mostra(&inizio, schermoIntero);
        // The first frame does not wait for the printers: their default comes when it comes.
        contesto.cercaStampantePredefinita(&inizio);
        esito = QApplication::exec();
        // Forms closed at the end are deleted before the context they refer to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A print or a question to the printers still on a worker has been told to give up by its
    // form; the printers it uses must outlive it.
    InSottofondo::attendiTutti();
    return esito;
}
