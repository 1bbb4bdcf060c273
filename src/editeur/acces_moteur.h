#pragma once
// Tout ce que l'éditeur demande au moteur passe par ici, et nulle part ailleurs.
#include "coeur/releve.h"
#include "vues/affichage.h"

namespace talve {

class Moteur;

Releve lireReleve(const Moteur& moteur);
ValeursMoteur lireValeursMoteur(Moteur& moteur);
bool lireEcoute(const Moteur& moteur);
void demanderReecoute(Moteur& moteur);

} // namespace talve
