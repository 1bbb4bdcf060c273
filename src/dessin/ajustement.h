#pragma once
// Ajustement des 29 cloches sur la correction dessinée, et table de compensation qui va avec.
#include <array>

#include "dessin/dessin.h"
#include "dessin/reglage.h"
#include "ecoute/bandes.h"

namespace talve {

// Les points où l'ajustement compare la réponse du banc à la correction : au douzième d'octave depuis
// 20 Hz, sous 0,45 × fs et sous 20 kHz (120 points à 44,1 et 48 kHz). Dans la zone, la cible est la
// correction interpolée ; dehors, 0.
constexpr int nbPointsGrilleMax = 120;
struct GrilleAjustement {
    int taille = 0;
    std::array<double, nbPointsGrilleMax> frequence{};
    std::array<double, nbPointsGrilleMax> cible{};
    std::array<bool, nbPointsGrilleMax> dansZone{};
};

GrilleAjustement grilleAjustement(const Dessin& dessin, double frequenceEchantillonnage);

// Dix itérations de Levenberg-Marquardt sur une grille au douzième d'octave ; un dessin non valide
// donne un réglage plat.
Reglage ajuster(const Dessin& dessin, const Bandes& spectre, double frequenceEchantillonnage);

} // namespace talve
