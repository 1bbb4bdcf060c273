#pragma once
// Tout ce que montre l'éditeur, à la taille fixe du dessin ; la fenêtre le met à l'échelle.
#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

#include "editeur/commandes_reference.h"
#include "editeur/correction.h"
#include "editeur/interrupteur.h"
#include "editeur/look.h"
#include "editeur/match_editor.h"
#include "editeur/molette.h"
#include "editeur/spectre.h"
#include "editeur/texte_lisible.h"
#include "editeur/textes_etat.h"
#include "vues/affichage.h"

namespace talve {

class MatchEditor::Contenu : public juce::Component {
public:
    static constexpr int largeurDessin = 920;
    static constexpr int hauteurDessin = 668;

    explicit Contenu(MatchProcessor& processeur);
    ~Contenu() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    // Le contenu n'est qu'un cadre : les lecteurs d'écran passent directement à ses enfants.
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    // Une lecture du moteur et des paramètres, à chaque tic de la minuterie.
    void rafraichir();
    void composerTextes();
    // La part du changement de thème qui revient au contenu.
    void appliquerPalette(const Palette& palette);
    const Palette& palette() const { return look.palette(); }

    // Ce que les lecteurs d'écran disent de lui-même, sans qu'on le leur demande.
    using Annonceur = std::function<void(const juce::String& texte, juce::AccessibilityHandler::AnnouncementPriority)>;
    // Les tests écoutent les annonces à la place de la plate-forme.
    void remplacerAnnonceur(Annonceur a) { annoncer = std::move(a); }

    // Les commandes, pour les tests.
    juce::ComboBox& listeInstrument() { return choixInstrument; }
    juce::ComboBox& listeCible() { return choixCible; }
    juce::Slider& curseur() { return curseurPente; }
    juce::TextButton& boutonReecoute() { return boutonReecouter; }
    Interrupteur& interrupteur() { return interrupteurBypass; }
    Molette& molette() { return moletteAmount; }
    CommandesReference& reference() { return commandesReference; }
    const TexteLisible& lignePastille() const { return ligneEtat; }
    const TexteLisible& ligneInstrument() const { return ligneReconnaissance; }
    const TexteLisible& ligneExplication() const { return ligneDetail; }
    const juce::String& ligneVersion() const { return version; }
    const Spectre& spectre() const { return vueSpectre; }
    const Affichage& affichageCourant() const { return affichage; }

private:
    float valeurBrute(const char* id) const;
    void actualiserInstrument();
    void actualiserVisee();
    void dessinerEntete(juce::Graphics& g) const;
    void dessinerEtat(juce::Graphics& g) const;
    void dessinerBandeau(juce::Graphics& g) const;

    // Le curseur de pente se repeint quand le focus arrive ou part, sur lui ou sa case de valeur : son
    // anneau de focus suit.
    struct Curseur : juce::Slider {
        void focusGained(FocusChangeType) override { repaint(); }
        void focusLost(FocusChangeType) override { repaint(); }
        void focusOfChildComponentChanged(FocusChangeType) override { repaint(); }
    };

    MatchProcessor& processeur;
    // L'hôte peut-il donner le nom de la piste ? Pas en LV2, qui n'a pas de moyen pour cela.
    const bool nomDePiste;
    const juce::String version;
    Look look;
    Affichage affichage;
    TexteLisible ligneEtat, ligneReconnaissance, ligneDetail;
    EtatPastille etatAnnonce = EtatPastille::attente;
    juce::Colour couleurEtat;
    float progresEtat = -1.0f;
    Annonceur annoncer;

    Spectre vueSpectre;
    Correction vueCorrection;
    juce::ComboBox choixInstrument;
    juce::ComboBox choixCible;
    Curseur curseurPente;
    juce::TextButton boutonReecouter;
    Interrupteur interrupteurBypass;
    Molette moletteAmount;
    CommandesReference commandesReference;

    std::unique_ptr<juce::ComboBoxParameterAttachment> attacheFamille, attacheCible;
    std::unique_ptr<juce::SliderParameterAttachment> attachePente;

    JUCE_DECLARE_NON_COPYABLE(Contenu)
};

} // namespace talve
