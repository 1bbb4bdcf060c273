// Ce que la démo (scripts/faire-demo.sh) laisse dans build/demo : la piste, son rendu, l'état, la photo de
// l'éditeur et le rapport.
#include <juce_graphics/juce_graphics.h>

#include <set>

#include "arbitre_sonie.h"
#include "outil.h"
#include "talve/etat_fichier.h"

namespace talve::cli {
namespace {

// The exact size in pixels expected of the editor's picture.
constexpr int largeurEditeur = 920, hauteurEditeur = 668;
constexpr int couleursMin = 50; // une vraie image : courbes, textes, dégradés, pas un aplat

TEST(Demo, SesFichiersSontLaEtLaPhotoEstCelleDeLEditeur)
{
    const juce::File dossier(TALVE_DEMO);
    // ASSERT stops here when the demo has not been made, instead of reporting every absent file.
    ASSERT_TRUE(dossier.isDirectory()) << "ctest fait la démo avant ce test (DemoFaite)";
    const auto rapport = dossier.getChildFile("rapport.txt").loadFileAsString();
    EXPECT_TRUE(rapport.contains("Voix") && rapport.contains("LUFS")) << rapport;
    EXPECT_FALSE(rapport.contains("nan")) << rapport;
    const auto entree = lireWav(dossier.getChildFile("lead-vox.wav"));
    const auto sortie = lireWav(dossier.getChildFile("lead-vox-corrigee.wav"));
    // lireWav gives an empty buffer for an unreadable file, so this comes before the comparisons,
    // where two empty buffers would have equal lengths.
    ASSERT_GT(entree.echantillons.getNumSamples(), 0);
    ASSERT_EQ(sortie.echantillons.getNumSamples(), entree.echantillons.getNumSamples());
    // The correction may change the tone but must keep the loudness within 0.5 LU. If a
    // measurement fails it is NAN, and EXPECT_NEAR then fails too.
    EXPECT_NEAR(sonieEbur128(sortie.echantillons, sortie.frequence), sonieEbur128(entree.echantillons, entree.frequence),
                0.5);
    EXPECT_NO_THROW(lireEtatHote(dossier.getChildFile("etat.bin")));

    const auto image = juce::ImageFileFormat::loadFrom(dossier.getChildFile("editeur.png"));
    ASSERT_TRUE(image.isValid());
    EXPECT_EQ(image.getWidth(), largeurEditeur);
    EXPECT_EQ(image.getHeight(), hauteurEditeur);
    // One pixel in two each way is enough: 460 * 334 = 153640 samples, whose distinct ARGB values
    // are counted.
    std::set<juce::uint32> couleurs;
    for (int y = 0; y < image.getHeight(); y += 2)
        for (int x = 0; x < image.getWidth(); x += 2)
            couleurs.insert(image.getPixelAt(x, y).getARGB());
    EXPECT_GT(static_cast<int>(couleurs.size()), couleursMin);
}

} // namespace
} // namespace talve::cli
