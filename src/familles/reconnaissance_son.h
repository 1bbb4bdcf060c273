#pragma once
// Reconnaissance d'une famille par le son seul, à partir de six caractéristiques de la piste.
#include "familles/familles.h"

namespace talve {

struct IndicesSon {
    double grave;    // part de puissance sous 150 Hz
    double medium;   // de 150 Hz à 4500 Hz exclu
    double aigu;     // à partir de 4500 Hz
    double coups;    // dB : punch des blocs les plus forts
    double largeur;  // énergie côtés sur énergie milieu
    double attaques; // par seconde de son
};

// Première règle satisfaite. Le son ne donne ni guitare, ni piano, ni cuivres, ni cordes, ni bois : celles-là,
// seuls le nom de la piste ou l'utilisateur les disent.
FamilleChoisie familleDuSon(const IndicesSon& son);

} // namespace talve
