#pragma once

#include "exercises/CollegamentiCoppie.h"
#include "exercises/EsitoVerifica.h"
#include "exercises/PannelloRisultati.h"
#include "exercises/RiquadroInsieme.h"
#include "platform/PulsanteGrande.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>

class ScalaturaModulo;

// The exercise form as a test meets it: its controls found by the names a screen reader hears
// (the keypad, the answers, OK) and by the names its parts carry, nothing the form hands out.
// The keypad's buttons by index (0 AGGIUNGI to 4 ESCI), the answers 0 SI and 1 NO, the slots
// 1 to 15.
class VistaOperativo
{
public:
    explicit VistaOperativo(QWidget *form = nullptr);

    PulsanteGrande *Option1(int indice) const;
    PulsanteGrande *Option3(int indice) const;
    PulsanteGrande *optOK() const;
    EsitoVerifica *LblEsito() const;
    QLabel *LblCoppie() const;
    CollegamentiCoppie *collegamenti() const;
    QLabel *Label2() const;
    RiquadroInsieme *FraSfondoS() const;
    RiquadroInsieme *FraSfondoD() const;
    QLabel *Image1(int casella) const;
    QLabel *Image2(int casella) const;
    QFrame *fraTastierino() const;
    QFrame *fraAiuto() const;
    QFrame *fraIntervento() const;
    QLabel *LblAiuto() const;
    QLabel *lblIntervento() const;
    PannelloRisultati *frmElaborazione() const;
    QLabel *Label5(int indice) const;
    QLabel *LblOperazione() const;
    QLabel *lblRisEsatte() const;
    QLabel *lblRisErrate() const;
    QLabel *LblTempoParziale() const;
    QLabel *LblTempoTotale() const;
    const ScalaturaModulo &scalatura() const;

private:
    template<typename T>
    T *chiamato(const QString &nome) const;

    QPointer<QWidget> m_form;
};
