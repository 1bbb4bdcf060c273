#pragma once
// talve lot : tous les fichiers audio d'un dossier, chacun rendu par son propre « talve rendu »
// (son propre processus, sa propre instance du plug-in), plusieurs à la fois ; le nom du fichier sans
// son extension sert de nom de piste. Un fichier qui échoue est rapporté avec sa raison et n'arrête pas
// les autres ; un résumé est écrit en texte, en JSON et en CSV.
#include "talve/arguments.h"
#include "talve/avis.h"

namespace talve::cli {

// Rend 0 si tous les fichiers ont réussi, Code::lotIncomplet sinon. Lève Echec sur des dossiers inutilisables.
// avis : ce qui a déjà été dit pour tout le lot, que les lignes des fichiers ne répètent pas.
int executerLot(const Options& options, const Avis& avis);

} // namespace talve::cli
