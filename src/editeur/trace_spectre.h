#pragma once
// Ce que la carte du spectre montre pour un affichage et un repère, sans rien dessiner : ses courbes, sa
// légende (ce qui se voit, rien d'autre) et ce qu'elle dit en mots quand une courbe ne peut pas l'être.
#include <juce_graphics/juce_graphics.h>

#include <vector>

#include "editeur/repere_spectre.h"
#include "vues/affichage.h"

namespace talve {

struct ArticleLegende {
    enum class Sorte { piste, visee, apres, zone, coeur, bruit };
    Sorte sorte;
    juce::String texte;
};

struct TraceSpectre {
    // Une courbe posée sur un dessin : la zone et la courbe corrigée ont un sens.
    bool pret = false;
    // Vides quand elles n'ont pas lieu d'être tracées.
    juce::Path piste, bruit, visee, apres;
    std::vector<ArticleLegende> legende;
    juce::String invite; // rien d'entendu encore : au centre du tracé
    juce::String note;   // pas de pente visée à tracer, ou hors de l'échelle : en haut du tracé
};

TraceSpectre tracerSpectre(const Affichage& affichage, const RepereSpectre& repere);

} // namespace talve
