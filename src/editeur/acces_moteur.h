#pragma once
// Tout ce que l'éditeur demande au moteur passe par ici, et nulle part ailleurs.
#include "analyse/releve.h"

namespace talve {

class Moteur;

// Valeurs d'affichage écrites par le fil audio, lues sans verrou.
struct ValeursMoteur {
    float quantite = 0.0f;
    float compensationDb = 0.0f;
    float fondu = 1.0f;
};

Releve lireReleve(const Moteur& moteur);
ValeursMoteur lireValeursMoteur(Moteur& moteur);
bool lireEcoute(const Moteur& moteur);
void demanderReecoute(Moteur& moteur);

} // namespace talve
