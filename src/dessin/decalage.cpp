#include "dessin/decalage.h"

#include <algorithm>

namespace talve {

namespace {
constexpr int etapesDichotomie = 40;
}

Decalage decalageNeutre(const ValeursBandes& correction, const ValeursBandes& montee, const ValeursBandes& descente,
                        const SonieK& reference)
{
    const auto niveaux = [&](double y) {
        const ValeursBandes& poids = y > 0.0 ? montee : descente;
        ValeursBandes v;
        for (size_t j = 0; j < v.size(); ++j)
            v[j] = std::clamp(correction[j] + poids[j] * y, correctionMin, correctionMax);
        return v;
    };
    const auto sonie = [&](double y) { return variationSonie(reference, niveaux(y)); };

    Decalage d;
    if (sonie(correctionMax) <= 0.0) {
        d.y = correctionMax;
    } else if (sonie(correctionMin) >= 0.0) {
        d.y = correctionMin;
    } else {
        double bas = correctionMin, haut = correctionMax;
        for (int i = 0; i < etapesDichotomie; ++i) {
            const double milieu = 0.5 * (bas + haut);
            (sonie(milieu) > 0.0 ? haut : bas) = milieu;
        }
        d.y = 0.5 * (bas + haut);
    }
    d.niveaux = niveaux(d.y);
    return d;
}

} // namespace talve
