// L'éditeur du vrai paquet sous Windows : une fenêtre native de l'hôte, peinte par GDI
// (mingw n'a pas DirectWrite), photographiée sur l'écran, fermée sans rien laisser.
#include "fixture_fenetre.h"

namespace talve::hote {
namespace {

using FenetreWindows = FixtureFenetre;

TEST_F(FenetreWindows, SOuvreSePeintEtSeFermeSansRienLaisser)
{
    // Sans réglage de thème dans le registre, Windows se dit clair.
    const auto& palette = Palette::clair;
    const int avant = nombreFenetres();
    ASSERT_GE(avant, 0) << "fenêtres illisibles";
    constexpr int tours = 3;
    for (int tour = 0; tour < tours; ++tour) {
        auto fenetre = ouvrir(palette);
        ASSERT_NE(fenetre, nullptr);
        EXPECT_EQ(fenetre->taille(), juce::Rectangle<int>(920, 668));
        // La carte du spectre commence à x = 24, y = 112 du dessin.
        EXPECT_TRUE(attendreQue([&] { return pixelEcran(*fenetre, 30, 300) == palette.carte; }))
            << hex(pixelEcran(*fenetre, 30, 300));
        EXPECT_GT(nombreFenetres(), avant);
        if (tour == 0) {
            ASSERT_TRUE(enregistrerPng(fenetre->capturer(), capture("windows_920.png")));
        }
        fenetre.reset();
        HoteSansTete::pomper(100);
        EXPECT_EQ(nombreFenetres(), avant) << "tour " << tour;
    }
}

} // namespace
} // namespace talve::hote
