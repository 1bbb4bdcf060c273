#pragma once
// L'instantané que le travailleur publie pour l'éditeur, copié entier sous le verrou du moteur.
#include <cstdint>
#include <string>

#include "coeur/appris.h"
#include "coeur/reference.h"
#include "dessin/dessin.h"
#include "dessin/reglage.h"

namespace talve {

struct Releve {
    bool reecoute = false;        // réécoute en cours, l'ancienne courbe reste en place
    // Numéro de la courbe publiée que décrivent dessin et reglage : l'éditeur le compare à ce qu'il a
    // calculé. Lu dans la copie plutôt qu'à la case de publication, il ne peut pas devancer le relevé.
    std::uint32_t numeroCourbe = 0;
    double secondes = 0;          // secondes de son : en direct pendant l'écoute, sinon celles de l'appris
    bool sonAbsurde = false;      // pendant l'écoute : presque tout ce qui arrive est absurde (NaN, infinis…)
    std::uint64_t perdus = 0;     // échantillons perdus, de même
    bool aSpectre = false;
    Bandes spectreAffiche{};
    Appris copieAppris;
    Dessin dessin;
    Reglage reglage;
    int familleUtilisee = familleIncertaine;
    double confianceUtilisee = 0;
    std::string nomPiste;

    // La référence en place, et l'écoute d'un fichier de référence (ou de plusieurs, pour une cible) ou du
    // side-chain, en cours ou manquée.
    Reference reference;
    bool referenceEnEcoute = false;
    bool sideChainEnEcoute = false;
    double secondesReference = 0;    // de son, pendant l'écoute
    int fichierReference = 0;        // pendant l'écoute : le fichier écouté, à partir de 1…
    int fichiersReference = 0;       // … sur tant
    std::string erreurReference;     // vide si la dernière demande a réussi
    std::string messageReference;    // ce qu'elle a fait de plus (une cible enregistrée)
};

// La courbe en place vise la référence, qui est là.
inline bool viseLaReference(const Releve& r) { return r.copieAppris.surReference && r.reference.presente; }

} // namespace talve
