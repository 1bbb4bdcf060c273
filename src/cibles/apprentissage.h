#pragma once
// Apprendre une cible : la moyenne de plusieurs écoutes (des fichiers écoutés comme le plug-in écoute une
// référence), ou une seule (la piste apprise). L'outil et la fenêtre passent par ici, puis par texteCible :
// les mêmes écoutes et la même date font le même fichier, octet pour octet.
#include <optional>
#include <string>
#include <vector>

#include "cibles/cible_perso.h"
#include "ecoute/bandes.h"

namespace talve {

struct EcouteCible {
    std::string origine;  // le fichier (son nom) ou la piste, tel qu'il sera écrit dans la cible
    Bandes spectre{};     // le spectre appris, comme celui d'une référence
    double frequence = 0; // d'échantillonnage, Hz
    double secondes = 0;  // de son
};

struct Apprentissage {
    std::optional<CiblePerso> cible;
    std::string erreur; // sinon : pourquoi, en français
};

// Chaque écoute pèse autant : son niveau moyen pondéré (niveauMoyenPondere, dans la zone que la famille
// donne à son propre spectre lissé) est ôté, puis les niveaux sont moyennés bande par bande, en dB. Une bande
// où une seule écoute n'a rien n'a rien dans la cible. Famille Auto si personne ne l'a dite ; la date est
// celle qu'écrira la cible (texteDate).
Apprentissage apprendreCible(const std::string& nom, Famille famille, const std::vector<EcouteCible>& ecoutes,
                             const std::string& date);

} // namespace talve
