#pragma once
// La carte de la correction de l'égaliseur.
#include <juce_gui_basics/juce_gui_basics.h>

#include "editeur/affichage.h"

namespace talve {

class Correction : public juce::Component, public juce::SettableTooltipClient {
public:
    Correction();
    ~Correction() override;

    // Après chaque rafraîchissement du contenu, qui garde l'affichage en vie plus longtemps que la vue.
    void actualise(const Affichage* nouvelAffichage);
    void paint(juce::Graphics& g) override;

private:
    const Affichage* affichage = nullptr;

    JUCE_DECLARE_NON_COPYABLE(Correction)
};

} // namespace talve
