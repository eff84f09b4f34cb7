#include "worksheets/StampaInCorso.h"

#include "platform/Aspetto.h"
#include "platform/Interruzione.h"
#include "platform/Sveglia.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

StampaInCorso::StampaInCorso(QWidget *modulo, std::shared_ptr<Interruzione> interruzione,
                             std::unique_ptr<Sveglia> sveglia, const QString &testo)
    : QObject(modulo)
    , m_modulo(modulo)
    , m_interruzione(std::move(interruzione))
    , m_sveglia(std::move(sveglia))
    , m_moduloAttivo(modulo && modulo->isActiveWindow())
{
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    creaFinestra(testo);
    m_sveglia->punta(attesaPrimaDellaFinestra, [this] { mostraFinestra(); });
}

StampaInCorso::~StampaInCorso()
{
    // The form itself may be going: it is not handed the keyboard back.
    m_moduloAttivo = false;
    termina();
}

QDialog *StampaInCorso::finestra() const
{
    return m_mostrata ? m_finestra.data() : nullptr;
}

void StampaInCorso::termina()
{
    if (m_terminata)
        return;
    m_terminata = true;
    m_sveglia->ferma();
    QGuiApplication::restoreOverrideCursor();
    if (m_finestra) {
        m_finestra->hide();
        m_finestra->deleteLater();
    }
    // The form had the keyboard before the window took it over; it gets it back.
    if (m_modulo && m_moduloAttivo && !m_modulo->isActiveWindow())
        m_modulo->activateWindow();
}

void StampaInCorso::creaFinestra(const QString &testo)
{
    auto *finestra = new QDialog(m_modulo, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    finestra->setWindowTitle(QStringLiteral("Tandorino"));
    finestra->setObjectName(QStringLiteral("StampaInCorso"));

    auto *etichetta = new QLabel(testo, finestra);
    etichetta->setFont(Aspetto::arial(12));
    auto *barra = new QProgressBar(finestra);
    barra->setRange(0, 0); // no measure of how far the printer has got: just alive
    barra->setTextVisible(false);
    auto *annulla = new QPushButton(QStringLiteral("Annulla"), finestra);
    annulla->setFont(Aspetto::arial(9.75));
    annulla->setObjectName(QStringLiteral("Annulla"));
    // Unseen, it must not be pressed either: a window with no opacity still takes clicks.
    annulla->setEnabled(false);

    auto *colonna = new QVBoxLayout(finestra);
    colonna->addWidget(etichetta);
    colonna->addWidget(barra);
    colonna->addWidget(annulla, 0, Qt::AlignHCenter);

    connect(annulla, &QPushButton::clicked, this, [this] {
        m_interruzione->annulla();
        Q_EMIT annullata();
    });
    // Escape or the window's close button mean the same as "Annulla" once it can be seen;
    // before that it stays, unseen, keeping the form deaf.
    connect(finestra, &QDialog::rejected, this, [this, annulla] {
        if (m_mostrata)
            annulla->click();
        else if (!m_terminata)
            m_finestra->show();
    });
    m_finestra = finestra;

    // The window is modal to its form from the press on, so that Qt itself keeps every input
    // (mouse, keys, the close button) from the form, while the other windows go on; until the
    // half second has passed it is there unseen and leaves the form active, so the form looks
    // just as it did. A desktop without a compositor shows no window as transparent, so the
    // unseen window also waits away from every screen.
    finestra->setWindowModality(Qt::WindowModal);
    finestra->setAttribute(Qt::WA_ShowWithoutActivating);
    finestra->setWindowOpacity(0.0);
    finestra->move(-32000, -32000);
    finestra->show();
}

void StampaInCorso::mostraFinestra()
{
    if (!m_finestra)
        return;
    m_mostrata = true;
    const QRect sopra = m_modulo ? m_modulo->frameGeometry() : QRect();
    if (sopra.isValid())
        m_finestra->move(sopra.center() - m_finestra->rect().center());
    m_finestra->setWindowOpacity(1.0);
    m_finestra->setAttribute(Qt::WA_ShowWithoutActivating, false);
    m_finestra->raise();
    m_finestra->activateWindow();
    if (auto *annulla = m_finestra->findChild<QPushButton *>(QStringLiteral("Annulla"))) {
        annulla->setEnabled(true);
        annulla->setFocus(Qt::OtherFocusReason);
    }
}
