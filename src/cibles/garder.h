#pragma once
// Apprendre une cible et la garder dans la bibliothèque, d'un seul chemin pour l'outil et pour la fenêtre : les
// mêmes écoutes à la même date y font le même fichier, octet pour octet.
#include <filesystem>
#include <string>
#include <vector>

#include "coeur/appris.h"
#include "coeur/ecoute_reference.h"
#include "cibles/apprentissage.h"
#include "cibles/bibliotheque.h"

namespace talve {

struct CibleGardee {
    Apprentissage appris; // la cible, ou pourquoi elle ne s'apprend pas
    Ecriture ecriture;    // son fichier, ou pourquoi il ne s'écrit pas ; rien si elle ne s'apprend pas
    // Ce qui a été fait, en une phrase pour l'utilisateur ; vide si la cible ne s'apprend pas.
    std::string message() const;
};

CibleGardee apprendreEtGarder(const std::filesystem::path& dossier, const std::string& nom, Famille famille,
                              const std::vector<EcouteCible>& ecoutes, const std::string& date);

// L'écoute d'une piste apprise, telle qu'une cible l'apprend : son spectre, d'où il vient (le nom de la piste).
EcouteCible ecouteDeLaPiste(const Appris& appris, double frequence);

} // namespace talve
