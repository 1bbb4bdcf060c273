#pragma once
// La zone utile de l'instrument dans le spectre lissé : le pic, la marche qui s'arrête
// au troisième raté, les poids de sonie et le cœur (la partie forte de la zone).
#include "dessin/valeurs.h"
#include "ecoute/bandes.h"
#include "familles/familles.h"

namespace talve {

struct ZoneSpectre {
    bool trouvee = false;
    double pic = 0.0; // niveau du pic, dB
    int zoneBas = 0, zoneHaut = -1;
    int coeurBas = 0, coeurHaut = -1;
    ValeursBandes poids{}; // 1 à 15 dB sous le pic, 0 à 21 dB et hors de la zone
};

ZoneSpectre trouverZone(const Bandes& lisse, const ZoneFamille& ligne, double frequenceEchantillonnage);

// Le niveau moyen pondéré d'un spectre lissé : la moyenne en dB des bandes de sa zone, chacune de son poids de
// sonie. C'est à lui qu'une référence est calée pour viser une piste.
double niveauMoyenPondere(const Bandes& lisse, const ZoneSpectre& zone);

} // namespace talve
