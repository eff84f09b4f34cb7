/*
 * Holds the run's shared services: it keeps the clock, random generator, message boxes and
 * printers it is given, and builds its own file chooser, voice and switch scanner, the first two
 * replaceable by pointer. The gallery is built on first request. The current printer follows the
 * default read on a worker until a user choice is recorded.
 */
#include "comune/Contesto.h"

#include "comune/Galleria.h"
#include "platform/InSottofondo.h"
#include "platform/Scansione.h"
#include "platform/SceltaFile.h"
#include "platform/Stampanti.h"
#include "platform/Sveglia.h"
#include "platform/Voce.h"

// m_sceltaFile and m_voce are declared after the objects they point to, so they are taken once
// those exist.
Contesto::Contesto(Orologio &orologio, GeneratoreCasuale &casuale, Avvisi &avvisi,
                   Stampanti &stampanti)
    : m_orologio(orologio)
    , m_casuale(casuale)
    , m_avvisi(avvisi)
    , m_stampanti(stampanti)
    , m_sceltaSistema(std::make_unique<SceltaFile>())
    , m_sceltaFile(m_sceltaSistema.get())
    , m_voceSistema(std::make_unique<Voce>(Voce::motoreDelSistema()))
    , m_voce(m_voceSistema.get())
    , m_scansione(std::make_unique<Scansione>())
{
}

Contesto::~Contesto() = default;

std::unique_ptr<Sveglia> Contesto::nuovaSveglia() const
{
    return m_sveglie ? m_sveglie() : std::make_unique<Sveglia>();
}

void Contesto::impostaScansione(std::unique_ptr<Scansione> scansione)
{
    m_scansione = std::move(scansione);
    // The announcement calls voce() at each move, so a voice set later through impostaVoce is the
    // one heard.
    m_scansione->impostaAnnuncio([this](const QString &nome) { voce().dici(nome); });
}

const Galleria &Contesto::galleria()
{
    if (!m_galleria)
        m_galleria = std::make_unique<Galleria>();
    return *m_galleria;
}

void Contesto::impostaStampanteCorrente(const QString &nome)
{
    m_stampanteCorrente = nome;
    m_stampanteScelta = true;
}

void Contesto::stampantePredefinitaLetta(const QString &nome)
{
    if (!m_stampanteScelta)
        m_stampanteCorrente = nome;
}

void Contesto::cercaStampantePredefinita(QObject *destinatario)
{
    // The worker only asks the printers; its answer goes through stantePredefinitaLetta, so a
    // choice made while waiting is kept.
    InSottofondo::esegui(
        destinatario, [&stampanti = m_stampanti] { return stampanti.predefinita(); },
        [this](const QString &nome) { stampantePredefinitaLetta(nome); });
}
