#include "platform/SceltaFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// QFileDialog records its history, last folder, view and sidebar in the user's settings under
// the "QtProject" organisation each time one is destroyed, and has no option against it (Qt 6.4's
// QFileDialogPrivate::saveSettings(), called from its destructor): on Linux that is
// ~/.config/QtProject.conf, which every account the program saved a file in would keep. The
// program opens the dialog where it proposes to save anyway, so there is nothing worth
// remembering: while the dialog lives, user settings in the native format point at a temporary
// folder of this object's, which goes with it, and then back to where Qt keeps them on Linux
// (the configuration folder). Only the dialog's lifetime is redirected: the program keeps no
// settings of its own, and nothing else reads them while the modal dialog is up. (Windows keeps
// these settings in the registry, which no path redirects.)
class ImpostazioniDiPassaggio
{
public:
    ImpostazioniDiPassaggio()
    {
        if (m_cartella.isValid())
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_cartella.path());
    }
    ~ImpostazioniDiPassaggio()
    {
        if (m_cartella.isValid())
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    ImpostazioniDiPassaggio(const ImpostazioniDiPassaggio &) = delete;
    ImpostazioniDiPassaggio &operator=(const ImpostazioniDiPassaggio &) = delete;

private:
    QTemporaryDir m_cartella;
};

} // namespace

QString SceltaFile::percorsoPerSalvare(QWidget *genitore, const QString &titolo,
                                       const QString &proposta, const QString &filtro)
{
    // A new account may not have the proposed folder yet: made now, the dialog opens there and
    // the proposed name is saved where it says. Where it cannot be made, the home folder stands
    // in (a dialog asked for a folder that is not there would open anywhere).
    QFileInfo proposto(proposta);
    if (!QDir().mkpath(proposto.absolutePath()))
        proposto.setFile(QDir::home(), proposto.fileName());

    // As QFileDialog::getSaveFileName(), with one difference: a name typed without an extension
    // gets ".pdf" before the dialog checks whether the file exists, so the question about
    // replacing a file is asked of the file that will really be written.
    const ImpostazioniDiPassaggio impostazioni;
    QFileDialog dialogo(genitore, titolo);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilter(filtro);
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    // Folder and name apart: Windows's own dialog takes only a name from selectFile() and would
    // open wherever the program was started.
    dialogo.setDirectory(proposto.absolutePath());
    dialogo.selectFile(proposto.fileName());
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}
