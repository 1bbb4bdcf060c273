#pragma once
// Reconnaissance d'une famille par le son seul, à partir des traits que l'écoute tire de la piste.
#include <array>

#include "familles/familles.h"

namespace talve {

// Les tranches du spectre à long terme dont le modèle lit les parts : sous 60 Hz, 60–150, 150–400,
// 400–1000, 1000–2500, 2500–6000, 6000–12000 Hz et au-dessus.
constexpr int nbTranches = 8;

struct IndicesSon {
    double grave;    // part de puissance sous 150 Hz
    double medium;   // de 150 Hz à 4500 Hz exclu
    double aigu;     // à partir de 4500 Hz
    double coups;    // dB : punch des blocs les plus forts
    double largeur;  // énergie côtés sur énergie milieu
    double attaques; // par seconde de son
    // Calculés à la fin de l'écoute pour la reconnaissance seule, jamais enregistrés :
    std::array<double, nbTranches> tranches{}; // log2 de la part de puissance de chaque tranche
    double centre = 0;    // octaves au-dessus de 20 Hz, moyenne pondérée par la puissance
    double tonalite = 0;  // log2 de la planéité du spectre de 100 Hz à 6 kHz
    double flux = 0;      // changement du spectre d'une trame à la suivante, 0 à 2
    double variation = 0; // dB : écart moyen entre deux blocs de 10 ms qui se suivent
    double etalement = 0; // dB : écart type des niveaux des blocs comptés
    double mediane = 0;   // dB : niveau médian des blocs comptés sous leur niveau moyen en puissance
};

// La famille la plus probable selon le modèle (modele_son.h), avec sa probabilité pour confiance, plafonnée
// sous celle d'un nom ; « Instrument (pas sûr) », dit pas sûr, quand aucune ne se détache ou que le son est
// celui d'un instrument que seul le nom peut dire.
FamilleChoisie familleDuSon(const IndicesSon& son);

} // namespace talve
