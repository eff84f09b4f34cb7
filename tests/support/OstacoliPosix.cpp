#include "support/Ostacoli.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

bool Ostacoli::disponibili()
{
    return true;
}

ComeUtenteComune::ComeUtenteComune()
    : m_eraRoot(geteuid() == 0)
{
    // The real user too, which access() and so QFileInfo's permissions answer for; root stays
    // the saved user, to come back to.
    if (m_eraRoot) {
        EXPECT_EQ(setresuid(65534, 65534, 0), 0);
    }
}

ComeUtenteComune::~ComeUtenteComune()
{
    if (m_eraRoot) {
        EXPECT_EQ(setresuid(0, 0, 0), 0);
    }
}

struct DiscoQuasiPieno::Prima
{
    rlimit limite{};
    void (*segnale)(int) = SIG_DFL;
};

DiscoQuasiPieno::DiscoQuasiPieno()
    : m_prima(std::make_unique<Prima>())
{
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &m_prima->limite), 0);
    m_prima->segnale = std::signal(SIGXFSZ, SIG_IGN);
    rlimit stretto = m_prima->limite;
    stretto.rlim_cur = 16 * 1024;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &stretto), 0);
}

DiscoQuasiPieno::~DiscoQuasiPieno()
{
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &m_prima->limite), 0);
    std::signal(SIGXFSZ, m_prima->segnale);
}
