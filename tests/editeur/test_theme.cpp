// Le suivi du mode sombre : seul un changement d'état applique un thème, notification ou relecture.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "editeur/contenu.h"
#include "editeur/palette.h"
#include "editeur/theme.h"
#include "outils_test.h"
#include "processeur/match_processor.h"

namespace talve {
namespace {

// Checks how a change of the system's dark mode reaches the editor. Suivi is tested alone first,
// with a variable standing for the system and a list recording the callbacks. Real editors follow:
// the timer is driven by hand until the system is read again, or appliquerTheme is called
// directly, and the result is read from the palette in use, the tooltip colours and painted
// pixels. The flags are captured by reference, so they are declared before the objects that read
// them.
TEST(Suivi, NAppelleQueSurChangement)
{
    bool systeme = true;
    std::vector<bool> appels;
    belvane::theme::Suivi suivi([&](bool s) { appels.push_back(s); }, [&] { return systeme; });
    // The starting state is read at construction without calling back, as the empty list below
    // confirms.
    EXPECT_TRUE(suivi.dernierEtat());

    suivi.verifie();
    suivi.darkModeSettingChanged();
    EXPECT_TRUE(appels.empty()) << "même état : rien";

    systeme = false;
    suivi.darkModeSettingChanged();
    suivi.verifie();
    suivi.darkModeSettingChanged();
    // Three checks follow the change, two by notification and one by rereading; the first records
    // the new state, so the other two find nothing to report.
    EXPECT_EQ(appels, std::vector<bool>{false}) << "un seul appel par changement";

    systeme = true;
    suivi.verifie();
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(appels, (std::vector<bool>{false, true}));
}

TEST(Suivi, RappelVideToleré)
{
    bool systeme = false;
    belvane::theme::Suivi suivi({}, [&] { return systeme; });
    systeme = true;
    // With no callback to run, the new state must still be recorded.
    suivi.verifie();
    EXPECT_TRUE(suivi.dernierEtat());
}

class ThemeEditeur : public testing::Test {
protected:
    using Couleurs = std::array<juce::Colour, 3>;

    // Background, text, outline: the expected arrays in the test follow this same order, since
    // they are compared whole.
    Couleurs couleursBulles()
    {
        auto& bulles = editeur.fenetreBulles();
        return {bulles.findColour(juce::TooltipWindow::backgroundColourId),
                bulles.findColour(juce::TooltipWindow::textColourId),
                bulles.findColour(juce::TooltipWindow::outlineColourId)};
    }

    // Reads a pixel really painted near the corner, so a palette swapped without reaching the
    // drawing would show.
    juce::Colour fondAffiche() { return editeur.createComponentSnapshot({0, 0, 20, 20}).getPixelAt(10, 10); }

    void tics(int n)
    {
        for (int i = 0; i < n; ++i)
            editeur.timerCallback();
    }

    const Palette& palette() { return editeur.contenuEditeur().palette(); }

    MatchProcessor processeur;
    // Members are built in the order declared and destroyed in reverse: this flag and the
    // processor exist before the editor and outlive it.
    bool systemeSombre = true;
    MatchEditor editeur{processeur, [this] { return systemeSombre; }};
};

TEST_F(ThemeEditeur, RelitLeSystemeTousLesQuinzeTics)
{
    const juce::LookAndFeel_V4 schemaSombre(juce::LookAndFeel_V4::getDarkColourScheme());
    const Couleurs bullesSombres{schemaSombre.findColour(juce::TooltipWindow::backgroundColourId),
                                 schemaSombre.findColour(juce::TooltipWindow::textColourId),
                                 schemaSombre.findColour(juce::TooltipWindow::outlineColourId)};
    const Couleurs bullesClaires{Palette::clair.bulleFond, Palette::clair.texte, Palette::clair.bulleContour};

    // Addresses are compared, not colours: the editor has to point at the shared palette itself.
    EXPECT_EQ(&palette(), &Palette::sombre);
    EXPECT_EQ(fondAffiche(), Palette::sombre.fond);
    EXPECT_EQ(couleursBulles(), bullesSombres) << "le schéma sombre d'origine de JUCE";

    // Starting from dark, each pass asks for the opposite theme, so the old palette must still be
    // there after 14 ticks. Each pass uses exactly 15 ticks, which leaves the count at the same
    // point for the next.
    for (const bool sombre : {false, true, false}) {
        systemeSombre = sombre;
        tics(14);
        EXPECT_NE(&palette(), sombre ? &Palette::sombre : &Palette::clair) << "pas avant le 15e tic";
        tics(1);
        const auto& attendue = sombre ? Palette::sombre : Palette::clair;
        EXPECT_EQ(&palette(), &attendue);
        EXPECT_EQ(fondAffiche(), attendue.fond);
        EXPECT_EQ(couleursBulles(), sombre ? bullesSombres : bullesClaires);
    }
}

// Chaque éditeur a sa palette : un second, ouvert dans l'autre thème ou qui en change, ne touche pas au premier.
TEST(ThemeDeuxEditeurs, ChacunSaPalette)
{
    MatchProcessor processeurs[2];
    bool systemes[2] = {true, false};
    MatchEditor sombre{processeurs[0], [&] { return systemes[0]; }};
    MatchEditor clair{processeurs[1], [&] { return systemes[1]; }};
    const auto fond = [](MatchEditor& e) {
        // Le fond, et le corps de la molette sous son étiquette : un enfant qui lit la palette par son look.
        const auto image = e.createComponentSnapshot(e.getLocalBounds());
        return std::array{image.getPixelAt(10, 10), image.getPixelAt(852, 564)};
    };
    // Le dégradé du corps va de cy − 39 à cy + 39 : 24 sous le centre, on en est aux 63 / 78.
    const auto attendu = [](const Palette& p) {
        return std::array{p.fond, p.moletteHaut.interpolatedWith(p.moletteBas, 63.0f / 78.0f)};
    };
    const auto proche = [](std::array<juce::Colour, 2> lu, std::array<juce::Colour, 2> voulu) {
        return lu[0] == voulu[0] && test::ecartCouleur(lu[1], voulu[1]) <= 3;
    };
    EXPECT_TRUE(proche(fond(sombre), attendu(Palette::sombre)));
    EXPECT_TRUE(proche(fond(clair), attendu(Palette::clair)));

    systemes[0] = false;
    systemes[1] = true;
    sombre.appliquerTheme(false);
    clair.appliquerTheme(true);
    EXPECT_TRUE(proche(fond(sombre), attendu(Palette::clair)));
    EXPECT_TRUE(proche(fond(clair), attendu(Palette::sombre)));
    EXPECT_EQ(&sombre.contenuEditeur().palette(), &Palette::clair);
    EXPECT_EQ(&clair.contenuEditeur().palette(), &Palette::sombre);
}

} // namespace
} // namespace talve
