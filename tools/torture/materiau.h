#pragma once
// Matière sonore changeante pour la torture : bruits de plusieurs couleurs, sinus, salves, silence,
// continu, carrés pleine échelle, souffle à −120 dB, en mono ou en stéréo. Tout vient de la graine.
#include <juce_core/juce_core.h>

namespace talve::torture {

class Materiau {
public:
    explicit Materiau(juce::int64 graine) : aleatoire(graine) { changer(48000.0); }

    // Remplit n échantillons des deux canaux ; change de matière quand la précédente est épuisée.
    void remplir(float* gauche, float* droite, int n, double frequence);
    const char* nom() const;

private:
    enum class Sorte { rose, blanc, brun, sinus, salves, silence, continu, carre, souffle, nombre };

    void changer(double frequence);
    float echantillon(double frequence);

    juce::Random aleatoire;
    Sorte sorte = Sorte::rose;
    bool mono = false;
    double restant = 0;  // échantillons avant le prochain changement
    double phase = 0, hz = 440, niveau = 0.3;
    double t = 0;
    float b0 = 0, b1 = 0, b2 = 0, brun = 0;
};

} // namespace talve::torture
