// Le side-chain dans l'hôte sans tête, le vrai paquet rendu hors ligne comme un export : l'hôte y branche une piste
// d'une autre couleur, l'utilisateur clique « Viser le side-chain », et après l'écoute la piste s'approche de la forme
// du side-chain à sonie égale. Sans ce clic, ou sans side-chain branché, le son de la piste est le même au bit près.
#include "coeur/calcul_courbe.h"
#include "fixture_fenetre.h"
#include "hote/dessin_editeur.h"
#include "hote/piste.h"
#include "processeur/etat.h"
#include "talve/rapport.h"
#include "talve/sonie_integree.h"

namespace talve::hote {
namespace {

constexpr double frequence = 48000.0;
constexpr int bloc = 512;
constexpr double toleranceSonie = 0.3; // LU
constexpr double ecouteMaxSecondes = 60.0;
constexpr double rendu = 30.0; // secondes de piste comparées

const Palette& palette() { return Palette::clair; }

// La piste, penchée vers l'aigu avec une bosse dans le grave ; le side-chain, creusé dans le grave et bombé au
// médium, plus sombre en haut.
const std::vector<Bosse> formePiste = {{250.0, 1.0, 7.0f}, {2500.0, 1.2, -6.0f}, {7000.0, 0.7, 5.0f, true}};
const std::vector<Bosse> formeSideChain = {{300.0, 1.0, -5.0f}, {1500.0, 1.2, 5.0f}, {6000.0, 0.7, -5.0f, true}};

std::optional<etat::EtatLu> lire(const juce::MemoryBlock& e)
{
    return etat::lireEtat(e.getData(), static_cast<int>(e.getSize()), juce::Identifier("TALVE"));
}

class SideChain : public FixtureFenetre {
protected:
    // Une instance de plus, le side-chain branché ou non, nommée comme une piste de mix et à 100 %.
    static std::unique_ptr<HoteSansTete> instance(int canauxSideChain)
    {
        juce::String erreur;
        auto h = HoteSansTete::charger(cheminPaquetParDefaut(), erreur);
        EXPECT_NE(h, nullptr) << erreur;
        if (h == nullptr || !h->disposer(2, 2, canauxSideChain))
            return nullptr;
        h->rendreHorsLigne(true);
        h->preparer(frequence, bloc);
        h->nommerPiste("Mix");
        h->definir("amount", 100.0f);
        return h;
    }

    // Ouvre l'éditeur et clique « Viser le side-chain » comme la souris d'un utilisateur.
    static std::unique_ptr<Fenetre> cliquerViserSideChain(HoteSansTete& h)
    {
        auto f = Fenetre::ouvrir(h);
        if (f == nullptr)
            return nullptr;
        attendreQue([&] { return pixelEcran(*f, 10, 10) == palette().fond; });
        // Le temps d'un rafraîchissement : le bouton suit le branchement.
        HoteSansTete::pomper(300);
        EXPECT_TRUE(f->cliquerDessin(dessin::boutonViserSideChain.getCentre()));
        HoteSansTete::pomper(300);
        return f;
    }

    // La piste et le side-chain, de leur début : deux instances qui en jouent chacune une entendent les mêmes
    // échantillons.
    struct Lecture {
        PisteInegale piste{frequence, 81, formePiste}, sideChain{frequence, 82, formeSideChain};
    };

