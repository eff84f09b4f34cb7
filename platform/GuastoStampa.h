#pragma once

#include <QString>

// Why a print did not come out, as far as the system tells: the causes a teacher can do
// something about. Ignota when the system says nothing more than that it failed.
struct GuastoStampa
{
    enum class Causa {
        Ignota,
        // The system has no printer at all.
        NessunaStampante,
        // The printer is there but turns jobs away (a queue set to refuse them).
        RifiutaLavori,
        // The printer is no longer among the system's, though the program was given its name.
        StampanteTolta,
    };

    Causa causa = Causa::Ignota;
    // The system's own words for a refusal, when it gives any (CUPS's printer-state-message).
    QString motivo;
};
