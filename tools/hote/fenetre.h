#pragma once
// L'éditeur du plug-in ouvert comme un hôte l'ouvre : dans une vraie fenêtre de premier niveau,
// redimensionné par l'hôte, photographié tel que l'écran le montre, puis fermé.
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

#include "hote/hote_sans_tete.h"

namespace talve::hote {

class Fenetre {
public:
    // nullptr si le plug-in ne donne pas d'éditeur.
    static std::unique_ptr<Fenetre> ouvrir(HoteSansTete& hote);
    // Ferme : l'éditeur du plug-in est détruit avec la fenêtre.
    ~Fenetre();

    // Demande une taille comme le ferait l'hôte ; la taille que le plug-in a acceptée suit.
    void redimensionner(int largeur, int hauteur);
    juce::Rectangle<int> taille() const;

    // Les pixels que l'écran montre de la fenêtre (la partie hors de l'écran manque).
    juce::Image capturer() const;

    // Un clic gauche au point de la fenêtre (en pixels), fait par le système comme par la souris d'un
    // utilisateur (XTest, SendInput) ; le plug-in le reçoit quand la boucle des messages tourne ensuite.
    // Faux, sans clic, si le point n'est pas dans la fenêtre ou pas sur l'écran.
    bool cliquer(int x, int y);
    // Un point du dessin de l'éditeur, à l'échelle de la largeur actuelle de la fenêtre.
    juce::Point<int> depuisDessin(juce::Point<float> pointDessin) const;
    bool cliquerDessin(juce::Point<float> pointDessin);

private:
    class Cadre;
    Fenetre(std::unique_ptr<Cadre> cadre, std::unique_ptr<juce::AudioProcessorEditor> editeur);

    std::unique_ptr<Cadre> cadre;
    std::unique_ptr<juce::AudioProcessorEditor> editeur;
};

// Nombre de fenêtres natives, à toute profondeur : une fenêtre oubliée s'y voit.
int nombreFenetres();

bool enregistrerPng(const juce::Image& image, const juce::File& fichier);

} // namespace talve::hote
