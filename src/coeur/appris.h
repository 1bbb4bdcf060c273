#pragma once
// L'analyse apprise d'une piste et sa correction figée : ce qui voyage avec le projet.
#include <cstdint>
#include <string>

#include "dessin/cible.h"
#include "ecoute/bandes.h"
#include "familles/familles.h"

namespace talve {

// D'où vient la famille reconnue.
enum SourceReconnaissance : int { sourceAucune = 0, sourceNom = 1, sourceSon = 2 };

struct Appris {
    bool appris = false;
    Bandes spectre{};
    Bandes bruit{};
    bool aBruit = false;
    double grave = 0, medium = 0, aigu = 0;
    double coups = 0;
    double attaques = 0;
    double largeur = 0;
    double centroide = 0;
    double secondes = 0;
    // Échantillons de la piste que l'analyse n'a pas vus : en temps réel, le travailleur n'a pas suivi
    // et l'anneau était plein. Les secondes de son ne comptent que ce qui a été analysé.
    std::uint64_t perdus = 0;
    int reconnue = familleIncertaine;
    double confiance = 0;
    int source = sourceAucune;
    std::string nom;
    std::string note;
    bool aCourbe = false;
    Bandes correction{};
    int famille = familleAuto;
    int cible = 0;
    float pente = penteParDefaut;
    bool surReference = false; // la correction vise la référence, pas la pente
};

} // namespace talve
