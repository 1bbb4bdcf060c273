#include "dessin/zone.h"

#include <algorithm>

namespace talve {

namespace {
// La recherche s'arrête bien avant Nyquist, où le spectre mesuré n'est plus fiable.
constexpr double limiteRecherche = 0.42;
// Un spectre dont le pic est plus bas n'est que du bruit numérique.
constexpr double picMinimum = -140.0;
// Une bande plus de 30 dB sous le pic ne prolonge pas la zone ; trois de suite la ferment.
constexpr double profondeurZone = 30.0;
constexpr int ratesMax = 3;
// Poids plein de 15 dB sous le pic vers le haut, nul à 21 dB dessous.
constexpr double debutPoids = 21.0;
constexpr double rampePoids = 6.0;
constexpr double poidsCoeur = 0.5;

struct Recherche {
    const Bandes& lisse;
    double bas, haut;

    bool examinable(int j) const
    {
        if (j < 0 || j >= nbBandes)
            return false;
        const double f = frequenceBande(j);
        return f >= bas && f <= haut && lisse[static_cast<size_t>(j)] > seuilAbsent;
    }

    // Dernière bande retenue en marchant depuis le pic dans la direction donnée.
    int marcher(int pic, int direction, double plancher) const
    {
        int bord = pic, rates = 0;
        for (int j = pic + direction; examinable(j); j += direction) {
            if (lisse[static_cast<size_t>(j)] > plancher) {
                bord = j;
                rates = 0;
            } else if (++rates >= ratesMax) {
                break;
            }
        }
        return bord;
    }
};
} // namespace

ZoneSpectre trouverZone(const Bandes& lisse, const ZoneFamille& ligne, double frequenceEchantillonnage)
{
    ZoneSpectre z;
    const Recherche recherche{lisse, ligne.bas, std::min(ligne.haut, limiteRecherche * frequenceEchantillonnage)};
    int pic = -1;
    for (int j = 0; j < nbBandes; ++j)
        if (recherche.examinable(j) && (pic < 0 || lisse[static_cast<size_t>(j)] > lisse[static_cast<size_t>(pic)]))
            pic = j;
    if (pic < 0 || lisse[static_cast<size_t>(pic)] < picMinimum)
        return z;

    z.trouvee = true;
    z.pic = lisse[static_cast<size_t>(pic)];
    const double plancher = z.pic - profondeurZone;
    z.zoneBas = recherche.marcher(pic, -1, plancher);
    z.zoneHaut = recherche.marcher(pic, +1, plancher);

    z.coeurBas = z.zoneHaut + 1;
    for (int j = z.zoneBas; j <= z.zoneHaut; ++j) {
        const auto i = static_cast<size_t>(j);
        z.poids[i] = std::clamp((lisse[i] - (z.pic - debutPoids)) / rampePoids, 0.0, 1.0);
        if (z.poids[i] >= poidsCoeur) {
            z.coeurBas = std::min(z.coeurBas, j);
            z.coeurHaut = j;
        }
    }
    return z;
}

double niveauMoyenPondere(const Bandes& lisse, const ZoneSpectre& zone)
{
    double somme = 0.0, poids = 0.0;
    for (int j = zone.zoneBas; j <= zone.zoneHaut; ++j) {
        const auto i = static_cast<size_t>(j);
        somme += zone.poids[i] * lisse[i];
        poids += zone.poids[i];
    }
    // Le pic, de poids 1, est dans toute zone trouvée.
    return poids > 0.0 ? somme / poids : 0.0;
}

} // namespace talve
