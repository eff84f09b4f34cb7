#pragma once

#include <QString>

class ModelloScheda;
class QPushButton;
class QWidget;

// The way about a worksheet preview: its two halves, one shown at a time as the model says,
// and the button under them that switches between them. The button's caption names the half
// a press will show.
class MetaAnteprima
{
public:
    explicit MetaAnteprima(ModelloScheda &modello);

    // `primaDopoScambio` is how a switch words the first half.
    void imposta(QWidget *prima, QWidget *seconda, QPushButton *scambio,
                 const QString &primaDopoScambio);
    // The half the model holds now, as a switch shows it or otherwise.
    void mostra(bool dopoScambio);

private:
    ModelloScheda &m_modello;
    QWidget *m_prima = nullptr;
    QWidget *m_seconda = nullptr;
    QPushButton *m_scambio = nullptr;
    QString m_primaDopoScambio;
};
