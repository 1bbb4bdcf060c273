#pragma once
// Une cible personnelle : le spectre à long terme d'un son qu'on aime (« ma voix du dernier album », les trois
// mixes du client), appris d'un ou de plusieurs fichiers ou d'une piste, et gardé dans un petit fichier texte
// pour d'autres projets. Le format du fichier est décrit dans docs/cibles.md.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ecoute/bandes.h"
#include "familles/familles.h"

namespace talve {

struct CiblePerso {
    std::string nom;                   // UTF-8, propre (voir nomDeCible)
    Bandes spectre{};                  // dB, le niveau moyen ôté ; niveauAbsent là où elle n'a rien
    Famille famille = familleAuto;     // la famille sur laquelle elle a été apprise ; Auto si personne ne l'a dite
    std::vector<std::string> origines; // les fichiers ou la piste d'où elle vient, une ligne chacun
    std::string date;                  // de l'apprentissage, AAAA-MM-JJTHH:MM:SSZ en temps universel
    double secondes = 0;               // de son écouté, toutes origines ensemble

    bool operator==(const CiblePerso& autre) const;
};

// Un nom de cible ne dépasse pas ce nombre de caractères.
constexpr std::size_t caracteresNomCibleMax = 100;

// Le nom donné, propre : de l'UTF-8 sur une ligne (les caractères de contrôle deviennent des espaces), sans
// espaces aux bouts, coupé à caracteresNomCibleMax caractères ; rien s'il est vide ou n'est pas de l'UTF-8.
std::optional<std::string> nomDeCible(std::string_view brut);

// Vide si la cible peut s'écrire telle quelle (et se relire à l'identique), sinon ce qui ne va pas.
std::string defautCible(const CiblePerso& cible);

// Le texte du fichier d'une cible : le même, octet pour octet, pour la même cible. Les nombres s'écrivent
// sous leur forme la plus courte qui se relit à l'identique.
std::string texteCible(const CiblePerso& cible);

struct LectureCible {
    std::optional<CiblePerso> cible;
    std::string erreur; // sinon : pourquoi ce texte n'est pas une cible, en français
};
// Ne lève rien ; relit exactement ce que texteCible a écrit.
LectureCible lireTexteCible(std::string_view texte);

} // namespace talve
