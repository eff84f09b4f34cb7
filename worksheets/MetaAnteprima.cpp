/*
 * Shows one of a preview's two halves, as the model's current half says, and wires a switch button
 * that flips the model and redraws. imposta stores the widgets before its first mostra call,
 * because mostra dereferences them.
 */
#include "worksheets/MetaAnteprima.h"

#include "worksheets/ModelloScheda.h"

#include <QPushButton>

namespace {
const QString testoSecondaParte = QStringLiteral("Visualizza la seconda parte");
const QString testoPrimaParte = QStringLiteral("Visualizza la prima parte");
} // namespace

MetaAnteprima::MetaAnteprima(ModelloScheda &modello)
    : m_modello(modello)
{
}

void MetaAnteprima::imposta(QWidget *prima, QWidget *seconda, QPushButton *scambio,
                            const QString &primaDopoScambio)
{
    m_prima = prima;
    m_seconda = seconda;
    m_scambio = scambio;
    m_primaDopoScambio = primaDopoScambio;
    QObject::connect(scambio, &QPushButton::clicked, scambio, [this] {
        m_modello.scambiaMeta();
        mostra(true);
    });
    mostra(false);
}

void MetaAnteprima::mostra(bool dopoScambio)
{
    const bool prima = m_modello.meta() == ModelloScheda::Meta::Prima;
    // From Prima the caption offers the second half; from Seconda it gives the caller's wording
    // only after a press, otherwise the plain first-half text.
    m_scambio->setText(prima ? testoSecondaParte : dopoScambio ? m_primaDopoScambio : testoPrimaParte);
    m_prima->setVisible(prima);
    m_seconda->setVisible(!prima);
}
