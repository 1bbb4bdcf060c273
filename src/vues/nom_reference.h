#pragma once
// Ce que la fenêtre dit de la référence visée, selon d'où elle vient : « référence « Mix » » pour un fichier,
// « cible « Voix » » pour une cible de la bibliothèque, « side-chain » pour ce que l'hôte y envoie.
#include <string>

#include "coeur/reference.h"

namespace talve {

// Après « visé : » ; nomReference(r, true) la met en tête de phrase, et articleReference(r) devant.
std::string nomReference(const Reference& r, bool majuscule = false);
// « la » ou « le ».
const char* articleReference(const Reference& r);

} // namespace talve
