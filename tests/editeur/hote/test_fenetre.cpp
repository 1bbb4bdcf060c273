// La fenêtre du vrai paquet dans un hôte : tailles que l'hôte demande, échelle du dessin, ouvertures répétées.
#include <malloc.h>

#include "fixture_fenetre.h"

namespace talve::hote {
namespace {

// Sans démon XSETTINGS, le système ne se dit pas sombre : le thème clair.
const Palette& paletteSysteme() { return Palette::clair; }

using Fenetres = FixtureFenetre;

TEST_F(Fenetres, LHoteRedimensionneDansLesProportionsDuDessin)
{
    auto fenetre = ouvrir(paletteSysteme());
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(fenetre->taille(), juce::Rectangle<int>(920, 668));
    ASSERT_TRUE(enregistrerPng(fenetre->capturer(), capture("hote_920.png")));

    // La hauteur suit la largeur à un pixel près : JUCE prend le plus petit entier qui contient
    // 613 / (920 / 668) = 445,09, soit 446.
    struct Cas { int largeur, hauteur; int attendue; const char* nom; };
    const Cas cas[] = {
        {1840, 1336, 1840, "deux fois le dessin"},
        {500, 300, 613, "tenue au minimum"},
        {3000, 2500, 1840, "tenue au maximum"},
        {920, 668, 920, "taille du dessin"},
        {1200, 700, 0, "autres proportions"},
        {700, 900, 0, "autres proportions, en hauteur"},
    };
    for (const auto& c : cas) {
        fenetre->redimensionner(c.largeur, c.hauteur);
        HoteSansTete::pomper(100);
        const auto t = fenetre->taille();
        if (c.attendue > 0) {
            EXPECT_EQ(t.getWidth(), c.attendue) << c.nom;
        }
        EXPECT_TRUE(t.getWidth() >= 613 && t.getWidth() <= 1840) << c.nom << " : " << t.toString();
        EXPECT_NEAR(t.getHeight(), t.getWidth() * 668.0 / 920.0, 1.0) << c.nom << " : " << t.toString();
    }
}

TEST_F(Fenetres, ADeuxFoisLaTailleLeDessinEstAEchelleDeux)
{
    const auto& p = paletteSysteme();
    auto fenetre = ouvrir(p);
    ASSERT_NE(fenetre, nullptr);
    fenetre->redimensionner(1840, 1336);
    // Le bord gauche de la carte du spectre est à x = 24 dans le dessin, son haut à y = 112.
    const bool aEchelle = attendreQue([&] {
        return pixelEcran(*fenetre, 46, 600) == p.fond && pixelEcran(*fenetre, 52, 600) == p.carte
               && pixelEcran(*fenetre, 800, 220) == p.fond && pixelEcran(*fenetre, 800, 230) == p.carte;
    });
    EXPECT_TRUE(aEchelle) << hex(pixelEcran(*fenetre, 46, 600)) << " " << hex(pixelEcran(*fenetre, 52, 600));
    ASSERT_TRUE(enregistrerPng(fenetre->capturer(), capture("hote_1840.png")));
}

TEST_F(Fenetres, OuvrirEtFermerPlusieursFoisNeLaisseRien)
{
    const auto& p = paletteSysteme();
    // Un premier tour remplit les caches de JUCE (polices, images) et crée ses fenêtres cachées, une fois.
    ouvrir(p).reset();
    HoteSansTete::pomper(100);
    const int fenetresAvant = nombreFenetres();
    const auto tasAvant = mallinfo2().uordblks;

    constexpr int cycles = 6;
    for (int i = 0; i < cycles; ++i) {
        auto fenetre = ouvrir(p);
        ASSERT_NE(fenetre, nullptr);
        EXPECT_GT(nombreFenetres(), fenetresAvant);
        fenetre.reset();
        HoteSansTete::pomper(50);
        EXPECT_EQ(nombreFenetres(), fenetresAvant) << "tour " << i;
    }
    // Une fenêtre oubliée garderait au moins son image de 920 × 668 × 4 octets.
    const auto croissance = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(tasAvant);
    EXPECT_LT(croissance, 920.0 * 668.0 * 4.0 / 2.0) << croissance << " octets de plus après " << cycles << " tours";
}

TEST_F(Fenetres, LAutomationDeLHoteSeVoitDansLaFenetre)
{
    const auto& p = paletteSysteme();
    auto fenetre = ouvrir(p);
    ASSERT_NE(fenetre, nullptr);
    // Dans le fond de l'interrupteur, à gauche de son voyant.
    constexpr int x = 700 + 8, y = 544 + 16;
    ASSERT_TRUE(attendreQue([&] { return pixelEcran(*fenetre, x, y) == p.bouton; }));
    hote->definir("bypass", 1.0f);
    EXPECT_TRUE(attendreQue([&] { return pixelEcran(*fenetre, x, y) == p.boutonEnfonce; }))
        << hex(pixelEcran(*fenetre, x, y));
    hote->definir("bypass", 0.0f);
    EXPECT_TRUE(attendreQue([&] { return pixelEcran(*fenetre, x, y) == p.bouton; }));
}

} // namespace
} // namespace talve::hote
