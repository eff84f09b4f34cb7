/*
 * Fixes the deadline once, at construction, as the clock's instant plus the time allowed;
 * scaduta() compares each later reading against it.
 */
#include "platform/Interruzione.h"

#include "platform/Orologio.h"

namespace {
const Orologio orologioDelSistema;
} // namespace

Interruzione::Interruzione(std::chrono::milliseconds tempoConcesso)
    : Interruzione(tempoConcesso, orologioDelSistema)
{
}

Interruzione::Interruzione(std::chrono::milliseconds tempoConcesso, const Orologio &orologio)
    : m_orologio(orologio)
    , m_scadenza(orologio.istante() + tempoConcesso)
{
}

bool Interruzione::scaduta() const
{
    // Reaching the deadline exactly counts as expired, so a zero time allowed is expired from the
    // start.
    return m_orologio.istante() >= m_scadenza;
}
