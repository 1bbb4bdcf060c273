// L'interrupteur du Bypass : souris et clavier vus par l'hôte, et sa couleur qui suit le paramètre.
#include <gtest/gtest.h>

#include <functional>

#include "editeur/interrupteur.h"
#include "outils_test.h"
#include "processeur/match_processor.h"

namespace talve {
namespace {

using K = juce::KeyPress;
using juce::ModifierKeys;

class InterrupteurBypass : public testing::Test {
protected:
    // The size fixes where the background and the light are read in the colour test; a component
    // without a size draws nothing.
    InterrupteurBypass() { interrupteur.setSize(112, 32); }

    MatchProcessor processeur;
    // The switch, the journal and the look refer to members declared above them, so this order
    // builds them after those members and destroys them before.
    juce::RangedAudioParameter& bypass = *processeur.parametres.getParameter("bypass");
    Interrupteur interrupteur{bypass, etiquette::bypass};
    test::Journal journal{processeur, bypass};
    test::SousLook look{interrupteur, Palette::sombre};
};

TEST_F(InterrupteurBypass, SourisEtClavier)
{
    struct Cas { const char* nom; std::vector<K> touches; int clics; bool traitee; bool actif; const char* gestes; };
    // Two actions bring the state back to off but leave two full gestures for the host. A key held
    // with Ctrl, Shift or Alt is refused: keyPressed returns false and JUCE can offer it to the
    // parent.
    const Cas cas[] = {
        {"un clic", {}, 1, true, true, "[v]"},
        {"deux clics", {}, 2, true, false, "[v][v]"},
        {"Espace", {K(K::spaceKey)}, 0, true, true, "[v]"},
        {"Entrée deux fois", {K(K::returnKey), K(K::returnKey)}, 0, true, false, "[v][v]"},
        {"Ctrl+Espace", {K(K::spaceKey, ModifierKeys::ctrlModifier, 0)}, 0, false, false, ""},
        {"Maj+Entrée", {K(K::returnKey, ModifierKeys::shiftModifier, 0)}, 0, false, false, ""},
        {"Alt+Espace", {K(K::spaceKey, ModifierKeys::altModifier, 0)}, 0, false, false, ""},
        {"une lettre", {K('b')}, 0, false, false, ""},
    };
    for (const auto& c : cas) {
        // The reset goes through the parameter as well, so the journal is emptied after it and not
        // before.
        test::automatiser(bypass, 0.0f);
        journal.vider();
        // mouseDown is sent alone: the switch flips at the press, without waiting for the release.
        for (int i = 0; i < c.clics; ++i)
            interrupteur.mouseDown(test::souris(interrupteur, 16.0f));
        for (const auto& touche : c.touches)
            EXPECT_EQ(interrupteur.keyPressed(touche), c.traitee) << c.nom;
        EXPECT_EQ(test::valeurPropre(bypass) > 0.5f, c.actif) << c.nom;
        EXPECT_EQ(interrupteur.estActif(), c.actif) << c.nom;
        EXPECT_EQ(journal.gestes(), c.gestes) << c.nom;
    }
}

TEST_F(InterrupteurBypass, LHoteLeRecolore)
{
    for (bool sombre : {true, false}) {
        const auto& p = sombre ? Palette::sombre : Palette::clair;
        look.changer(p);
        // Dans le fond, à gauche du voyant ; puis le voyant lui-même.
        const auto couleurs = [this] {
            // Drawn again at each call, since the colours are read after each change made by the
            // host.
            const auto image = interrupteur.createComponentSnapshot(interrupteur.getLocalBounds(), true, 1.0f);
            return std::pair{image.getPixelAt(8, 16), image.getPixelAt(19, 16)};
        };
        test::automatiser(bypass, 1.0f);
        EXPECT_EQ(couleurs(), std::pair(p.boutonEnfonce, p.rose)) << sombre;
        test::automatiser(bypass, 0.0f);
        EXPECT_EQ(couleurs(), std::pair(p.bouton, p.texteDiscret)) << sombre;
    }
}

} // namespace
} // namespace talve
