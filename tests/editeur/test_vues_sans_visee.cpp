// Les vues ne décrivent que ce qu'elles tracent : la légende ne nomme que ce qui se voit, et sans pente
// visée (pas de zone, zone trop étroite, zone hors de l'échelle) la carte le dit en mots, la carte de la
// correction aussi, sans écarts mesurés à une ligne qui n'existe pas.
#include <gtest/gtest.h>

#include <cmath>

#include "editeur/contenu.h"
#include "editeur/correction.h"
#include "editeur/spectre.h"
#include "editeur/textes.h"
#include "essai/frequence.h"
#include "essai/jeu_processeur.h"
#include "familles/familles.h"
#include "outils_test.h"
#include "processeur/match_processor.h"

namespace talve {
namespace {

using S = ArticleLegende::Sorte;

std::vector<S> sortes(const TraceSpectre& t)
{
    std::vector<S> s;
    for (const auto& a : t.legende)
        s.push_back(a.sorte);
    return s;
}

// La voix apprise, son spectre montré : tout se voit sous un sommet à −20 dB.
Affichage apprise()
{
    auto a = test::voixApprise();
    a.releve.aSpectre = true;
    a.releve.spectreAffiche = a.releve.dessin.lisse;
    return a;
}

TEST(VuesSansVisee, LaLegendeNeNommeQueCeQuiSeVoitEtLesMotsDisentCeQuiManque)
{
    const auto repere = RepereSpectre::pour(872, 300, -20.0f, 48000.0);
    struct Cas {
        const char* nom;
        std::function<void(Affichage&)> changer;
        std::vector<S> legende;
        const char* note;
        const char* titreCorrection; // nullptr : les écarts chiffrés
    };
    const Cas cas[] = {
        {"rien d'entendu", [](Affichage& a) { a = Affichage{}; }, {}, "", ""},
        {"en écoute", [](Affichage& a) {
             const auto s = a.releve.spectreAffiche;
             a = Affichage{};
             a.releve.aSpectre = true;
             a.releve.spectreAffiche = s;
         }, {S::piste}, "", ""},
        {"ligne visée", [](Affichage&) {}, {S::piste, S::visee, S::apres, S::zone, S::coeur}, "", nullptr},
        {"avec bruit de fond", [](Affichage& a) {
             a.releve.copieAppris.aBruit = true;
             a.releve.copieAppris.bruit = bandesUniformes(-60.0f);
         }, {S::piste, S::visee, S::apres, S::zone, S::coeur, S::bruit}, "", nullptr},
        {"bruit de fond sous l'échelle", [](Affichage& a) {
             a.releve.copieAppris.aBruit = true;
             a.releve.copieAppris.bruit = bandesUniformes(-120.0f);
         }, {S::piste, S::visee, S::apres, S::zone, S::coeur}, "", nullptr},
        {"zone trop étroite", [](Affichage& a) {
             a.releve.dessin.aVisee = false;
             a.releve.dessin.visee = {};
         }, {S::piste, S::apres, S::zone, S::coeur},
         "Pas de pente visée : la zone de l'instrument est trop étroite pour corriger.",
         "pas de pente visée : aucun écart à mesurer"},
        {"pas de zone", [](Affichage& a) {
             a.releve.dessin.valide = a.releve.dessin.aVisee = false;
         }, {S::piste}, "Pas de pente visée : aucune zone utile de l'instrument dans la piste.",
         "pas de pente visée : aucun écart à mesurer"},
        {"zone sous l'échelle", [](Affichage& a) {
             auto& d = a.releve.dessin;
             for (int j = d.zoneBas - 2; j <= d.zoneHaut + 2; ++j)
                 d.lisse[static_cast<size_t>(j)] = -100.0f;
             d.visee.fill(-100.0f);
         }, {S::piste, S::zone, S::coeur},
         "Pente visée sous l'échelle : la zone de l'instrument est bien plus faible que le reste de la piste.",
         nullptr},
        {"réécoute", [](Affichage& a) { a.releve.reecoute = true; }, {S::piste}, "", ""},
    };
    for (const auto& c : cas) {
        auto a = apprise();
        c.changer(a);
        const auto t = tracerSpectre(a, repere);
        EXPECT_EQ(sortes(t), c.legende) << c.nom;
        EXPECT_EQ(t.note, utf8(c.note)) << c.nom;
        EXPECT_EQ(t.visee.isEmpty(), !a.releve.dessin.aVisee || !t.pret || a.releve.reecoute) << c.nom;
        EXPECT_EQ(ligneTitre(a), c.titreCorrection != nullptr ? utf8(c.titreCorrection) : ligneEcarts(a)) << c.nom;
    }
}

// Rien à tracer : la carte invite à lancer la lecture, sauf quand le son qui arrive est absurde.
TEST(VuesSansVisee, LInviteNeDemandeDeLancerLaLectureQueSansSon)
{
    const auto repere = RepereSpectre::pour(872, 300, -20.0f, 48000.0);
    Affichage a;
    EXPECT_EQ(tracerSpectre(a, repere).invite, utf8("Lance la lecture : j'écoute ta piste tout seul."));
    a.releve.sonAbsurde = true;
    EXPECT_EQ(tracerSpectre(a, repere).invite, utf8("Le son qui arrive est absurde : rien à tracer."));
}

// Le vrai travailleur écoute un signal joué dix fois plus vite que le temps réel, comme le ferait un hôte
// pressé ; l'éditeur se rafraîchit ensuite et on regarde ce qu'il montre.
class VuesJouees : public testing::Test {
protected:
    static constexpr double frequence = essai::frequenceEssai;
    static constexpr int bloc = 512;

