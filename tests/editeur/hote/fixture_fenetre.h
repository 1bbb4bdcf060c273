#pragma once
// L'éditeur du vrai paquet, ouvert dans une fenêtre X par l'hôte sans tête et lu sur l'écran.
#include <gtest/gtest.h>

#include "editeur/palette.h"
#include "hote/fenetre.h"
#include "hote/fixture_hote.h"

namespace talve::hote {

// Pompe la boucle de l'hôte (et donc celle du plug-in) jusqu'à ce que la condition tienne.
template <typename Condition>
bool attendreQue(Condition condition, int delaiMs = 10000)
{
    constexpr int pasMs = 20;
    for (int attendu = 0; attendu < delaiMs; attendu += pasMs) {
        if (condition())
            return true;
        HoteSansTete::pomper(pasMs);
    }
    return condition();
}

inline juce::Colour pixelEcran(const Fenetre& fenetre, int x, int y)
{
    const auto image = fenetre.capturer();
    return image.isValid() && image.getBounds().contains(x, y) ? image.getPixelAt(x, y) : juce::Colour();
}

inline std::string hex(juce::Colour c) { return c.toDisplayString(false).toStdString(); }

class FixtureFenetre : public FixtureHote {
protected:
    // Ouvre l'éditeur et attend qu'il soit peint dans la couleur de fond attendue.
    std::unique_ptr<Fenetre> ouvrir(const Palette& palette)
    {
        auto fenetre = Fenetre::ouvrir(*hote);
        if (fenetre == nullptr)
            return nullptr;
        const bool peinte = attendreQue([&] { return pixelEcran(*fenetre, 10, 10) == palette.fond; });
        EXPECT_TRUE(peinte) << "fond lu : " << hex(pixelEcran(*fenetre, 10, 10));
        return fenetre;
    }

    static juce::File capture(const char* nom) { return juce::File(TALVE_CAPTURES).getChildFile(nom); }
};

} // namespace talve::hote
