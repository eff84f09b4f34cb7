/*
 * Finds the exercise form's controls afresh on every call by searching its children, and caches
 * nothing. Named controls go through chiamato, which matches accessible or object names. OK is
 * matched by its caption, single parts by type alone, and the results labels are asked of the
 * results panel. The form is held by QPointer, so lookups that test m_form return nullptr once it
 * is deleted.
 */
#include "support/VistaOperativo.h"

#include "comune/ScalaturaModulo.h"
#include "exercises/EsitoVerifica.h"
#include "exercises/PannelloRisultati.h"
#include "exercises/RiquadroInsieme.h"
#include "platform/PulsanteGrande.h"

#include <array>

namespace {
// Option1's index order, 0 Aggiungi to 4 Esci, spelled as chiamato matches them.
const std::array<const char *, 5> nomiTasti = {"Aggiungi", "Togli", "Verifica", "Avanti", "Esci"};
// Option3's answers: index 0 is Sì, 1 is No.
const std::array<QString, 2> nomiRisposte = {QStringLiteral("Sì"), QStringLiteral("No")};
} // namespace

VistaOperativo::VistaOperativo(QWidget *form)
    : m_form(form)
{
}

// Returns the first child of type T, in findChildren's order, whose accessible name or object name
// equals nome. One lookup thus serves both controls named for a screen reader and parts named in
// the design.
template<typename T>
T *VistaOperativo::chiamato(const QString &nome) const
{
    if (!m_form)
        return nullptr;
    const auto tutti = m_form->findChildren<T *>();
    for (T *w : tutti)
        if (w->accessibleName() == nome || w->objectName() == nome)
            return w;
    return nullptr;
}

// An index outside 0..4 gives nullptr without searching; index 2 looks for Verifica.
PulsanteGrande *VistaOperativo::Option1(int indice) const
{
    return indice >= 0 && indice < int(nomiTasti.size())
               ? chiamato<PulsanteGrande>(QString::fromLatin1(nomiTasti[std::size_t(indice)]))
               : nullptr;
}

PulsanteGrande *VistaOperativo::Option3(int indice) const
{
    return indice == 0 || indice == 1 ? chiamato<PulsanteGrande>(nomiRisposte[std::size_t(indice)])
                                      : nullptr;
}

// Matched by caption, not by name: the first PulsanteGrande whose text is OK.
PulsanteGrande *VistaOperativo::optOK() const
{
    if (!m_form)
        return nullptr;
    const auto tutti = m_form->findChildren<PulsanteGrande *>();
    for (PulsanteGrande *b : tutti)
        if (b->text() == QLatin1String("OK"))
            return b;
    return nullptr;
}

// Found by type alone among all descendants, so the first EsitoVerifica wins.
EsitoVerifica *VistaOperativo::LblEsito() const
{
    return m_form ? m_form->findChild<EsitoVerifica *>() : nullptr;
}

QLabel *VistaOperativo::LblCoppie() const { return chiamato<QLabel>(QStringLiteral("LblCoppie")); }
CollegamentiCoppie *VistaOperativo::collegamenti() const
{
    return m_form ? m_form->findChild<CollegamentiCoppie *>() : nullptr;
}
QLabel *VistaOperativo::Label2() const { return chiamato<QLabel>(QStringLiteral("Label2")); }
RiquadroInsieme *VistaOperativo::FraSfondoS() const { return chiamato<RiquadroInsieme>(QStringLiteral("FraSfondoS")); }
RiquadroInsieme *VistaOperativo::FraSfondoD() const { return chiamato<RiquadroInsieme>(QStringLiteral("FraSfondoD")); }
// The form must hold a box named FraSfondoS, since the result is used directly; the slot number
// goes unchanged to its casella.
QLabel *VistaOperativo::Image1(int casella) const { return FraSfondoS()->casella(casella); }
QLabel *VistaOperativo::Image2(int casella) const { return FraSfondoD()->casella(casella); }
QFrame *VistaOperativo::fraTastierino() const { return chiamato<QFrame>(QStringLiteral("Tastierino")); }
QFrame *VistaOperativo::fraAiuto() const { return chiamato<QFrame>(QStringLiteral("Aiuto")); }
QFrame *VistaOperativo::fraIntervento() const { return chiamato<QFrame>(QStringLiteral("Intervento")); }

// The first QLabel anywhere inside the Aiuto frame, or nullptr when that frame is absent.
QLabel *VistaOperativo::LblAiuto() const
{
    return fraAiuto() ? fraAiuto()->findChild<QLabel *>() : nullptr;
}

QLabel *VistaOperativo::lblIntervento() const
{
    return fraIntervento() ? fraIntervento()->findChild<QLabel *>() : nullptr;
}

PannelloRisultati *VistaOperativo::frmElaborazione() const
{
    return m_form ? m_form->findChild<PannelloRisultati *>() : nullptr;
}

// These ask the results panel for its own labels, so the form must hold a PannelloRisultati.
QLabel *VistaOperativo::Label5(int indice) const { return frmElaborazione()->Label5(indice); }
QLabel *VistaOperativo::LblOperazione() const { return frmElaborazione()->LblOperazione(); }
QLabel *VistaOperativo::lblRisEsatte() const { return frmElaborazione()->lblRisEsatte(); }
QLabel *VistaOperativo::lblRisErrate() const { return frmElaborazione()->lblRisErrate(); }
QLabel *VistaOperativo::LblTempoParziale() const { return frmElaborazione()->LblTempoParziale(); }
QLabel *VistaOperativo::LblTempoTotale() const { return frmElaborazione()->LblTempoTotale(); }

const ScalaturaModulo &VistaOperativo::scalatura() const
{
    // Only a direct child counts, of any name. The form must be set and own one, since the result
    // is dereferenced.
    return *m_form->findChild<ScalaturaModulo *>(QString(), Qt::FindDirectChildrenOnly);
}
