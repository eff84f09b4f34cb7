#include "platform/DisplayGrafico.h"

const char *DisplayGrafico::mancante()
{
    // A Windows program always starts on a desktop, even one nobody is looking at.
    return nullptr;
}
