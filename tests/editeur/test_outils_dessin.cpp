// Les petites opérations de dessin partagées : géométrie du cercle, couleurs de grille et d'accent, tirets.
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "editeur/outils_dessin.h"
#include "editeur/palette.h"

namespace talve {
namespace {

// Checks the shared drawing helpers by value and by pixel. Circle points, grid colours and
// gradient stops are compared directly with expected numbers or palette entries, in both themes
// where a palette is involved. Dashed lines are first painted by pointille into a small image,
// then read back along one row.
TEST(OutilsDessin, PointSurCercleTourneDansLeSensHoraireDepuisMidi)
{
    struct Cas { float angle; float x, y; const char* nom; };
    // Zero points up and y grows downwards, so 180° adds the radius: 100 + 36 = 136. At ±135° both
    // offsets are 36 × sin 45° = 25.4558.
    const Cas cas[] = {
        {0.0f, 100.0f, 64.0f, "midi"},
        {90.0f, 136.0f, 100.0f, "trois heures"},
        {180.0f, 100.0f, 136.0f, "six heures"},
        {-135.0f, 100.0f - 25.4558f, 125.4558f, "début de course de la molette"},
        {135.0f, 125.4558f, 125.4558f, "fin de course"},
    };
    for (const auto& c : cas) {
        const auto p = pointSurCercle({100.0f, 100.0f}, c.angle, 36.0f);
        EXPECT_NEAR(p.x, c.x, 1e-3f) << c.nom;
        EXPECT_NEAR(p.y, c.y, 1e-3f) << c.nom;
    }
}

TEST(OutilsDessin, LaGrilleEstRenforceeEnThemeClairEtBornee)
{
    struct Cas { bool sombre; float a; juce::uint8 alpha; };
    // The dark theme takes the opacity as given: 0.16 × 255 = 40.8, so 41. In the light theme 0.9
    // × 1.6 = 1.44 is capped at full opacity, and a negative value ends at 0.
    const Cas cas[] = {
        {true, 0.045f, 11}, {false, 0.045f, 18},  // 0,045 × 1,6 × 255 = 18,4
        {true, 0.16f, 41},  {false, 0.16f, 65},
        {false, 0.9f, 255}, {true, -0.2f, 0},
    };
    for (const auto& c : cas) {
        const auto& p = c.sombre ? Palette::sombre : Palette::clair;
        const auto couleur = couleurGrille(p, c.a);
        EXPECT_EQ(couleur.getAlpha(), c.alpha) << (c.sombre ? "sombre " : "clair ") << c.a;
        // Forcing both alphas to 1 leaves the base colour alone to compare, whatever opacity was
        // applied.
        EXPECT_EQ(couleur.withAlpha(1.0f), p.grille.withAlpha(1.0f));
    }
}

TEST(OutilsDessin, DegradeAccentRoseBleuVert)
{
    for (bool sombre : {true, false}) {
        const auto& p = sombre ? Palette::sombre : Palette::clair;
        const auto degrade = degradeAccent(p, {0.0f, 0.0f}, {100.0f, 0.0f});
        EXPECT_EQ(degrade.getColourAtPosition(0.0), p.rose);
        EXPECT_EQ(degrade.getColourAtPosition(0.5), p.bleu);
        EXPECT_EQ(degrade.getColourAtPosition(1.0), p.vert);
    }
}

// Un trait horizontal en pointillé sur fond noir, lu sur une ligne de pixels.
juce::Image pointille(const juce::Path& chemin)
{
    // An RGB image cleared at creation is opaque black, so an unpainted pixel equals
    // Colours::black exactly.
    juce::Image image(juce::Image::RGB, 120, 20, true);
    juce::Graphics g(image);
    g.setColour(juce::Colours::white);
    traitPointille(g, chemin, 2.0f, 6.0f, 4.0f);
    return image;
}

TEST(OutilsDessin, TraitPointilleCommenceParUnTiret)
{
    juce::Path ligne;
    ligne.startNewSubPath(10.0f, 10.0f);
    ligne.lineTo(110.0f, 10.0f);
    const auto image = pointille(ligne);
    // Tirets de 6 tous les 10 : 10..16, 20..26, 30..36…
    for (int debut = 10; debut < 110; debut += 10) {
        // Offsets 3 and 8 fall inside the dash and inside the gap, away from blended edges: for
        // the dash at 20, pixels 23 and 28.
        EXPECT_EQ(image.getPixelAt(debut + 3, 10), juce::Colours::white) << "tiret à " << debut;
        EXPECT_EQ(image.getPixelAt(debut + 8, 10), juce::Colours::black) << "espace après " << debut;
    }
    // Bouts plats : rien avant le début du chemin.
    EXPECT_EQ(image.getPixelAt(8, 10), juce::Colours::black);
}

TEST(OutilsDessin, TraitPointilleSansSegmentNeDessineRien)
{
    juce::Path point;
    point.startNewSubPath(50.0f, 10.0f);
    // Neither an empty path nor a lone starting point has any length to cut into dashes.
    for (const auto& chemin : {juce::Path(), point}) {
        const auto image = pointille(chemin);
        for (int x = 0; x < image.getWidth(); ++x)
            ASSERT_EQ(image.getPixelAt(x, 10), juce::Colours::black) << x;
    }
}

} // namespace
} // namespace talve
