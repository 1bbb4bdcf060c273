// La molette de l'Amount : souris, roue et clavier, vus par l'hôte (gestes et valeurs), et son dessin.
#include <gtest/gtest.h>

#include <functional>

#include "editeur/molette.h"
#include "editeur/outils_dessin.h"
#include "outils_test.h"
#include "processeur/match_processor.h"

namespace talve {
namespace {

using test::avec;
using juce::ModifierKeys;

// The helpers are public because the lambdas of the table receive a plain MoletteAmount&, through
// which the class generated by TEST_F can't reach protected members.
class MoletteAmount : public testing::Test {
public:
    MoletteAmount() { molette.setSize(80, 84); }

    void partirDe(float v)
    {
        test::automatiser(amount, v);
        journal.vider();
    }

    // Gestes de souris, y en unités du composant (vers le haut = y plus petit).
    void appuyer(float y, ModifierKeys mods = {}, int clics = 1) { molette.mouseDown(test::souris(molette, y, mods, clics)); }
    void glisser(float y, ModifierKeys mods = {}) { molette.mouseDrag(test::souris(molette, y, mods)); }
    // The release is at y = 0, away from the last drag: a knob that took it into account would end
    // at 90 instead of 80 in the first case of the table.
    void relacher() { molette.mouseUp(test::souris(molette, 0.0f)); }
    // JUCE sends this after the second press and before its release, hence the order in the table.
    // The first click has already closed an empty gesture. The return to 50 belongs to the second
    // one, and a drag that follows goes on from there: 40 to 30 gives 60, seen as "[][v]".
    void doubleClic() { molette.mouseDoubleClick(test::souris(molette, 40.0f, {}, 2)); }
    void roue(float dy, bool inversee = false, ModifierKeys mods = {})
    {
        molette.mouseWheelMove(test::souris(molette, 40.0f, mods), {0.0f, dy, inversee, false, false});
    }

protected:
    MatchProcessor processeur;
    juce::RangedAudioParameter& amount = *processeur.parametres.getParameter("amount");
    Molette molette{amount};
    test::Journal journal{processeur, amount};
};

TEST_F(MoletteAmount, SourisEtRoue)
{
    constexpr int maj = ModifierKeys::shiftModifier;
    struct Cas {
        const char* nom;
        float depart;
        std::function<void(MoletteAmount&)> faire;
        float attendu;
        // Several values in a row within one gesture count as a single v: the first case drags
        // twice and still reads "[v]". A gesture opened and closed without a value reads "[]".
        const char* gestes; // vu par l'hôte
    };
    // One unit of travel is worth 1, or 0.2 with Shift, counted from one position to the next.
    // From 50, going from 40 to 30 with Shift adds 2, then 30 to 20 without it adds 10, which
    // gives 62. From 190, a drag to -400 stops at 200 and the way back to -390 takes off 10 at
    // once. If the excess travel were kept, the knob would stay stuck at 200.
    const Cas cas[] = {
        {"glisser de 30 vers le haut", 50, [](auto& t) { t.appuyer(40); t.glisser(25); t.glisser(10); t.relacher(); }, 80, "[v]"},
        {"glisser avec Maj", 50, [](auto& t) { t.appuyer(40, avec(maj)); t.glisser(25, avec(maj)); t.glisser(10, avec(maj)); t.relacher(); }, 56, "[v]"},
        {"Maj lâché en cours de route", 50, [](auto& t) { t.appuyer(40); t.glisser(30, avec(maj)); t.glisser(20); t.relacher(); }, 62, "[v]"},
        {"butée haute puis retour immédiat", 190, [](auto& t) { t.appuyer(40); t.glisser(-400); t.glisser(-390); t.relacher(); }, 190, "[v]"},
        {"butée basse puis retour immédiat", 10, [](auto& t) { t.appuyer(40); t.glisser(400); t.glisser(385); t.relacher(); }, 15, "[v]"},
        {"le départ du pointeur ne compte pas", 120, [](auto& t) { t.appuyer(5); t.glisser(0); t.relacher(); }, 125, "[v]"},
        {"Alt-clic à 50 n'envoie rien", 50, [](auto& t) { t.appuyer(40, avec(ModifierKeys::altModifier)); t.relacher(); }, 50, ""},
        {"Alt-clic ailleurs remet 50 d'un geste", 120, [](auto& t) { t.appuyer(40, avec(ModifierKeys::altModifier)); t.glisser(0); t.relacher(); }, 50, "[v]"},
        {"double-clic puis glisser part de 50", 120, [](auto& t) { t.appuyer(40); t.relacher(); t.appuyer(40, {}, 2); t.doubleClic(); t.glisser(30); t.relacher(); }, 60, "[][v]"},
        {"double-clic à 50", 50, [](auto& t) { t.appuyer(40); t.relacher(); t.appuyer(40, {}, 2); t.doubleClic(); t.relacher(); }, 50, "[][]"},
        {"roue jusqu'à la butée", 190, [](auto& t) { t.roue(1.0f); }, 200, "[v]"},
        {"roue à 200 n'envoie rien", 200, [](auto& t) { t.roue(1.0f); }, 200, ""},
        {"roue inversée", 50, [](auto& t) { t.roue(0.2f, true); }, 45, "[v]"},
        {"roue fine avec Maj", 50, [](auto& t) { t.roue(1.0f, false, avec(maj)); }, 55, "[v]"},
        {"roue ignorée pendant un glisser", 50, [](auto& t) { t.appuyer(40); t.roue(1.0f); t.relacher(); }, 50, "[]"},
    };
    // For the wheel, a travel of 0.2 is worth 5, and so is a travel of 1 with Shift; the reversed
    // flag doesn't change the direction expected here for a given sign, which lowers 50 to 45.
    // During a drag the wheel is ignored and the gesture stays empty.
    for (const auto& c : cas) {
        partirDe(c.depart);
        c.faire(*this);
        EXPECT_NEAR(test::valeurPropre(amount), c.attendu, 0.01f) << c.nom;
        EXPECT_EQ(journal.gestes(), c.gestes) << c.nom;
        EXPECT_NEAR(molette.valeurAffichee(), c.attendu, 0.01f) << c.nom << " : l'affichage suit le paramètre";
    }
}

TEST_F(MoletteAmount, Clavier)
{
    using K = juce::KeyPress;
    struct Cas { const char* nom; float depart; K touche; bool traitee; float attendu; const char* gestes; };
    // An arrow moves by 1, or by 10 with Shift, within the range: 5 − 10 stops at 0. At a limit
    // the key is still reported as handled, so JUCE doesn't pass it on to the parent, but the host
    // receives nothing.
    const Cas cas[] = {
        {"Haut", 50, K(K::upKey), true, 51, "[v]"},
        {"Droite avec Maj", 50, K(K::rightKey, ModifierKeys::shiftModifier, 0), true, 60, "[v]"},
        {"Gauche", 50, K(K::leftKey), true, 49, "[v]"},
        {"Maj+Bas à 5 s'arrête à 0", 5, K(K::downKey, ModifierKeys::shiftModifier, 0), true, 0, "[v]"},
        {"Droite à 200 : traitée, rien d'envoyé", 200, K(K::rightKey), true, 200, ""},
        {"Bas à 0 : traitée, rien d'envoyé", 0, K(K::downKey), true, 0, ""},
        {"une lettre n'est pas pour la molette", 50, K('a'), false, 50, ""},
        {"Espace non plus", 50, K(K::spaceKey), false, 50, ""},
    };
    for (const auto& c : cas) {
        partirDe(c.depart);
        EXPECT_EQ(molette.keyPressed(c.touche), c.traitee) << c.nom;
        EXPECT_NEAR(test::valeurPropre(amount), c.attendu, 0.01f) << c.nom;
        EXPECT_EQ(journal.gestes(), c.gestes) << c.nom;
    }
}

TEST_F(MoletteAmount, LAutomationDeLHoteDeplaceLaMolette)
{
    // 73.4 checks that the displayed value is not rounded to a whole percent.
    for (float v : {150.0f, 0.0f, 200.0f, 73.4f}) {
        test::automatiser(amount, v);
        EXPECT_NEAR(molette.valeurAffichee(), v, 0.01f);
    }
}

// Le dessin lu à l'échelle 4, pour que les pixels testés tombent loin des bords lissés.
class DessinMolette : public MoletteAmount {
protected:
    static constexpr float echelle = 4.0f;

