// Les vues du vrai paquet, de l'instance neuve à la courbe appliquée d'une piste « Lead Vox » apprise :
// captures d'écran et quelques pixels lus sur l'écran.
#include <cmath>

#include "essai/frequence.h"
#include "fixture_fenetre.h"
#include "hote/piste.h"
#include "hote/reglages_x.h"

namespace talve::hote {
namespace {

constexpr double frequence = essai::frequenceEssai;
constexpr int bloc = 512;
// Une demi-seconde de piste en 50 ms : dix fois le temps réel, une allure que le travailleur suit.
constexpr double tranche = 0.5;
constexpr int pauseTrancheMs = 50;

// Le point de l'état, au centre de la pastille ronde de gauche (dessin à l'échelle 1).
constexpr int xPoint = 594, yPoint = 39;

// La colonne de 1 kHz dans la carte du spectre, et sa hauteur de tracé.
constexpr int xMilleHertz = 24 + 40 + 462;
constexpr int hautTrace = 112 + 32, basTrace = 112 + 276;

int ecart(juce::Colour a, juce::Colour b)
{
    return std::max({std::abs(a.getRed() - b.getRed()), std::abs(a.getGreen() - b.getGreen()),
                     std::abs(a.getBlue() - b.getBlue())});
}

// L'écart le plus petit à la couleur dans la colonne du tracé.
int plusProche(const juce::Image& image, juce::Colour couleur)
{
    int meilleur = 255;
    for (int y = hautTrace; y < basTrace; ++y)
        meilleur = std::min(meilleur, ecart(image.getPixelAt(xMilleHertz, y), couleur));
    return meilleur;
}

class VuesDuPaquet : public FixtureFenetre {
protected:
    void SetUp() override
    {
        juce::String erreur;
        reglages = ReglagesX::lancer("Adwaita-dark", erreur);
        ASSERT_NE(reglages, nullptr) << erreur;
        FixtureFenetre::SetUp();
        hote->nommerPiste("Lead Vox");
    }

    void TearDown() override
    {
        FixtureFenetre::TearDown();
        reglages.reset();
    }

    // Joue une tranche de piste, puis laisse tourner l'éditeur et le travailleur.
    void jouerTranche()
    {
        juce::AudioBuffer<float> tampon(2, bloc);
        for (int b = 0; b < static_cast<int>(tranche * frequence / bloc); ++b) {
            piste.remplir(tampon);
            hote->traiter(tampon);
        }
        HoteSansTete::pomper(pauseTrancheMs);
    }

    // Joue jusqu'à ce que le point de l'état prenne la couleur ; au plus maxSecondes de piste.
    bool jouerJusquA(const Fenetre& fenetre, juce::Colour couleur, double maxSecondes)
    {
        for (double jouees = 0; jouees < maxSecondes; jouees += tranche) {
            if (pixelEcran(fenetre, xPoint, yPoint) == couleur)
                return true;
            jouerTranche();
        }
        return pixelEcran(fenetre, xPoint, yPoint) == couleur;
    }

    std::unique_ptr<ReglagesX> reglages;
    PisteInegale piste{frequence, 42};
};

TEST_F(VuesDuPaquet, DeLInstanceNeuveALaCourbeAppliquee)
{
    const auto& p = Palette::sombre;
    auto fenetre = ouvrir(p);
    ASSERT_NE(fenetre, nullptr);

    // (a) Neuve : en attente du son, aucune courbe dans le tracé.
    EXPECT_TRUE(attendreQue([&] { return pixelEcran(*fenetre, xPoint, yPoint) == p.texteDiscret; }));
    auto image = fenetre->capturer();
    ASSERT_TRUE(enregistrerPng(image, capture("vues_a_neuve.png")));
    EXPECT_GT(plusProche(image, p.vert), 40);

    // (b) À l'écoute : le spectre en direct, le point ambre.
    ASSERT_TRUE(jouerJusquA(*fenetre, p.ambre, 5.0));
    for (int i = 0; i < 6; ++i)
        jouerTranche();
    HoteSansTete::pomper(150);
    image = fenetre->capturer();
    ASSERT_TRUE(enregistrerPng(image, capture("vues_b_ecoute.png")));
    EXPECT_EQ(image.getPixelAt(xPoint, yPoint), p.ambre);
    EXPECT_LE(plusProche(image, p.texteDoux), 40) << "la courbe de la piste traverse 1 kHz";

    // (c) Apprise et appliquée : le fondu ne progresse qu'avec l'audio, on joue jusqu'au vert figé.
    ASSERT_TRUE(jouerJusquA(*fenetre, p.vertApplique, 60.0)) << hex(pixelEcran(*fenetre, xPoint, yPoint));
    HoteSansTete::pomper(150);
    image = fenetre->capturer();
    ASSERT_TRUE(enregistrerPng(image, capture("vues_c_appliquee.png")));
    EXPECT_LE(plusProche(image, p.vert), 12) << "la courbe corrigée, en vert dans la zone de la voix";

    // (d) Bypass : la courbe corrigée pâlit, le point est rose.
    hote->definir("bypass", 1.0f);
    ASSERT_TRUE(jouerJusquA(*fenetre, p.rose, 3.0));
    HoteSansTete::pomper(150);
    image = fenetre->capturer();
    ASSERT_TRUE(enregistrerPng(image, capture("vues_d_bypass.png")));
    EXPECT_GT(plusProche(image, p.vert), 40) << "plus de vert plein sous le bypass";

    // (e) Le thème clair de (c).
    hote->definir("bypass", 0.0f);
    ASSERT_TRUE(reglages->changerTheme("Adwaita"));
    const auto& c = Palette::clair;
    ASSERT_TRUE(attendreQue([&] { return pixelEcran(*fenetre, 10, 10) == c.fond; }));
    ASSERT_TRUE(jouerJusquA(*fenetre, c.vertApplique, 3.0)) << hex(pixelEcran(*fenetre, xPoint, yPoint));
    HoteSansTete::pomper(150);
    image = fenetre->capturer();
    ASSERT_TRUE(enregistrerPng(image, capture("vues_e_claire.png")));
    EXPECT_LE(plusProche(image, c.vert), 12);
}

// Une piste toute de NaN : l'écoute n'avance pas, et la pastille le dit en rose au lieu d'attendre du son.
TEST_F(VuesDuPaquet, UnSonAbsurdeSeDitDansLaPastille)
{
    const auto& p = Palette::sombre;
    auto fenetre = ouvrir(p);
    ASSERT_NE(fenetre, nullptr);
    juce::AudioBuffer<float> absurde(2, bloc);
    bool dit = false;
    for (double jouees = 0; jouees < 5.0 && !dit; jouees += tranche) {
        for (int b = 0; b < static_cast<int>(tranche * frequence / bloc); ++b) {
            for (int c = 0; c < 2; ++c)
                juce::FloatVectorOperations::fill(absurde.getWritePointer(c), std::nanf(""), bloc);
            hote->traiter(absurde);
        }
        HoteSansTete::pomper(pauseTrancheMs);
        dit = pixelEcran(*fenetre, xPoint, yPoint) == p.rose;
    }
    EXPECT_TRUE(dit) << hex(pixelEcran(*fenetre, xPoint, yPoint));
    ASSERT_TRUE(enregistrerPng(fenetre->capturer(), capture("vues_absurde.png")));
}

} // namespace
} // namespace talve::hote
