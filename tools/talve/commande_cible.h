#pragma once
// La bibliothèque des cibles personnelles depuis l'outil : apprendre une cible de fichiers, la lister, la
// supprimer, et trouver celle que --cible-perso vise.
#include <string>

#include "coeur/reference.h"
#include "talve/arguments.h"

namespace talve::cli {

// cible apprendre, liste ou supprimer ; rend le code de sortie. Lève Echec.
int executerCible(const Options& o);

// La cible de ce nom (le nom exact, ou le seul qui s'écrive de même aux accents et à la casse près), comme
// référence visée. Lève Echec (cibleIntrouvable) en disant où elle a été cherchée et ce qu'il y a.
Reference referencePersonnelle(const std::string& nom);

} // namespace talve::cli
