#pragma once
// Ce que le contenu montre : la copie du relevé du moteur et les valeurs qu'il en tire pour les vues.
#include "analyse/releve.h"

namespace talve {

struct Affichage {
    Releve releve;
    float quantite = 0.0f;       // Amount effectif du moteur, 0 à 2
    float compensationDb = 0.0f; // compensation de loudness appliquée
    float fondu = 1.0f;          // avancée du fondu entre deux courbes, 0 à 1
    bool bypass = false;
    bool courbePresente = false;
};

} // namespace talve
