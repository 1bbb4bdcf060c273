#include "analyse/cible.h"

#include <algorithm>

namespace talve {

namespace {
constexpr double penteRose = -3.0;
constexpr double penteBlanc = 0.0;
constexpr double penteBrun = -6.0;
}

double penteCible(Cible cible, double pente)
{
    switch (cible) {
    case bruitBlanc: return penteBlanc;
    case bruitBrun: return penteBrun;
    case penteLibre: return std::clamp(pente, penteLibreMin, penteLibreMax);
    default: return penteRose;
    }
}

} // namespace talve
