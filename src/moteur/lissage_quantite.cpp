#include "moteur/lissage_quantite.h"

#include <algorithm>
#include <cmath>

#include "moteur/quantite.h"

namespace talve {

namespace {
constexpr double constanteLissage = 0.025; // secondes, pour chacun des deux étages
// Assez près de la cible pour l'atteindre exactement : Amount 0 redevient une identité exacte.
constexpr double ecartAccroche = 0.00001;
constexpr double dureeContournement = 0.03; // secondes
} // namespace

double LissageQuantite::avancer(double secondes, double quantite, bool contourne)
{
    // Un Amount non numérique compte pour 0 : la correction s'efface plutôt que d'empoisonner les états.
    const double a = std::isnan(quantite) ? 0.0 : std::clamp(quantite, 0.0, quantiteMax);
    if (quantiteLissee < 0.0) {
        quantiteIntermediaire = a;
        quantiteLissee = a;
        // La première courbe arrive bypass déjà posé : elle doit rester inaudible, pas s'effacer en 30 ms.
        engagement = contourne ? 0.0 : 1.0;
    }
    // Les blocs ont presque tous la même durée : pas d'exponentielle à recalculer à chaque fois.
    if (!(secondes == secondesCalculees)) {
        secondesCalculees = secondes;
        suiteCalculee = 1.0 - std::exp(-secondes / constanteLissage);
    }
    const double suite = suiteCalculee;
    quantiteIntermediaire += (a - quantiteIntermediaire) * suite;
    quantiteLissee += (quantiteIntermediaire - quantiteLissee) * suite;
    if (std::abs(a - quantiteLissee) < ecartAccroche && std::abs(a - quantiteIntermediaire) < ecartAccroche) {
        quantiteLissee = a;
        quantiteIntermediaire = a;
    }

    const double pas = secondes / dureeContournement;
    engagement = contourne ? std::max(engagement - pas, 0.0) : std::min(engagement + pas, 1.0);
    return quantiteLissee * engagement * engagement * (3.0 - 2.0 * engagement);
}

} // namespace talve
