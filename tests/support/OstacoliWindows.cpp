/*
 * Leaves the obstacles out on Windows: disponibili() answers false, and both guards change
 * nothing.
 */
#include "support/Ostacoli.h"

bool Ostacoli::disponibili()
{
    return false;
}

ComeUtenteComune::ComeUtenteComune() = default;
ComeUtenteComune::~ComeUtenteComune() = default;

struct DiscoQuasiPieno::Prima
{
};

DiscoQuasiPieno::DiscoQuasiPieno() = default;
DiscoQuasiPieno::~DiscoQuasiPieno() = default;
