#pragma once

#include "platform/SceltaFile.h"

#include <QStringList>

// Answers the file dialog with the test's path (empty: the user cancelled) and keeps what the
// dialog would have proposed; or, with dialogoVero, shows the system's dialog for the test to
// answer.
class SceltaFileFinta : public SceltaFile
{
public:
    QString percorsoPerSalvare(QWidget *genitore, const QString &titolo, const QString &proposta,
                               const QString &filtro) override
    {
        proposte.append(proposta);
        filtri.append(filtro);
        return dialogoVero ? SceltaFile::percorsoPerSalvare(genitore, titolo, proposta, filtro)
                           : risposta;
    }
    QString risposta;
    bool dialogoVero = false;
    QStringList proposte;
    QStringList filtri;
};
