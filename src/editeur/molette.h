#pragma once
// Le bouton rotatif de l'Amount, lié au paramètre « amount » (0 à 200 %).
#include <juce_audio_processors/juce_audio_processors.h>

#include "moteur/quantite.h"

namespace talve {

class Molette : public juce::Component, public juce::SettableTooltipClient {
public:
    explicit Molette(juce::RangedAudioParameter& parametre);
    ~Molette() override;

    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& molette) override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& touche) override;
    // L'anneau de focus suit le focus même quand il part sans clic sur la molette.
    void focusGained(FocusChangeType cause) override;
    void focusLost(FocusChangeType cause) override;
    // Un curseur pour les lecteurs d'écran : sa valeur en texte (« 50 % »), réglable dans sa plage, qu'ils
    // montent ou descendent d'un pas.
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    float valeurAffichee() const { return valeur; }
    // Envoie v, borné à la plage, comme un geste complet s'il diffère assez de la valeur affichée.
    void envoyer(float v);

private:

    juce::ParameterAttachment attache;
    float valeur = amountDefautPourcent;
    float valeurGlisse = amountDefautPourcent;
    float dernierY = 0.0f;
    bool glisse = false;
    bool survole = false;

    JUCE_DECLARE_NON_COPYABLE(Molette)
};

} // namespace talve
