#pragma once

#include <QPointer>
#include <QWidget>

// The switch access highlight: a thick black double ring around the control with the focus,
// drawn over it in its window. Black and white bands show on the forms' pinks and cyans and to
// colour-blind eyes alike, and the ring tells by its shape, not by its colour. It takes no
// input and no focus.
class AnelloScansione : public QWidget
{
    Q_OBJECT

public:
    AnelloScansione();

    // Moves around `controllo`, in its window, on top of everything there; null hides it.
    void circonda(QWidget *controllo);
    QWidget *controllo() const { return m_controllo; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QWidget> m_controllo;
};
