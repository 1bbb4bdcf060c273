#pragma once
// Les nombres de la carte du spectre : son échelle qui glisse, son repère, ses courbes.
#include <juce_graphics/juce_graphics.h>

#include <vector>

#include "vues/affichage.h"

namespace talve {

// Le niveau en haut du tracé : il saute à sa première valeur, puis glisse vers la suivante.
struct EchelleSpectre {
    float sommetDb = -20.0f;
    bool initiale = true;

    void actualiser(const Affichage& affichage);
};

// Une ligne de la grille des niveaux : un niveau fixe, en dB de la bande (0 dB : la pleine échelle).
struct LigneNiveau {
    float niveauDb;
    bool etiquetee; // tous les 12 dB, 0 dB compris
};

// Le repère du tracé : 20 Hz à 20 kHz en log sur la largeur, 54 dB sur la hauteur sous le sommet.
struct RepereSpectre {
    static constexpr float etendueDb = 54.0f;
    static constexpr float pasGrilleDb = 6.0f;
    static constexpr float pasEtiquettesDb = 12.0f;

    juce::Rectangle<float> trace;
    float sommetDb;
    double frequenceMax;

    static RepereSpectre pour(float largeur, float hauteur, float sommetDb, double frequenceEchantillonnage);
    float x(double f) const;
    float y(float niveauDb) const;
    // Tous les 6 dB à des niveaux fixes, du bas du tracé jusque sous son bord haut (qui ne porte que 0 dB) :
    // les lignes glissent avec l'échelle et leurs étiquettes restent des nombres ronds.
    std::vector<LigneNiveau> lignesNiveau() const;
    // Ce que la carte laisse voir des courbes : le tracé, et deux unités au-dessus et au-dessous.
    juce::Rectangle<int> coupe() const;
};

// Une courbe des points premier..dernier ; un point absent ou au-delà de frequenceMax la coupe, sans
// rien inventer entre deux points.
juce::Path courbeSpectre(const Bandes& valeurs, int premier, int dernier, const RepereSpectre& repere);

// Un segment au moins de la courbe passe dans la coupe : tracée, elle se voit.
bool courbeVisible(const juce::Path& courbe, juce::Rectangle<int> coupe);

} // namespace talve
