#pragma once
// L'apparence des widgets de JUCE dans l'éditeur : couleurs de la palette, formes arrondies, polices.
#include <juce_gui_basics/juce_gui_basics.h>

#include "editeur/palette.h"

namespace talve {

class Look : public juce::LookAndFeel_V4 {
public:
    ~Look() override;

    void drawButtonBackground(juce::Graphics& g, juce::Button& bouton, const juce::Colour& couleur,
                              bool survole, bool enfonce) override;
    juce::Font getTextButtonFont(juce::TextButton& bouton, int hauteur) override;

    void drawComboBox(juce::Graphics& g, int largeur, int hauteur, bool enfonce, int xBouton, int yBouton,
                      int largeurBouton, int hauteurBouton, juce::ComboBox& liste) override;
    juce::Font getComboBoxFont(juce::ComboBox& liste) override;
    void positionComboBoxText(juce::ComboBox& liste, juce::Label& etiquette) override;

    juce::Font getLabelFont(juce::Label& etiquette) override;

    juce::Font getPopupMenuFont() override;

    // La palette de cet éditeur, posée aussi sur les identifiants de couleur de JUCE.
    void appliquePalette(const Palette& palette);
    const Palette& palette() const { return *enVigueur; }

private:
    const Palette* enVigueur = &Palette::sombre;
};

// Fil des messages : la palette du look de c ; la sombre si c n'est pas sous un look de l'éditeur.
const Palette& paletteDe(const juce::Component& c);

} // namespace talve
