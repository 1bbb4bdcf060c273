#pragma once
// Petites opérations de dessin partagées par les composants de l'éditeur, dans la palette donnée.
#include <juce_graphics/juce_graphics.h>

#include "editeur/palette.h"

namespace talve {

// La couleur avec l'alpha a, borné à 0..1 et arrondi sur 8 bits.
juce::Colour avecAlpha(juce::Colour couleur, float a);

// Le chemin en tirets (tiret, puis espace), joints en onglet et bouts plats, rempli de la couleur courante.
void traitPointille(juce::Graphics& g, const juce::Path& chemin, float epaisseur, float tiret, float espace);

// La couleur des grilles avec l'alpha a, renforcé par le thème.
juce::Colour couleurGrille(const Palette& palette, float a);

// Rose en p1, bleu au milieu, vert en p2.
juce::ColourGradient degradeAccent(const Palette& palette, juce::Point<float> p1, juce::Point<float> p2);

// Angle en degrés, dans le sens horaire depuis midi.
juce::Point<float> pointSurCercle(juce::Point<float> centre, float angleDegres, float rayon);

// Le fond arrondi et le contour des boutons et de l'interrupteur.
void dessinerFondBouton(juce::Graphics& g, float largeur, float hauteur, juce::Colour fond, juce::Colour contour);

// L'anneau de focus du clavier, le même bleu voilé pour toutes les commandes.
juce::Colour couleurFocus(const Palette& palette);
// Un anneau de focus arrondi en retrait dans le cadre de la commande, pour ne pas se confondre avec son contour.
void dessinerFocus(juce::Graphics& g, const Palette& palette, juce::Rectangle<float> cadre, float arrondi);
// L'anneau de focus des boutons et de l'interrupteur.
void dessinerFocusBouton(juce::Graphics& g, const Palette& palette, float largeur, float hauteur);

// Le cadre des cartes du spectre et de la correction.
void dessinerCarte(juce::Graphics& g, const Palette& palette, float largeur, float hauteur);

} // namespace talve
