// Tant qu'aucune courbe n'est apprise, le plug-in rend le son tel quel, au bit près.
#include "fixture_hote.h"

namespace talve::hote {
namespace {

using Passage = FixtureHote;

TEST_F(Passage, SansCourbeLeSonPasseIntact)
{
    struct Cas { int canaux; float amount; float bypass; const char* nom; };
    const Cas cas[] = {
        {2, 50.0f, 0.0f, "stéréo"},
        {2, 200.0f, 1.0f, "stéréo, Amount 200 %, bypass"},
        {1, 0.0f, 0.0f, "mono, Amount 0"},
    };
    // Moves on with each buffer, so the twelve buffers (three cases, four sizes) get seeds 1 to
    // 12.
    juce::int64 graine = 1;
    for (const auto& c : cas) {
        ASSERT_TRUE(hote->disposer(c.canaux, c.canaux)) << c.nom;
        // Follows the layout change, so that preparation applies to the channel count just chosen.
        hote->preparer(48000.0, 512);
        hote->definir("amount", c.amount);
        hote->definir("bypass", c.bypass);
        // The full prepared size, a single sample, a partial block, then an empty one.
        for (int taille : {512, 1, 100, 0}) {
            auto tampon = bruit(c.canaux, taille, graine++);
            // Copied first, because processing overwrites the buffer.
            const auto original = tampon;
            hote->traiter(tampon);
            EXPECT_TRUE(identiques(tampon, original)) << c.nom << ", bloc de " << taille;
        }
    }
}

} // namespace
} // namespace talve::hote
