/*
 * Bundles the fakes a test steers and reads and, built over them by the constructor, a Contesto
 * that operator* hands out; copying is disabled.
 */
#pragma once

#include "comune/Contesto.h"
#include "support/AvvisiRegistrati.h"
#include "support/GeneratoreFinto.h"
#include "support/OrologioFinto.h"
#include "support/SceltaFileFinta.h"
#include "support/StampantiFinte.h"
#include "support/SveglieFinte.h"

#include <memory>

// The run's shared objects over fakes a test can steer and read.
struct ContestoFinto
{
    explicit ContestoFinto(QStringList stampanti = {}, QString predefinita = {});
    ~ContestoFinto();
    ContestoFinto(const ContestoFinto &) = delete;
    ContestoFinto &operator=(const ContestoFinto &) = delete;

    SveglieFinte sveglie;
    OrologioFinto orologio;
    GeneratoreFinto casuale;
    AvvisiRegistrati avvisi;
    SceltaFileFinta sceltaFile;
    StampantiFinte stampanti;
    // Declared last, so it is built after the fakes it is made from and destroyed before them.
    std::unique_ptr<Contesto> contesto;

    Contesto &operator*() { return *contesto; }
};
