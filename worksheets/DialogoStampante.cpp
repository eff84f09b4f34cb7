/*
 * Builds the printer form only on first use and keeps it, so every later show reuses that one
 * instance.
 */
#include "worksheets/DialogoStampante.h"

#include "worksheets/FrmStampante.h"

DialogoStampante::DialogoStampante(Contesto &contesto)
    : m_contesto(contesto)
{
}

DialogoStampante::~DialogoStampante() = default;

FrmStampante &DialogoStampante::modulo()
{
    if (!m_modulo)
        m_modulo = std::make_unique<FrmStampante>(m_contesto);
    return *m_modulo;
}

void DialogoStampante::mostra()
{
    modulo().mostraModale();
}

void DialogoStampante::chiudi()
{
    // Does nothing when the form was never built or is already hidden.
    if (m_modulo && m_modulo->isVisible())
        m_modulo->close();
}
