#pragma once

#include <QString>
#include <functional>
#include <memory>

class Avvisi;
class QObject;
class Galleria;
class GeneratoreCasuale;
class Orologio;
class Scansione;
class SceltaFile;
class Stampanti;
class Sveglia;
class Voce;

// What the whole run shares: the clock, the random generator, the message boxes, the file
// dialog, the printers and the current printer, and the picture gallery.
// It owns no window.
// main() owns one; tests build their own with fakes. Forms receive it by reference.
class Contesto
{
public:
    Contesto(Orologio &orologio, GeneratoreCasuale &casuale, Avvisi &avvisi, Stampanti &stampanti);
    ~Contesto();
    Contesto(const Contesto &) = delete;
    Contesto &operator=(const Contesto &) = delete;

    Orologio &orologio() const { return m_orologio; }
    GeneratoreCasuale &casuale() const { return m_casuale; }
    Avvisi &avvisi() const { return m_avvisi; }
    Stampanti &stampanti() const { return m_stampanti; }

    // The system's file dialog until a test puts its own chooser in its place.
    SceltaFile &sceltaFile() const { return *m_sceltaFile; }
    void impostaSceltaFile(SceltaFile &scelta) { m_sceltaFile = &scelta; }

    // Reading aloud, off at start: the system's voice until a test puts its own in its place.
    Voce &voce() const { return *m_voce; }
    void impostaVoce(Voce &voce) { m_voce = &voce; }

    // A new alarm for whoever waits a while before acting: the system's until a test gives
    // the alarms it sets itself.
    std::unique_ptr<Sveglia> nuovaSveglia() const;
    void impostaSveglie(std::function<std::unique_ptr<Sveglia>()> fabbrica)
    {
        m_sveglie = std::move(fabbrica);
    }

    // Board mode, for a classroom touch display: every form full screen. Off unless asked for
    // at start.
    bool schermoIntero() const { return m_schermoIntero; }
    void impostaSchermoIntero(bool acceso) { m_schermoIntero = acceso; }

    // The exercise shows how the two sets pair off after each verdict and in the answer. On
    // unless the run starts without it.
    bool coppie() const { return m_coppie; }
    void impostaCoppie(bool mostrate) { m_coppie = mostrate; }
    // Switch access: off unless asked for at start. Its highlight says each control's name with
    // the run's voice, whichever that is when it moves.
    Scansione &scansione() const { return *m_scansione; }
    void impostaScansione(std::unique_ptr<Scansione> scansione);

    // The gallery is loaded on first use and stays until the run ends.
    const Galleria &galleria();

    // The printer every worksheet prints on: the system default at start, then the user's choice.
    // Empty until the printers have named their default, or when there is none.
    const QString &stampanteCorrente() const { return m_stampanteCorrente; }
    // The user's choice: it stands for the rest of the run.
    void impostaStampanteCorrente(const QString &nome);
    // The system's default, once read: it becomes the current printer unless the user has
    // already chosen one.
    void stampantePredefinitaLetta(const QString &nome);
    // Reads the default on a worker, so that start-up never waits on the printers; the answer
    // is taken only while `destinatario` still exists.
    void cercaStampantePredefinita(QObject *destinatario);

private:
    Orologio &m_orologio;
    GeneratoreCasuale &m_casuale;
    Avvisi &m_avvisi;
    Stampanti &m_stampanti;
    std::unique_ptr<SceltaFile> m_sceltaSistema;
    SceltaFile *m_sceltaFile;
    std::unique_ptr<Voce> m_voceSistema;
    Voce *m_voce;
    std::function<std::unique_ptr<Sveglia>()> m_sveglie;
    std::unique_ptr<Scansione> m_scansione;
    std::unique_ptr<Galleria> m_galleria;
    QString m_stampanteCorrente;
    bool m_stampanteScelta = false;
    bool m_schermoIntero = false;
    bool m_coppie = true;
};
