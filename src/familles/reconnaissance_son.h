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

// Première règle satisfaite ; le son ne donne jamais une famille que seul le nom peut dire.
FamilleChoisie familleDuSon(const IndicesSon& son);

} // namespace talve
