#pragma once
// Ce que la correction brute n'a pas le droit de faire : creuser la fondamentale d'un kick
// ou d'une basse, accentuer le bruit de fond, hors de la plage pleine de la famille, ou ailleurs
// que dans un creux bordé de bandes plus fortes.
#include "dessin/valeurs.h"
#include "ecoute/bandes.h"
#include "familles/familles.h"

namespace talve {

// Relève à −1,5 dB au moins les coupes à trois bandes ou moins de la bande la plus forte sous 200 Hz.
void protegerFondamentale(ValeursBandes& correction, const Bandes& lisse, int zoneBas, int zoneHaut);

// Poids d'accentuation I_j de chaque bande de la zone (0 ailleurs) : le poids de sonie, réduit près du
// bruit de fond et, si une plage est donnée, hors de la plage pleine de cette famille.
ValeursBandes poidsAccentuation(const ValeursBandes& poids, const Bandes& lisse, const Bandes& bruit, bool aBruit,
                                const ZoneFamille* plage, int zoneBas, int zoneHaut);

// Une accentuation ne fait que combler, à moitié et à 3 dB au plus, un creux entre voisins plus forts.
void limiterAccentuations(ValeursBandes& correction, const ValeursBandes& accentuation, const Bandes& lisse,
                          int zoneBas, int zoneHaut);

// Vers une référence : une accentuation n'est réduite que par le poids I_j (rien là où la piste n'a pas de
// son ni près de son bruit de fond).
void pondererAccentuations(ValeursBandes& correction, const ValeursBandes& accentuation, int zoneBas, int zoneHaut);

} // namespace talve
