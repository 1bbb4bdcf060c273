// Un projet appris et enregistré d'un côté (Linux ou Windows) se rouvre de l'autre : le format de l'état
// est le même, l'appris revient tel quel et le son aussi, aux arrondis des fonctions mathématiques près
// (les deux bibliothèques C ne calculent pas les cosinus au même bit).
#include "fixture_hote.h"
#include "jeu.h"
#include "projets.h"

#include <cmath>

namespace talve::hote {
namespace {

// −100 dB sous la pleine échelle : bien sous ce qu'une autre courbe changerait, bien au-dessus des arrondis.
constexpr float ecartSonMax = 1e-5f;

TEST(Echange, LeProjetDeLAutrePlateformeSeRouvreALIdentique)
{
    const auto dossier = projets::dossierAutre();
    if (!dossier)
        GTEST_SKIP() << "TALVE_PROJETS_AUTRE n'est pas donné (scripts/test-windows.sh le donne)";
    const auto projet = projets::lire(*dossier);
    ASSERT_TRUE(projet.has_value()) << "pas de projet dans " << dossier->getFullPathName();

    juce::String erreur;
    auto rouvert = HoteSansTete::charger(cheminPaquetParDefaut(), erreur);
    ASSERT_NE(rouvert, nullptr) << erreur;
    rouvert->restaurerHote(projet->etatHote);
    ASSERT_TRUE(rouvert->disposer(2, 2));
    rouvert->rendreHorsLigne(true);
    rouvert->preparer(jeu::frequence, jeu::bloc);

    // Réécrit de ce côté, l'état est octet pour octet celui que le plug-in avait écrit de l'autre :
    // l'appris y revient au bit près.
    const auto relu = apprisDe(*rouvert);
    ASSERT_TRUE(relu.appris);
    EXPECT_EQ(relu.nom, "Lead Vox");
    EXPECT_EQ(relu.reconnue, voix);
    EXPECT_EQ(relu.spectre, apprisDe(projet->etatPlugin).spectre);
    EXPECT_TRUE(rouvert->etat() == projet->etatPlugin);

    const auto son = jeu::rendreApresReouverture(*rouvert);
    ASSERT_EQ(son.size(), projet->son.size());
    float pire = 0, crete = 0;
    for (size_t i = 0; i < son.size(); ++i) {
        pire = std::max(pire, std::abs(son[i] - projet->son[i]));
        crete = std::max(crete, std::abs(son[i]));
    }
    EXPECT_GT(crete, 0.01f);
    EXPECT_LT(pire, ecartSonMax) << "le projet rouvert de l'autre côté ne sonne pas pareil";
}

} // namespace
} // namespace talve::hote
