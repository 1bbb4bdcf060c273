#include "dessin/lissage.h"

#include <cmath>

namespace talve {

Bandes lisser3(const Bandes& entree)
{
    constexpr double poidsVoisin = 0.25;
    constexpr double poidsCentre = 0.5;
    Bandes sortie;
    for (int j = 0; j < nbBandes; ++j) {
        double somme = 0.0, poids = 0.0;
        for (int i = j - 1; i <= j + 1; ++i) {
            if (i < 0 || i >= nbBandes || entree[static_cast<size_t>(i)] < seuilAbsent)
                continue;
            const double w = (i == j) ? poidsCentre : poidsVoisin;
            somme += w * std::pow(10.0, entree[static_cast<size_t>(i)] / 10.0);
            poids += w;
        }
        sortie[static_cast<size_t>(j)] =
            (poids > 0.0 && somme > 0.0) ? static_cast<float>(10.0 * std::log10(somme / poids)) : niveauAbsent;
    }
    return sortie;
}

} // namespace talve
