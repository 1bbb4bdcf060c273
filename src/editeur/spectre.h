#pragma once
// La carte du spectre moyen de la piste.
#include <juce_gui_basics/juce_gui_basics.h>

#include "editeur/coeur/affichage.h"
#include "editeur/repere_spectre.h"

namespace talve {

class Spectre : public juce::Component, public juce::SettableTooltipClient {
public:
    Spectre();
    ~Spectre() override;

    // Après chaque rafraîchissement du contenu, qui garde l'affichage en vie plus longtemps que la vue.
    void actualise(const Affichage* nouvelAffichage);
    void paint(juce::Graphics& g) override;

private:
    void dessinerGrille(juce::Graphics& g, const RepereSpectre& r) const;
    void dessinerCourbes(juce::Graphics& g, const RepereSpectre& r, bool pret) const;
    void dessinerLegende(juce::Graphics& g, const RepereSpectre& r, bool pret) const;

    const Affichage* affichage = nullptr;
    EchelleSpectre echelle;

    JUCE_DECLARE_NON_COPYABLE(Spectre)
};

} // namespace talve
