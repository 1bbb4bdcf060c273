#pragma once
// Ce que le contenu montre : la copie du relevé du moteur et les valeurs qu'il en tire pour les vues.
#include <array>
#include <cstdint>
#include <string>

#include "coeur/releve.h"

namespace talve {

// Points de la vue de la correction, régulièrement espacés en log de 20 Hz à 20 kHz.
constexpr int nbPointsAffichage = 200;
using TraceAffichage = std::array<float, nbPointsAffichage>;

// Valeurs d'affichage écrites par le fil audio, lues sans verrou.
struct ValeursMoteur {
    float quantite = 0.0f;
    float compensationDb = 0.0f;
    float fondu = 1.0f;
};

struct Affichage {
    Releve releve;
    float quantite = 0.0f;       // Amount effectif du moteur, 0 à 2
    float compensationDb = 0.0f; // compensation de loudness appliquée
    float fondu = 1.0f;          // avancée du fondu entre deux courbes, 0 à 1
    bool bypass = false;
    bool courbePresente = false;
    bool viserReference = false;      // le paramètre « reference »
    bool sideChainBranche = false;    // l'hôte a branché l'entrée du side-chain
    std::string erreurReference;      // le fichier de référence choisi a été refusé : pourquoi
    std::string noteReference;        // ce que la fenêtre vient de faire de la bibliothèque (une cible gardée)

    Bandes correctionBandes{};       // correction appliquée maintenant, aux centres des bandes
    TraceAffichage courbeAppliquee{}; // correction appliquée maintenant, aux points d'affichage
    TraceAffichage courbePleine{};    // la même à 100 %
    float ecartAvant = 0.0f, ecartApres = 0.0f;
    float bossesAvant = 0.0f, bossesApres = 0.0f;

    // Ce d'où viennent les valeurs ci-dessus ; impossibles au départ, pour que le premier passage calcule.
    std::int64_t courbeCalculee = -1;
    int coeurHautCalcule = -2;
    bool presenteCalculee = false;
    float facteurCalcule = -1.0f; // Amount des courbes appliquées
};

} // namespace talve
