// Le thème suit le bureau : un vrai démon XSETTINGS publie le nom du thème, sombre ou clair.
#include "fixture_fenetre.h"
#include "hote/reglages_x.h"

namespace talve::hote {
namespace {

// One run's starting point: the theme name given to the daemon, and whether the editor should then
// open dark.
struct Depart {
    const char* theme;
    bool sombre;
};

class ThemeDuBureau : public FixtureFenetre, public testing::WithParamInterface<Depart> {
protected:
    void SetUp() override
    {
        // Le démon d'abord : le plug-in ne cherche le gestionnaire XSETTINGS qu'au démarrage de son écran.
        juce::String erreur;
        reglages = ReglagesX::lancer(GetParam().theme, erreur);
        // A failure here leaves SetUp before the base fixture is prepared, and GoogleTest skips
        // the test body.
        ASSERT_NE(reglages, nullptr) << erreur;
        FixtureFenetre::SetUp();
    }

    void TearDown() override
    {
        // Reverse order of SetUp: the daemon outlives the base fixture's teardown.
        FixtureFenetre::TearDown();
        reglages.reset();
    }

    std::unique_ptr<ReglagesX> reglages;
};

const char* const themeSombre = "Adwaita-dark";
const char* const themeClair = "Adwaita";

TEST_P(ThemeDuBureau, OuvreDansLeThemeDuBureauEtLeSuit)
{
    const bool sombre = GetParam().sombre;
    const auto& depart = sombre ? Palette::sombre : Palette::clair;
    const auto& autre = sombre ? Palette::clair : Palette::sombre;

    auto fenetre = ouvrir(depart);
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(pixelEcran(*fenetre, 888, 39), depart.pastille);
    ASSERT_TRUE(enregistrerPng(fenetre->capturer(), capture(sombre ? "hote_sombre.png" : "hote_clair.png")));

    // Switches away, then back: a dark start goes to "Adwaita" with the light palette, then to
    // "Adwaita-dark" with the dark one, so both directions are tested in each run.
    for (const auto& [theme, palette] : {std::pair{sombre ? themeClair : themeSombre, &autre},
                                         std::pair{sombre ? themeSombre : themeClair, &depart}}) {
        ASSERT_TRUE(reglages->changerTheme(theme));
        // Only the background is waited for; the two pixels below are read once, so they must
        // change with it.
        EXPECT_TRUE(attendreQue([&] { return pixelEcran(*fenetre, 10, 10) == palette->fond; }))
            << theme << " : fond lu " << hex(pixelEcran(*fenetre, 10, 10));
        EXPECT_EQ(pixelEcran(*fenetre, 888, 39), palette->pastille) << theme;
        // The card's left edge is at x = 24, so x = 27 falls just inside.
        EXPECT_EQ(pixelEcran(*fenetre, 27, 300), palette->carte) << theme;
    }
}

INSTANTIATE_TEST_SUITE_P(Bureau, ThemeDuBureau,
                         testing::Values(Depart{themeSombre, true}, Depart{themeClair, false}),
                         [](const auto& info) { return std::string(info.param.sombre ? "Sombre" : "Clair"); });

} // namespace
} // namespace talve::hote
