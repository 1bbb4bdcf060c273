// L'apparence des widgets de JUCE : listes (flèche, contour de focus) et boutons selon leur état.
#include <gtest/gtest.h>

#include "editeur/look.h"
#include "editeur/palette.h"
#include "outils_test.h"

namespace talve {
namespace {

class LookWidgets : public testing::Test {
protected:
    LookWidgets()
    {
        look.appliquePalette(Palette::sombre);
        // Children without a look of their own take their parent's, so this one call covers both
        // the list and the button.
        fenetre.setLookAndFeel(&look);
        fenetre.setSize(300, 100);
        fenetre.addAndMakeVisible(liste);
        liste.setBounds(10, 10, 236, 34);
        liste.addItem("Auto", 1);
        liste.setSelectedId(1);
        fenetre.addAndMakeVisible(bouton);
        bouton.setBounds(10, 60, 112, 32);
    }
    // JUCE requires that no component still uses a look when that look is destroyed. The window
    // lets go of it here, and look, the first member, is destroyed last.
    ~LookWidgets() override { fenetre.setLookAndFeel(nullptr); }

    // Lu à l'échelle 4 pour que les traits fins soient pleins.
    juce::Colour pixel(juce::Component& c, float x, float y)
    {
        constexpr float echelle = 4.0f;
        const auto image = c.createComponentSnapshot(c.getLocalBounds(), true, echelle);
        return image.getPixelAt(juce::roundToInt(x * echelle), juce::roundToInt(y * echelle));
    }

    Look look;
    juce::Component fenetre;
    juce::ComboBox liste;
    juce::TextButton bouton{"RÉÉCOUTER"};
};

TEST_F(LookWidgets, FlecheDeLaListeEstompeeQuandInactive)
{
    const auto& p = look.palette();
    // The list is 236 wide and 34 high, so this point is 16 in from the right edge, at mid-height.
    const float cx = 236.0f - 16.0f, cy = 17.0f; // dans le triangle, sous son bord haut
    EXPECT_LE(test::ecartCouleur(pixel(liste, cx, cy), p.texteDoux), 2);
    liste.setEnabled(false);
    // When inactive, the arrow is 40 % of its colour over the background of the list.
    const auto attendue = p.listeFond.interpolatedWith(p.texteDoux, 0.4f);
    EXPECT_LE(test::ecartCouleur(pixel(liste, cx, cy), attendue), 3) << test::hex(pixel(liste, cx, cy));
}

TEST_F(LookWidgets, ContourDeFocusDeLaListe)
{
    const auto& p = look.palette();
    // Le trait du contour passe sur le fond de la liste.
    const auto contour = [this] { return pixel(liste, 118.0f, 0.5f); };
    // At scale 4 the point (118, 0.5) is pixel (472, 2), within the thickness of the top edge and
    // far from the corners.
    EXPECT_LE(test::ecartCouleur(contour(), p.contour), 2);

    // Keyboard focus goes only to a component that is showing in a window.
    fenetre.addToDesktop(0);
    fenetre.setVisible(true);
    liste.grabKeyboardFocus();
    if (!liste.hasKeyboardFocus(true))
        GTEST_SKIP() << "le serveur X n'a pas donné le focus à la fenêtre";
    // 153 / 255 = 0.6, so the expected colour is pink at 60 % over the background.
    const auto focus = p.listeFond.overlaidWith(p.rose.withAlpha(static_cast<juce::uint8>(153)));
    EXPECT_LE(test::ecartCouleur(contour(), focus), 2) << test::hex(contour());
    fenetre.removeFromDesktop();
}

TEST_F(LookWidgets, FondEtContourDesBoutonsSelonLEtat)
{
    for (const bool sombre : {true, false}) {
        const auto& p = sombre ? Palette::sombre : Palette::clair;
        look.appliquePalette(p);
        struct Cas { bool survole, enfonce; juce::Colour fond, contour; const char* nom; };
        // Pressed wins over hovered for the background, while the outline is pink in both states.
        const Cas cas[] = {
            {false, false, p.bouton, p.boutonContour, "au repos"},
            {true, false, p.boutonSurvol, p.rose, "survolé"},
            {true, true, p.boutonEnfonce, p.rose, "enfoncé"},
            {false, true, p.boutonEnfonce, p.rose, "enfoncé sans survol"},
        };
        for (const auto& c : cas) {
            juce::Image image(juce::Image::ARGB, 112 * 4, 32 * 4, true);
            juce::Graphics g(image);
            g.addTransform(juce::AffineTransform::scale(4.0f));
            // Red is a colour the drawing must ignore: the expected ones come from the palette
            // alone.
            look.drawButtonBackground(g, bouton, juce::Colours::red, c.survole, c.enfonce);
            EXPECT_EQ(image.getPixelAt(20 * 4, 16 * 4), c.fond) << c.nom;
            // At scale 4, y = 2 is half a unit down, inside the top outline.
            EXPECT_EQ(image.getPixelAt(56 * 4, 2), c.contour) << c.nom;
        }
    }
}

} // namespace
} // namespace talve
