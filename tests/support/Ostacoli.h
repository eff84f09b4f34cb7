#pragma once

#include <memory>

// What a test puts in a save's way that only the system can: a folder the user may not write in
// (a test run as root writes everywhere) and a disk that fills up. Linux has both; Windows has no
// limit on one process's file size and no user for a test to become, so there a test that needs
// them is skipped.
namespace Ostacoli {
bool disponibili();
}

// While it lives, this process writes as an ordinary user would: when it runs as root its
// real and effective user become "nobody", and back afterwards.
class ComeUtenteComune
{
public:
    ComeUtenteComune();
    ~ComeUtenteComune();
    ComeUtenteComune(const ComeUtenteComune &) = delete;
    ComeUtenteComune &operator=(const ComeUtenteComune &) = delete;

private:
    bool m_eraRoot = false;
};

// While it lives, no file of this process grows past a few kilobytes: a write beyond fails
// with an error, as on a full disk, instead of the signal that would end the program.
class DiscoQuasiPieno
{
public:
    DiscoQuasiPieno();
    ~DiscoQuasiPieno();
    DiscoQuasiPieno(const DiscoQuasiPieno &) = delete;
    DiscoQuasiPieno &operator=(const DiscoQuasiPieno &) = delete;

private:
    struct Prima;
    std::unique_ptr<Prima> m_prima;
};
