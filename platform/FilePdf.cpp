#include "platform/FilePdf.h"

#include "platform/SuperficieStampaQt.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QSaveFile>

namespace {
// What a printer that states nothing of its own gets: A4 portrait, the page's coordinates from
// the paper's corner, 300 dots to the inch (the pictures keep their own pixels in any case).
constexpr int puntiPerPollice = 300;
} // namespace

FilePdf::FilePdf(QString percorso)
    : m_percorso(std::move(percorso))
    , m_nominato(QDir::toNativeSeparators(m_percorso))
{
}

std::unique_ptr<SuperficieStampa> FilePdf::apriDocumento(const QString &titolo)
{
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    return std::make_unique<SuperficieStampaQt>(
        a4, puntiPerPollice, titolo, [this](const QByteArray &pdf) { return scrivi(pdf); });
}

bool FilePdf::scrivi(const QByteArray &pdf)
{
    // QSaveFile writes beside the target and renames only after everything reached the disk;
    // on any failure the half-written copy is removed.
    QSaveFile file(m_percorso);
    if (!file.open(QIODevice::WriteOnly)) {
        perCheNonSiApre();
        return false;
    }
    const bool scritto = file.write(pdf) == pdf.size() && file.commit();
    m_esito = scritto ? Esito::Scritto : Esito::ScritturaFallita;
    return scritto;
}

void FilePdf::perCheNonSiApre()
{
    // QSaveFile says only that it could not start; the path itself tells why, on any system.
    // The nearest folder of the path that is there, from the file's own upward to the root at
    // most (the one that is its own folder).
    const QFileInfo file(m_percorso);
    QFileInfo presente(file.absolutePath());
    while (!presente.exists() && presente.absolutePath() != presente.absoluteFilePath())
        presente.setFile(presente.absolutePath());
    if (presente.exists() && !presente.isDir()) {
        m_esito = Esito::FileAlPostoDiCartella;
        m_nominato = QDir::toNativeSeparators(presente.absoluteFilePath());
    } else if (presente.absoluteFilePath() != file.absolutePath()) {
        m_esito = Esito::CartellaInesistente;
        m_nominato = QDir::toNativeSeparators(file.absolutePath());
    } else if (presente.isWritable() && file.exists() && !file.isWritable()) {
        // Only the file stands in the way: another name in the same folder would do.
        m_esito = Esito::FileSolaLettura;
    } else {
        m_esito = Esito::CartellaNonScrivibile;
        m_nominato = QDir::toNativeSeparators(file.absolutePath());
    }
}
