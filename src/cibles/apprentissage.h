#pragma once
// Apprendre une cible : la moyenne de plusieurs écoutes (des fichiers écoutés comme le plug-in écoute une
// référence), ou une seule (la piste apprise). L'outil et la fenêtre passent par ici, puis par texteCible :
// les mêmes écoutes et la même date font le même fichier, octet pour octet.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "cibles/bibliotheque.h"
#include "cibles/cible_perso.h"
#include "coeur/ecoute_reference.h"
#include "coeur/reference.h"
#include "ecoute/bandes.h"

namespace talve {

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

// La variable d'environnement qui fixe la date d'un apprentissage : la convention des constructions
// reproductibles, des secondes entières depuis le 1er janvier 1970 en temps universel. Sans elle, maintenant.
// Deux apprentissages des mêmes fichiers à la même date font le même fichier, dans l'outil comme dans la fenêtre.
constexpr const char* variableDate = "SOURCE_DATE_EPOCH";

struct DateApprentissage {
    std::string texte;  // toujours une date (maintenant si la variable est refusée)
    std::string erreur; // la variable est là mais ne se lit pas : pourquoi
};
DateApprentissage dateApprentissage(const LireVariable& variable, std::chrono::system_clock::time_point maintenant);
// Par l'environnement du processus, à cet instant.
DateApprentissage dateApprentissage();

// La référence que le dessin vise pour cette cible ; le projet en garde le spectre et le nom.
Reference referenceDeCible(const CiblePerso& cible);

} // namespace talve
