#pragma once

// The exercise kinds: how the second set starts.
enum class TipoEsercizio {
    InsiemeVuoto = 0, // empty: the child inserts elements
    Suvvalente = 1,   // smaller than the first set: the child adds elements
    Prevalente = 2,   // larger than the first set: the child removes elements
};
