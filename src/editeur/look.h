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
    void drawButtonText(juce::Graphics& g, juce::TextButton& bouton, bool survole, bool enfonce) override;

    void drawComboBox(juce::Graphics& g, int largeur, int hauteur, bool enfonce, int xBouton, int yBouton,
                      int largeurBouton, int hauteurBouton, juce::ComboBox& liste) override;
    juce::Font getComboBoxFont(juce::ComboBox& liste) override;
    void positionComboBoxText(juce::ComboBox& liste, juce::Label& etiquette) override;

    juce::Font getLabelFont(juce::Label& etiquette) override;
    void drawLabel(juce::Graphics& g, juce::Label& etiquette) override;

    // La case de valeur de JUCE, qui garde le clavier quand sa saisie se termine.
    juce::Label* createSliderTextBox(juce::Slider& curseur) override;
    // Le dessin de JUCE, plus l'anneau de focus quand le curseur ou sa case de valeur a le clavier.
    void drawLinearSlider(juce::Graphics& g, int x, int y, int largeur, int hauteur, float position, float minimum,
                          float maximum, juce::Slider::SliderStyle style, juce::Slider& curseur) override;

    juce::Font getPopupMenuFont() override;

    // La palette de cet éditeur, posée aussi sur les identifiants de couleur de JUCE.
    void appliquePalette(const Palette& palette);
    const Palette& palette() const { return *enVigueur; }

private:
    // Après Entrée ou Échap dans la case de valeur, JUCE ne laisse le focus à personne : la tabulation ne
    // mènerait plus nulle part. La case le garde, sauf si la saisie s'est finie en allant ailleurs.
    struct RetourAuCurseur : juce::Label::Listener {
        void labelTextChanged(juce::Label*) override {}
        void editorHidden(juce::Label* caseValeur, juce::TextEditor& saisie) override;
    };

    const Palette* enVigueur = &Palette::sombre;
    RetourAuCurseur retourAuCurseur;
};

// Fil des messages : la palette du look de c ; la sombre si c n'est pas sous un look de l'éditeur.
const Palette& paletteDe(const juce::Component& c);

// Une commande sans effet pour l'instant est grisée et ne réagit plus ; seul un changement la touche.
void griser(juce::Component& commande, bool active);

} // namespace talve
