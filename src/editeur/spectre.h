#pragma once
// La carte du spectre moyen de la piste.
#include <juce_gui_basics/juce_gui_basics.h>

#include "editeur/coeur/affichage.h"

namespace talve {

// Le niveau en haut du tracé : il saute à sa première valeur, puis glisse vers la suivante.
struct EchelleSpectre {
    float sommetDb = -20.0f;
    bool initiale = true;

    void actualiser(const Affichage& affichage);
};

// Le repère du tracé : 20 Hz à 20 kHz en log sur la largeur, 54 dB sur la hauteur sous le sommet.
struct RepereSpectre {
    juce::Rectangle<float> trace;
    float sommetDb;
    double frequenceMax;

    static RepereSpectre pour(float largeur, float hauteur, float sommetDb, double frequenceEchantillonnage);
    float x(double f) const;
    float y(float niveauDb) const;
};

// Une courbe des points premier..dernier ; un point absent ou au-delà de frequenceMax la coupe, sans
// rien inventer entre deux points.
juce::Path courbeSpectre(const Bandes& valeurs, int premier, int dernier, const RepereSpectre& repere);

class Spectre : public juce::Component, public juce::SettableTooltipClient {
public:
    Spectre();
    ~Spectre() override;

    // Après chaque rafraîchissement du contenu, qui garde l'affichage en vie plus longtemps que la vue.
    void actualise(const Affichage* nouvelAffichage);
    void paint(juce::Graphics& g) override;

    float sommet() const { return echelle.sommetDb; }

private:
    void dessinerGrille(juce::Graphics& g, const RepereSpectre& r) const;
    void dessinerCourbes(juce::Graphics& g, const RepereSpectre& r, bool pret) const;
    void dessinerLegende(juce::Graphics& g, const RepereSpectre& r, bool pret) const;

    const Affichage* affichage = nullptr;
    EchelleSpectre echelle;

    JUCE_DECLARE_NON_COPYABLE(Spectre)
};

} // namespace talve
