// Le side-chain : le moteur l'écoute comme un fichier de référence quand on le lui demande, sans que le son
// de la piste en dépende jamais, branché ou non.
#include <gtest/gtest.h>

#include "coeur/ecoute_reference.h"
#include "coeur/moteur.h"
#include "essai/moteur.h"

namespace talve {
namespace {

constexpr double frequence = 48000.0;
constexpr int bloc = 512;

// Un moteur rendu hors ligne, bloc par bloc : tout ce qu'il écoute est lu avant le bloc suivant.
struct MoteurHorsLigne {
    explicit MoteurHorsLigne(float viser = 0.0f) : reference(viser)
    {
        moteur.brancherParametres({&famille, &cible, &pente, &reference});
        moteur.definirNomPiste("Lead Vox");
        moteur.preparer(frequence);
    }

    // La piste en place, le side-chain à côté s'il y en a un ; rend la sortie.
    essai::Signal jouer(const essai::Signal& piste, const essai::Signal* sideChain)
    {
        essai::Signal gauche = piste, droite = piste;
        for (size_t debut = 0; debut + bloc <= piste.size(); debut += bloc) {
            float* canaux[] = {gauche.data() + debut, droite.data() + debut};
            SideChain sc;
            if (sideChain != nullptr)
                sc.gauche = sideChain->data() + debut;
            moteur.traiter(canaux, 2, bloc, 1.0, false, Rendu::horsLigne, sc);
        }
        return gauche;
    }

    std::atomic<float> famille{0.0f}, cible{0.0f}, pente{-3.0f}, reference;
    Moteur moteur;
};

const essai::Signal& piste()
{
    static const auto s = essai::bruitBlanc(40.0, frequence, 3);
    return s;
}

// D'une autre couleur que la piste.
const essai::Signal& sideChain()
{
    static const auto s = essai::auNiveau(essai::bruitRose(40.0, frequence, 61), -16.0);
    return s;
}

SourceReference commeFichier(const essai::Signal& s)
{
    SourceReference r{nomSideChain, frequence, static_cast<std::int64_t>(s.size()), {}, {}};
    r.lire = [&s](std::int64_t debut, int n, float* g, float* d) {
        std::copy_n(s.begin() + debut, n, g);
        std::copy_n(s.begin() + debut, n, d);
    };
    return r;
}

// Écouté depuis son premier échantillon, le side-chain donne le spectre même du fichier qui tiendrait le même son ;
// la piste apprend ce qu'elle apprend seule, et la courbe le vise.
TEST(MoteurSideChain, SEcouteCommeUnFichierDeReference)
{
    MoteurHorsLigne avec(1.0f), seul;
    avec.moteur.demanderSideChain();
    avec.jouer(piste(), &sideChain());
    seul.jouer(piste(), nullptr);

    const auto r = avec.moteur.lireReleve();
    ASSERT_TRUE(r.reference.presente);
    EXPECT_FALSE(r.referenceEnEcoute);
    EXPECT_FALSE(avec.moteur.ecouteSideChain.load()) << "le fil audio ne copie plus rien";
    EXPECT_EQ(r.reference.provenance, Provenance::sideChain);
    EXPECT_EQ(r.reference.nom, nomSideChain);
    EXPECT_EQ(r.reference.spectre, ecouterReference(commeFichier(sideChain()))->spectre);
    EXPECT_EQ(avec.moteur.referenceAEnregistrer().provenance, Provenance::sideChain);
    EXPECT_TRUE(r.copieAppris.surReference);
    EXPECT_EQ(r.copieAppris.spectre, seul.moteur.lireReleve().copieAppris.spectre);
    EXPECT_NE(r.reglage.gains, seul.moteur.lireReleve().reglage.gains);
}

// Le son de la piste ne dépend pas du side-chain tant qu'il n'est pas visé : écouté, branché sans être écouté,
// ou demandé sans être branché, la sortie est la même au bit près. Sans side-chain, l'écoute demandée attend son
// son sans faire attendre les blocs.
TEST(MoteurSideChain, LeSonDeLaPisteNEnDependPas)
{
    MoteurHorsLigne seul;
    const auto attendu = seul.jouer(piste(), nullptr);
    const struct {
        const char* nom;
        bool demande, branche;
    } cas[] = {{"écouté", true, true}, {"branché seulement", false, true}, {"demandé, pas branché", true, false}};
    for (const auto& c : cas) {
        MoteurHorsLigne m;
        if (c.demande)
            m.moteur.demanderSideChain();
        const auto debut = std::chrono::steady_clock::now();
        EXPECT_EQ(m.jouer(piste(), c.branche ? &sideChain() : nullptr), attendu) << c.nom;
        EXPECT_LT(std::chrono::steady_clock::now() - debut, attenteHorsLigneMax) << c.nom;
        EXPECT_EQ(m.moteur.lireReleve().reference.presente, c.demande && c.branche) << c.nom;
        EXPECT_EQ(m.moteur.lireReleve().referenceEnEcoute, c.demande && !c.branche) << c.nom;
    }
}

// Effacer la référence arrête l'écoute du side-chain : le fil audio cesse de le copier.
TEST(MoteurSideChain, EffacerArreteLEcoute)
{
    MoteurHorsLigne m;
    m.moteur.demanderSideChain();
    const essai::Signal court(piste().begin(), piste().begin() + 48000);
    m.jouer(court, &sideChain());
    EXPECT_TRUE(m.moteur.ecouteSideChain.load());
    EXPECT_TRUE(m.moteur.lireReleve().sideChainEnEcoute);
    m.moteur.effacerReference();
    m.jouer(court, &sideChain());
    EXPECT_FALSE(m.moteur.ecouteSideChain.load());
    EXPECT_FALSE(m.moteur.lireReleve().referenceEnEcoute);
    EXPECT_FALSE(m.moteur.lireReleve().reference.presente);
}

} // namespace
} // namespace talve
