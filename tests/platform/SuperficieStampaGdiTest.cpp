#include "platform/SuperficieStampaGdi.h"
#include "support/Righe.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <winspool.h>

namespace {

using righe::PrintTo;
using Esito = SuperficieStampaGdi::EsitoLavoro;

// A job's status bits as the spooler reports them right after the job was handed over, and
// whether the page counts as printed (no message) or failed ("Problema di stampa nella stampante
// utilizzata.", and the job withdrawn).
struct StatoLavoro
{
    const char *nome;
    unsigned long stato;
    Esito atteso;
};

using StatiDelLavoro = ::testing::TestWithParam<StatoLavoro>;

} // namespace

TEST_P(StatiDelLavoro, DecidonoSeLaPaginaEStampata)
{
    EXPECT_EQ(SuperficieStampaGdi::esitoLavoro(GetParam().stato), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Spooler, StatiDelLavoro,
    ::testing::Values(
        StatoLavoro{"gia_uscito_o_sconosciuto", 0, Esito::Preso},
        StatoLavoro{"in_coda", JOB_STATUS_SPOOLING, Esito::Preso},
        StatoLavoro{"in_stampa", JOB_STATUS_PRINTING, Esito::Preso},
        StatoLavoro{"stampato", JOB_STATUS_PRINTED | JOB_STATUS_COMPLETE, Esito::Preso},
        StatoLavoro{"trattenuto_in_pausa", JOB_STATUS_PAUSED, Esito::Preso},
        StatoLavoro{"stampante_spenta", JOB_STATUS_OFFLINE | JOB_STATUS_ERROR, Esito::Preso},
        StatoLavoro{"carta_finita", JOB_STATUS_PAPEROUT | JOB_STATUS_ERROR, Esito::Preso},
        StatoLavoro{"serve_qualcuno", JOB_STATUS_USER_INTERVENTION | JOB_STATUS_ERROR, Esito::Preso},
        StatoLavoro{"errore_senza_causa", JOB_STATUS_ERROR | JOB_STATUS_PRINTING, Esito::Fallito},
        StatoLavoro{"driver_bloccato", JOB_STATUS_BLOCKED_DEVQ, Esito::Fallito},
        StatoLavoro{"in_cancellazione", JOB_STATUS_DELETING | JOB_STATUS_PRINTING, Esito::Fallito},
        StatoLavoro{"cancellato", JOB_STATUS_DELETED, Esito::Fallito}),
    righe::perNome);
