#include "dessin/protection.h"

#include <algorithm>
#include <cmath>

namespace talve {

namespace {
constexpr double limiteFondamentale = 200.0; // Hz
constexpr int voisinageFondamentale = 3;     // bandes
constexpr double coupeFondamentaleMax = -1.5; // dB

// Le poids tombe à zéro un tiers d'octave au-delà de la plage pleine.
constexpr double penteSortiePlage = 3.0;
// Rien à 9 dB du bruit de fond, plein à 15 dB au-dessus.
constexpr double margeBruitNulle = 9.0;
constexpr double margeBruitPleine = 15.0;

constexpr int voisinageCreux = 6; // bandes : un octave de chaque côté
constexpr double niveauSansVoisin = -1e9;
constexpr double partCreux = 0.5;
constexpr double accentuationMax = 3.0; // dB
constexpr double reserveAccentuation = 0.85;

double niveauMax(const Bandes& lisse, int debut, int fin)
{
    double m = niveauSansVoisin;
    for (int j = debut; j <= fin; ++j)
        m = std::max(m, static_cast<double>(lisse[static_cast<size_t>(j)]));
    return m;
}
} // namespace

void protegerFondamentale(ValeursBandes& correction, const Bandes& lisse, int zoneBas, int zoneHaut)
{
    int fondamentale = -1;
    for (int j = zoneBas; j <= zoneHaut && frequenceBande(j) <= limiteFondamentale; ++j)
        if (fondamentale < 0 || lisse[static_cast<size_t>(j)] > lisse[static_cast<size_t>(fondamentale)])
            fondamentale = j;
    if (fondamentale < 0)
        return;
    const int debut = std::max(zoneBas, fondamentale - voisinageFondamentale);
    const int fin = std::min(zoneHaut, fondamentale + voisinageFondamentale);
    for (int j = debut; j <= fin; ++j) {
        auto& c = correction[static_cast<size_t>(j)];
        c = std::max(c, coupeFondamentaleMax);
    }
}

ValeursBandes poidsAccentuation(const ValeursBandes& poidsSonie, const Bandes& lisse, const Bandes& bruit, bool aBruit,
                                const ZoneFamille* plage, int zoneBas, int zoneHaut)
{
    ValeursBandes accent{};
    for (int j = zoneBas; j <= zoneHaut; ++j) {
        const auto i = static_cast<size_t>(j);
        const double f = frequenceBande(j);
        double poids = poidsSonie[i];
        if (plage != nullptr) {
            const double sousPlage = std::log2(plage->pleinBas / f);
            if (sousPlage > 0.0)
                poids *= std::max(0.0, 1.0 - penteSortiePlage * sousPlage);
            const double surPlage = std::log2(f / plage->pleinHaut);
            if (surPlage > 0.0)
                poids *= std::max(0.0, 1.0 - penteSortiePlage * surPlage);
        }
        if (aBruit && bruit[i] > seuilAbsent) {
            const double marge = static_cast<double>(lisse[i]) - bruit[i];
            if (marge < margeBruitPleine)
                poids *= std::max(0.0, (marge - margeBruitNulle) / (margeBruitPleine - margeBruitNulle));
        }
        accent[i] = poids;
    }
    return accent;
}

void limiterAccentuations(ValeursBandes& correction, const ValeursBandes& accentuation, const Bandes& lisse,
                          int zoneBas, int zoneHaut)
{
    for (int j = zoneBas; j <= zoneHaut; ++j) {
        const auto i = static_cast<size_t>(j);
        if (!(correction[i] > 0.0))
            continue;
        const double gauche = niveauMax(lisse, std::max(zoneBas, j - voisinageCreux), j - 1);
        const double droite = niveauMax(lisse, j + 1, std::min(zoneHaut, j + voisinageCreux));
        const double profondeur = std::max(0.0, std::min(gauche, droite) - lisse[i]) * partCreux;
        correction[i] = accentuation[i] * reserveAccentuation * std::min({correction[i], profondeur, accentuationMax});
    }
}

void pondererAccentuations(ValeursBandes& correction, const ValeursBandes& accentuation, int zoneBas, int zoneHaut)
{
    for (int j = zoneBas; j <= zoneHaut; ++j) {
        auto& c = correction[static_cast<size_t>(j)];
        if (c > 0.0)
            c *= accentuation[static_cast<size_t>(j)];
    }
}

} // namespace talve
