#include "editeur/correction.h"

#include "editeur/outils_dessin.h"

namespace talve {

Correction::Correction() = default;
Correction::~Correction() = default;

void Correction::actualise(const Affichage* nouvelAffichage)
{
    affichage = nouvelAffichage;
    repaint();
}

void Correction::paint(juce::Graphics& g)
{
    dessinerCarte(g, static_cast<float>(getWidth()), static_cast<float>(getHeight()));
}

} // namespace talve
