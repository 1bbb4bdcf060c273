#pragma once
// Tout ce que montre l'éditeur, à la taille fixe du dessin ; la fenêtre le met à l'échelle.
#include <juce_audio_processors/juce_audio_processors.h>

#include "editeur/coeur/affichage.h"
#include "editeur/correction.h"
#include "editeur/interrupteur.h"
#include "editeur/look.h"
#include "editeur/match_editor.h"
#include "editeur/molette.h"
#include "editeur/spectre.h"

namespace talve {

class MatchEditor::Contenu : public juce::Component {
public:
    static constexpr int largeurDessin = 920;
    static constexpr int hauteurDessin = 668;

    explicit Contenu(MatchProcessor& processeur);
    ~Contenu() override;

    void paint(juce::Graphics& g) override;
    void resized() override;

    // Une lecture du moteur et des paramètres, à chaque tic de la minuterie.
    void rafraichir();
    void composerTextes();
    // La part du changement de thème qui revient au contenu.
    void appliquerPalette(const Palette& palette);
    const Palette& palette() const { return look.palette(); }

    // Les commandes, pour les tests.
    juce::ComboBox& listeInstrument() { return choixInstrument; }
    juce::ComboBox& listeCible() { return choixCible; }
    juce::Slider& curseur() { return curseurPente; }
    juce::TextButton& boutonReecoute() { return boutonReecouter; }
    const Spectre& spectre() const { return vueSpectre; }
    const Affichage& affichageCourant() const { return affichage; }

private:
    float valeurBrute(const char* id) const;
    void actualiserInstrument();
    void actualiserPente();
    void dessinerEntete(juce::Graphics& g) const;
    void dessinerEtat(juce::Graphics& g) const;
    void dessinerBandeau(juce::Graphics& g) const;

    MatchProcessor& processeur;
    Look look;
    Affichage affichage;
    juce::String ligneEtat, ligneReconnaissance, ligneDetail;
    juce::Colour couleurEtat;
    float progresEtat = -1.0f;

    Spectre vueSpectre;
    Correction vueCorrection;
    juce::ComboBox choixInstrument;
    juce::ComboBox choixCible;
    juce::Slider curseurPente;
    juce::TextButton boutonReecouter;
    Interrupteur interrupteurBypass;
    Molette moletteAmount;

    std::unique_ptr<juce::ComboBoxParameterAttachment> attacheFamille, attacheCible;
    std::unique_ptr<juce::SliderParameterAttachment> attachePente;

    JUCE_DECLARE_NON_COPYABLE(Contenu)
};

} // namespace talve
