#include "editeur/spectre.h"

#include "editeur/outils_dessin.h"

namespace talve {

Spectre::Spectre() = default;
Spectre::~Spectre() = default;

void Spectre::actualise(const Affichage* nouvelAffichage)
{
    affichage = nouvelAffichage;
    repaint();
}

void Spectre::paint(juce::Graphics& g)
{
    dessinerCarte(g, static_cast<float>(getWidth()), static_cast<float>(getHeight()));
}

} // namespace talve
