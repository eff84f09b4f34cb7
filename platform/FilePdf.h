#pragma once

#include <QString>
#include <memory>

class QByteArray;
class SuperficieStampa;

// A page saved rather than printed: the same printing surface as a printer's, on an A4 portrait
// sheet, whose finished document is written to one file on disk, whole or not at all (an
// existing file stays as it was until the new one is complete).
class FilePdf
{
public:
    enum class Esito {
        DaScrivere,
        Scritto,
        // The file could not even be started there, for one of these reasons: the folder it goes
        // in is not there; a file stands where the path needs a folder; the file is there and
        // may not be changed; the folder may not be written in (or the system would not say why).
        CartellaInesistente,
        FileAlPostoDiCartella,
        FileSolaLettura,
        CartellaNonScrivibile,
        // It was started but not completed (a full disk, a device that failed).
        ScritturaFallita,
    };

    explicit FilePdf(QString percorso);

    // A document whose fineDocumento() writes the file; this object must outlive it.
    std::unique_ptr<SuperficieStampa> apriDocumento(const QString &titolo);

    const QString &percorso() const { return m_percorso; }
    Esito esito() const { return m_esito; }
    // What a failure is about, as the system writes it: the file for ScritturaFallita and
    // FileSolaLettura, the file standing in the way for FileAlPostoDiCartella, otherwise the
    // folder the file goes in.
    const QString &nominato() const { return m_nominato; }

private:
    bool scrivi(const QByteArray &pdf);
    void perCheNonSiApre();

    QString m_percorso;
    Esito m_esito = Esito::DaScrivere;
    QString m_nominato;
};
