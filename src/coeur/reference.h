#pragma once
// La référence : le spectre appris d'un autre son (un mix de référence, le même instrument sur un autre
// titre), que la correction peut viser à la place d'une pente. Le projet en garde le spectre et le nom,
// jamais le fichier.
#include <string>

#include "ecoute/bandes.h"

namespace talve {

// D'où elle vient : un fichier écouté, une cible de la bibliothèque personnelle, ou le side-chain que l'hôte
// envoie au plug-in. Le dessin la vise de même ; le projet le garde pour la nommer comme l'utilisateur l'a
// choisie.
enum class Provenance { fichier, cible, sideChain };

struct Reference {
    bool presente = false;
    std::string nom;
    Bandes spectre{};
    double secondes = 0; // de son, comme pour une piste
    Provenance provenance = Provenance::fichier;
};

} // namespace talve
