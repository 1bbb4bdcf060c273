#pragma once
// Tout ce que l'éditeur demande au moteur passe par ici, et nulle part ailleurs.
#include "analyse/releve.h"

namespace talve {

class Moteur;

// Valeurs d'affichage écrites par le fil audio, lues sans verrou.
struct ValeursMoteur {
    float quantite;
    float compensationDb;
    float fondu;
};

Releve lireReleve(const Moteur& moteur);
ValeursMoteur lireValeursMoteur(const Moteur& moteur);
void demanderReecoute(Moteur& moteur);

} // namespace talve
