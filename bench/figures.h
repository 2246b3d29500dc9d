#pragma once
// How the benchmark's programs print a figure: "name value" with three
// significant digits and no exponent; the figures move by more than that from
// one run to the next.
#include <algorithm>
#include <cmath>
#include <cstdio>

inline void printFigure(const char *name, double value) {
    const int decimals = value > 0 ? std::max(0, 2 - int(std::floor(std::log10(value)))) : 0;
    std::printf("%s %.*f\n", name, decimals, value);
}