    // Joue la suite de la piste (et du side-chain s'il est branché) ; rend les deux canaux de sortie de la piste, et
    // son entrée si on la demande.
    static juce::AudioBuffer<float> jouer(HoteSansTete& h, Lecture& l, double secondes, bool avecSideChain,
                                          juce::AudioBuffer<float>* entree = nullptr)
    {
        const int blocs = static_cast<int>(secondes * frequence / bloc);
        juce::AudioBuffer<float> sortie(2, blocs * bloc), tampon(avecSideChain ? 4 : 2, bloc), sc(2, bloc);
        if (entree != nullptr)
            entree->setSize(2, blocs * bloc);
        for (int b = 0; b < blocs; ++b) {
            l.piste.remplir(tampon);
            if (entree != nullptr)
                for (int c = 0; c < 2; ++c)
                    entree->copyFrom(c, b * bloc, tampon, c, 0, bloc);
            if (avecSideChain) {
                l.sideChain.remplir(sc);
                tampon.copyFrom(2, 0, sc, 0, 0, bloc);
                tampon.copyFrom(3, 0, sc, 1, 0, bloc);
            }
            h.traiter(tampon);
            for (int c = 0; c < 2; ++c)
                sortie.copyFrom(c, b * bloc, tampon, c, 0, bloc);
        }
        return sortie;
    }
};

TEST_F(SideChain, ViseLeSideChainEtRejointSaFormeASonieEgale)
{
    auto h = instance(2);
    ASSERT_NE(h, nullptr);
    auto fenetre = cliquerViserSideChain(*h);
    ASSERT_NE(fenetre, nullptr);
    ASSERT_EQ(h->valeur("reference"), 1.0f) << "le clic vise ce qui viendra du side-chain";

    // La piste et le side-chain s'écoutent en même temps, vingt secondes de son chacun.
    Lecture lecture;
    std::optional<etat::EtatLu> lu;
    for (double joue = 0; joue < ecouteMaxSecondes; joue += 1.0) {
        jouer(*h, lecture, 1.0, true);
        lu = lire(h->etat());
        if (lu && lu->appris.appris && lu->reference.presente && lu->appris.surReference)
            break;
    }
    ASSERT_TRUE(lu && lu->reference.presente) << "le side-chain écouté";
    EXPECT_EQ(lu->reference.provenance, Provenance::sideChain);
    ASSERT_TRUE(lu->appris.surReference);

    // L'écart à la forme du side-chain dans le cœur de la zone, mesuré comme la fenêtre et l'outil le mesurent.
    const auto r = cli::faireRapport(lu->appris, lu->reference, frequence, 1.0, false, {});
    EXPECT_LE(r.apres.ecart, 0.5 * r.avant.ecart) << r.avant.ecart << " → " << r.apres.ecart;
    RecordProperty("ecartAvantDb", std::to_string(r.avant.ecart));
    RecordProperty("ecartApresDb", std::to_string(r.apres.ecart));

    // La sonie de la piste, avant et après le plug-in, une fois les fondus finis.
    jouer(*h, lecture, 5.0, true);
    juce::AudioBuffer<float> entree;
    const auto sortie = jouer(*h, lecture, rendu, true, &entree);
    cli::SonieIntegree avant(2, frequence), apres(2, frequence);
    avant.ajouter(entree.getArrayOfReadPointers(), sortie.getNumSamples());
    apres.ajouter(sortie.getArrayOfReadPointers(), sortie.getNumSamples());
    EXPECT_NEAR(apres.lufs(), avant.lufs(), toleranceSonie);
    RecordProperty("ecartSonieLu", std::to_string(apres.lufs() - avant.lufs()));
}

// Sans le clic, le side-chain branché et nourri ne change rien ; sans side-chain branché, le clic ne fait rien (le
// bouton est grisé) : la sortie et l'état enregistré sont ceux d'une instance qui n'a jamais eu de side-chain.
TEST_F(SideChain, SansLeViserLeSonNeDependPasDuSideChain)
{
    auto seule = instance(0);
    ASSERT_NE(seule, nullptr);
    Lecture premiere;
    const auto attendu = jouer(*seule, premiere, rendu, false);
    const auto etatAttendu = seule->etat();
    ASSERT_TRUE(lire(etatAttendu)->appris.appris);

    const struct {
        const char* nom;
        int canauxSideChain;
        bool clic;
    } cas[] = {{"branché, nourri, pas visé", 2, false}, {"pas branché, clic sur le bouton grisé", 0, true}};
    for (const auto& c : cas) {
        auto h = instance(c.canauxSideChain);
        ASSERT_NE(h, nullptr);
        std::unique_ptr<Fenetre> fenetre;
        if (c.clic)
            fenetre = cliquerViserSideChain(*h);
        EXPECT_EQ(h->valeur("reference"), 0.0f) << c.nom;
        Lecture lecture;
        EXPECT_TRUE(identiques(jouer(*h, lecture, rendu, c.canauxSideChain > 0), attendu)) << c.nom;
        EXPECT_EQ(h->etat(), etatAttendu) << c.nom;
    }
}

} // namespace
} // namespace talve::hote
