// « RÉÉCOUTER » pressé comme par un utilisateur : un vrai clic de souris sur le bouton, là où la fenêtre
// le montre à sa taille du moment. L'écoute reprend : la pastille passe à l'ambre, et vingt secondes de
// son plus tard l'état enregistré porte la nouvelle écoute.
#include "ecoute/budget_ecoute.h"
#include "essai/frequence.h"
#include "fixture_fenetre.h"
#include "hote/appris_essai.h"
#include "hote/dessin_editeur.h"
#include "hote/piste.h"

namespace talve::hote {
namespace {

constexpr double frequence = essai::frequenceEssai;
constexpr int bloc = 512;
constexpr float amount = 100.0f;
// Une demi-seconde de piste en 50 ms : dix fois le temps réel, une allure que le travailleur suit.
constexpr double tranche = 0.5;
constexpr int pauseTrancheMs = 50;
constexpr double ecouteMaxSecondes = 60.0;

// Sans démon XSETTINGS, le système ne se dit pas sombre : le thème clair.
const Palette& palette() { return Palette::clair; }

class Reecouter : public FixtureFenetre {
protected:
    void SetUp() override
    {
        FixtureFenetre::SetUp();
        hote->nommerPiste("Lead Vox");
    }

    void jouerBloc()
    {
        piste.remplir(tampon);
        hote->traiter(tampon);
    }

    static juce::Colour point(const Fenetre& f)
    {
        const auto p = f.depuisDessin(dessin::pointEtat);
        return pixelEcran(f, p.x, p.y);
    }

    // Un projet avec une courbe apprise ; le fondu de la courbe n'avance qu'avec l'audio.
    bool appliquer(const Fenetre& f)
    {
        hote->restaurer(etatAppris(amount));
        return attendreQue([&] {
            jouerBloc();
            return point(f) == palette().vertApplique;
        });
    }

    PisteInegale piste{frequence, 42};
    juce::AudioBuffer<float> tampon{2, bloc};
};

TEST_F(Reecouter, UnClicSurLeBoutonRelanceLEcouteATouteTaille)
{
    auto fenetre = ouvrir(palette());
    ASSERT_NE(fenetre, nullptr);
    struct Cas { int largeur; const char* nom; };
    const Cas cas[] = {{dessin::largeur, "taille du dessin"}, {613, "deux tiers"}, {1200, "agrandie"}};
    for (const auto& c : cas) {
        fenetre->redimensionner(c.largeur, c.largeur * dessin::hauteur / dessin::largeur);
        ASSERT_TRUE(attendreQue([&] { return fenetre->taille().getWidth() == c.largeur; })) << c.nom;
        ASSERT_TRUE(appliquer(*fenetre)) << c.nom << " : point " << hex(point(*fenetre));
        ASSERT_TRUE(fenetre->cliquerDessin(dessin::boutonReecouter.getCentre())) << c.nom;
        EXPECT_TRUE(attendreQue([&] { return point(*fenetre) == palette().ambre; }))
            << c.nom << " : le clic n'a pas relancé l'écoute, point " << hex(point(*fenetre));
    }
}

TEST_F(Reecouter, LaNouvelleEcouteArriveDansLEtatEnregistre)
{
    auto fenetre = ouvrir(palette());
    ASSERT_NE(fenetre, nullptr);
    ASSERT_TRUE(appliquer(*fenetre)) << hex(point(*fenetre));
    const auto avant = apprisDe(*hote);
    ASSERT_TRUE(avant.appris);

    ASSERT_TRUE(fenetre->cliquerDessin(dessin::boutonReecouter.getCentre()));
    ASSERT_TRUE(attendreQue([&] { return point(*fenetre) == palette().ambre; })) << hex(point(*fenetre));
    EXPECT_EQ(apprisDe(*hote).spectre, avant.spectre) << "pendant la réécoute, le projet garde l'ancienne écoute";

    Appris apres = avant;
    for (double jouees = 0; jouees < ecouteMaxSecondes && apres.spectre == avant.spectre; jouees += tranche) {
        for (int b = 0; b < static_cast<int>(tranche * frequence / bloc); ++b)
            jouerBloc();
        HoteSansTete::pomper(pauseTrancheMs);
        apres = apprisDe(*hote);
    }
    ASSERT_NE(apres.spectre, avant.spectre) << "pas de nouvelle écoute en " << ecouteMaxSecondes << " s de son";
    EXPECT_TRUE(apres.appris);
    EXPECT_GE(apres.secondes, budgetEcouteSecondes);
    EXPECT_LT(apres.secondes, budgetEcouteSecondes + 0.5);
    EXPECT_EQ(apres.nom, "Lead Vox");
    EXPECT_TRUE(attendreQue([&] {
        jouerBloc();
        return point(*fenetre) == palette().vertApplique;
    })) << "la nouvelle courbe s'applique, point " << hex(point(*fenetre));
}

} // namespace
} // namespace talve::hote
