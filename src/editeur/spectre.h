#pragma once
// La carte du spectre moyen de la piste.
#include <juce_gui_basics/juce_gui_basics.h>

#include "editeur/affichage.h"

namespace talve {

class Spectre : public juce::Component, public juce::SettableTooltipClient {
public:
    Spectre();
    ~Spectre() override;

    // Après chaque rafraîchissement du contenu, qui garde l'affichage en vie plus longtemps que la vue.
    void actualise(const Affichage* nouvelAffichage);
    void paint(juce::Graphics& g) override;

private:
    const Affichage* affichage = nullptr;

    JUCE_DECLARE_NON_COPYABLE(Spectre)
};

} // namespace talve
