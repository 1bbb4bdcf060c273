#pragma once
// Les sept caractéristiques du son tirées d'une écoute.
#include "ecoute/bandes.h"
#include "ecoute/classes_niveau.h"
#include "ecoute/compteur_blocs.h"
#include "familles/reconnaissance_son.h"

namespace talve {

struct Caracteristiques {
    double grave = 0, medium = 0, aigu = 0; // parts de puissance
    double centroide = 0;                   // Hz
    double largeur = 0;                     // côtés sur milieu
    double coups = 0;                       // dB
    double attaques = 0;                    // par seconde de son

    IndicesSon indices() const { return {grave, medium, aigu, coups, largeur, attaques}; }
};

// La première case de l'histogramme des blocs que les traits comptent : 10 dB sous le seuil.
int premiereCaseComptee(double seuil);

// spectre : le spectre filtré ; energies : celles des classes au seuil ou au-dessus ; histo : les blocs de 10 ms
// de toute l'écoute, dont seuls comptent pour le punch ceux à 10 dB sous le seuil ou plus.
Caracteristiques caracteristiquesDuSon(const Bandes& spectre, const EnergiesStereo& energies,
                                       const HistogrammeBlocs& histo, double seuil, double nombreAttaques,
                                       double secondes);

} // namespace talve
