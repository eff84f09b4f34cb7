#include "platform/SceltaFile.h"

#include <QFileDialog>
#include <QFileInfo>

QString SceltaFile::percorsoPerSalvare(QWidget *genitore, const QString &titolo,
                                       const QString &proposta, const QString &filtro)
{
    // As QFileDialog::getSaveFileName(), with one difference: a name typed without an extension
    // gets ".pdf" before the dialog checks whether the file exists, so the question about
    // replacing a file is asked of the file that will really be written.
    QFileDialog dialogo(genitore, titolo);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilter(filtro);
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    // Folder and name apart: Windows's own dialog takes only a name from selectFile() and would
    // open wherever the program was started.
    const QFileInfo proposto(proposta);
    dialogo.setDirectory(proposto.absolutePath());
    dialogo.selectFile(proposto.fileName());
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}
