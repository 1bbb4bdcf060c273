#include "ecoute/carte_bandes.h"

#include <algorithm>
#include <cmath>

namespace talve {

namespace {
const double demiBande = std::exp2(demiPasBande);
} // namespace

void CarteBandes::preparer(double frequence, int tailleTrame)
{
    const double delta = frequence / tailleTrame;
    const int nbCases = tailleTrame / 2;
    debutBande.assign(nbBandes + 1, 0);
    poidsBande.clear();
    for (int j = 0; j < nbBandes; ++j) {
        debutBande[static_cast<size_t>(j)] = static_cast<int>(poidsBande.size());
        const double centre = frequenceBande(j);
        const double bas = centre / demiBande;
        const double haut = centre * demiBande;
        if (haut >= partNyquistAnalyse * frequence)
            continue;
        if (haut - bas < delta) {
            // Bande plus étroite qu'une case : la puissance au centre est interpolée entre deux cases.
            const int c = std::max(1, static_cast<int>(std::floor(centre / delta)));
            const double t = std::clamp(centre / delta - c, 0.0, 1.0);
            const double largeur = (haut - bas) / delta;
            poidsBande.push_back({c, (1.0 - t) * largeur});
            if (c + 1 < nbCases)
                poidsBande.push_back({c + 1, t * largeur});
            continue;
        }
        // La case k couvre [k − ½, k + ½] × delta ; une case à cheval compte pour sa part dans la bande.
        // Prendre les cases entières ferait lire au bruit rose jusqu'à ±2,4 dB de 50 à 200 Hz.
        for (int k = std::max(1, static_cast<int>(std::floor(bas / delta + 0.5))); k < nbCases; ++k) {
            const double recouvrement = std::min(haut, (k + 0.5) * delta) - std::max(bas, (k - 0.5) * delta);
            if (recouvrement <= 0.0)
                break;
            poidsBande.push_back({k, recouvrement / delta});
        }
    }
    debutBande[nbBandes] = static_cast<int>(poidsBande.size());
}

PuissancesBandes CarteBandes::sommer(const std::vector<double>& puissances) const
{
    PuissancesBandes bandes{};
    for (int j = 0; j < nbBandes; ++j) {
        double somme = 0.0;
        for (int e = debutBande[static_cast<size_t>(j)]; e < debutBande[static_cast<size_t>(j) + 1]; ++e) {
            const Poids& p = poidsBande[static_cast<size_t>(e)];
            somme += p.poids * puissances[static_cast<size_t>(p.caseFft)];
        }
        bandes[static_cast<size_t>(j)] = somme;
    }
    return bandes;
}

} // namespace talve
