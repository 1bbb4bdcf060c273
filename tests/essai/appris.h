#pragma once
// L'appris d'essai : une écoute finie de « Lead Vox », reconnue voix par son nom, telle qu'un projet la
// restaure. Un test qui veut autre chose part de celui-ci et change ce qu'il teste.
#include "coeur/appris.h"
#include "ecoute/budget_ecoute.h"

namespace talve::essai {

// Un bruit rose penché avec une bosse de 6 dB vers 400 Hz : une correction non nulle dans la zone de la
// voix, dès le premier passage du travailleur. Sans bruit de fond.
inline Appris apprisVoix()
{
    constexpr int debutBosse = 24, finBosse = 30;
    constexpr float bosseDb = 6.0f, niveauDb = -20.0f, penteParBandeDb = -0.5f;
    Appris a;
    a.appris = true;
    for (int j = 0; j < nbBandes; ++j)
        a.spectre[static_cast<size_t>(j)] =
            niveauDb + penteParBandeDb * static_cast<float>(j) + (j >= debutBosse && j < finBosse ? bosseDb : 0.0f);
    a.bruit = bandesUniformes(niveauAbsent);
    a.secondes = budgetEcouteSecondes;
    a.reconnue = voix;
    a.confiance = 0.9;
    a.source = sourceNom;
    a.nom = "Lead Vox";
    return a;
}

} // namespace talve::essai