    juce::Colour pixel(juce::Point<float> p)
    {
        const auto image = molette.createComponentSnapshot(molette.getLocalBounds(), true, echelle);
        return image.getPixelAt(juce::roundToInt(p.x * echelle), juce::roundToInt(p.y * echelle));
    }

    // A point on the track, 36 from the centre. 0° points straight up, where the pointer stands at
    // 100 %, and −135° is its place at 0 %.
    juce::Point<float> surLaPiste(float angle) const { return pointSurCercle(centre, angle, 36.0f); }

    const juce::Point<float> centre{40.0f, 42.0f};
    test::SousLook look{molette, Palette::sombre};
};

TEST_F(DessinMolette, ArcDeValeurEtPointeur)
{
    for (bool sombre : {true, false}) {
        const auto& p = sombre ? Palette::sombre : Palette::clair;
        look.changer(p);
        const char* theme = sombre ? "sombre" : "clair";

        partirDe(0.0f);
        EXPECT_EQ(pixel(surLaPiste(-90.0f)), p.glissiere) << theme << " : à 0 %, pas d'arc de valeur";
        EXPECT_EQ(pixel(surLaPiste(-135.0f)), p.texte) << theme << " : le pointeur reste à −135°";

        partirDe(100.0f);
        // The exact colour of the arc is not fixed here, only that it is clearly different from
        // the bare track.
        EXPECT_GT(test::ecartCouleur(pixel(surLaPiste(-90.0f)), p.glissiere), 40) << theme << " : l'arc couvre la piste";
        EXPECT_EQ(pixel(surLaPiste(90.0f)), p.glissiere) << theme << " : pas au-delà de la valeur";
        EXPECT_EQ(pixel(surLaPiste(0.0f)), p.texte) << theme << " : à 100 %, le pointeur est sur le repère";
        // 39.2 is beyond the track's radius of 36: the mark is read there because at 100 % the
        // pointer covers the track itself.
        EXPECT_LE(test::ecartCouleur(pixel({40.0f, 42.0f - 39.2f}), p.texteDiscret), 8) << theme << " : le repère dépasse";

        partirDe(200.0f);
        EXPECT_GT(test::ecartCouleur(pixel(surLaPiste(90.0f)), p.glissiere), 40) << theme << " : à 200 %, tout l'arc";
    }
}

TEST_F(DessinMolette, AnneauSousLaSouris)
{
    const auto& p = Palette::sombre;
    const juce::Point<float> anneau{centre.x, centre.y + 30.0f};
    const auto auRepos = pixel(anneau);
    molette.mouseEnter(test::souris(molette, 40.0f));
    const auto survolee = pixel(anneau);
    molette.mouseExit(test::souris(molette, 40.0f));
    EXPECT_GT(survolee.getBrightness(), auRepos.getBrightness());
    // Being brighter is not enough: the ring must not move away from the palette's hover colour.
    EXPECT_LE(test::ecartCouleur(survolee, p.contourSurvol), test::ecartCouleur(auRepos, p.contourSurvol));
    EXPECT_EQ(pixel(anneau), auRepos);
}

} // namespace
} // namespace talve
