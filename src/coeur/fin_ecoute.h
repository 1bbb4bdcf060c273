#pragma once
// Fin d'une écoute : ce que l'analyseur a entendu devient un Appris neuf, reconnu par le nom puis le son.
#include <string>

#include "coeur/appris.h"
#include "ecoute/analyseur.h"

namespace talve {

// Les valeurs des paramètres sont rangées telles quelles : c'est au lecteur des paramètres de les borner.
// La courbe reste à poser (aCourbe faux).
Appris conclureEcoute(const Analyseur& analyseur, const std::string& nomPiste, int famille, int cible, float pente);

} // namespace talve