    // Hors ligne, comme un export : l'écoute finit au même bloc, sans dépendre de l'horloge.
    VuesJouees()
    {
        processeur.setNonRealtime(true);
        processeur.prepareToPlay(frequence, bloc);
    }

    // La sinusoïde, plus un souffle faible si demandé, jouée jusqu'à la fin de l'écoute.
    bool ecouter(double hertz, float souffle)
    {
        juce::Random aleatoire(5);
        constexpr double limite = 60.0;
        return essai::jouerJusquAApprendre(processeur, frequence, bloc, limite, [&](juce::AudioBuffer<float>& tampon, long debut) {
            for (int i = 0; i < bloc; ++i) {
                const double t = static_cast<double>(debut + i) / frequence;
                const float v = 0.5f * static_cast<float>(std::sin(2.0 * juce::MathConstants<double>::pi * hertz * t))
                                + souffle * (2.0f * aleatoire.nextFloat() - 1.0f);
                tampon.setSample(0, i, v);
                tampon.setSample(1, i, v);
            }
        });
    }

    // Fait avancer le fondu de la courbe (il suit l'audio), puis rafraîchit l'éditeur.
    void poser()
    {
        juce::AudioBuffer<float> silence(2, bloc);
        juce::MidiBuffer midi;
        for (int b = 0; b < 400; ++b) {
            silence.clear();
            processeur.processBlock(silence, midi);
        }
        for (int i = 0; i < 40; ++i)
            editeur.timerCallback();
    }

    void capturer(const char* nom)
    {
        const auto image = editeur.createComponentSnapshot(editeur.getLocalBounds());
        const auto fichier = juce::File(TALVE_CAPTURES).getChildFile(nom);
        fichier.getParentDirectory().createDirectory();
        fichier.deleteFile();
        juce::FileOutputStream flux(fichier);
        ASSERT_TRUE(flux.openedOk());
        ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(image, flux));
    }

    MatchProcessor processeur;
    MatchEditor editeur{processeur, [] { return true; }};
};

TEST_F(VuesJouees, UnSinusA55HzDonneUneZoneTropEtroite)
{
    ASSERT_TRUE(ecouter(55.0, 0.0f));
    poser();
    const auto& a = editeur.contenuEditeur().affichageCourant();
    ASSERT_TRUE(a.courbePresente);
    ASSERT_TRUE(a.releve.dessin.valide);
    EXPECT_FALSE(a.releve.dessin.aVisee) << "zone " << a.releve.dessin.zoneBas << " … " << a.releve.dessin.zoneHaut;
    const auto t = editeur.contenuEditeur().spectre().trace();
    EXPECT_TRUE(t.visee.isEmpty()) << "pas de ligne à 0 dB coupée en haut de la carte";
    for (const auto& article : t.legende)
        EXPECT_NE(article.sorte, S::visee);
    EXPECT_EQ(t.note, utf8("Pas de pente visée : la zone de l'instrument est trop étroite pour corriger."));
    EXPECT_EQ(ligneTitre(a), utf8("pas de pente visée : aucun écart à mesurer"));
    capturer("vues_f_sinus_55.png");
}

TEST_F(VuesJouees, UneFamilleChoisieLoinSousLaPisteSortDeLEchelle)
{
    // La sinusoïde domine de loin ; les charleys n'ont, dans leur gamme, que le souffle.
    ASSERT_TRUE(ecouter(55.0, 0.0005f));
    test::automatiser(*processeur.parametres.getParameter("famille"), static_cast<float>(charley));
    poser();
    const auto& a = editeur.contenuEditeur().affichageCourant();
    ASSERT_EQ(a.releve.copieAppris.famille, charley);
    ASSERT_TRUE(a.releve.dessin.aVisee);
    const auto t = editeur.contenuEditeur().spectre().trace();
    EXPECT_EQ(sortes(t), (std::vector<S>{S::piste, S::zone, S::coeur})) << "ni pente visée ni courbe corrigée dans l'échelle";
    EXPECT_EQ(t.note,
              utf8("Pente visée sous l'échelle : la zone de l'instrument est bien plus faible que le reste de la piste."));
    capturer("vues_g_hors_echelle.png");
}

} // namespace
} // namespace talve
