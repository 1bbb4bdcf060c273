// Un export hors ligne ne dépend pas de la vitesse du travailleur : même appris, même son, rien de
// perdu ; en temps réel, un travailleur trop lent fait perdre des échantillons, et l'appris le dit.
#include <cstdlib>
#include <string>

#include "appris_essai.h"
#include "ecoute/budget_ecoute.h"
#include "essai/frequence.h"
#include "fixture_hote.h"
#include "jeu.h"
#include "piste.h"

namespace talve::hote {
namespace {

constexpr double frequence = essai::frequenceEssai;
constexpr int blocGrand = 2048;
constexpr double secondesJouees = 25.0;

// Le crochet d'essai du plug-in : chaque passage du travailleur dort ce temps, dans les instances
// construites ensuite.
void ralentirLeTravailleur(int millisecondes)
{
    const auto valeur = std::to_string(millisecondes);
#if defined(_WIN32)
    _putenv_s("TALVE_ESSAI_TRAVAILLEUR_LENT_MS", valeur.c_str());
#else
    setenv("TALVE_ESSAI_TRAVAILLEUR_LENT_MS", valeur.c_str(), 1);
#endif
}

struct Export {
    juce::MemoryBlock etat;
    std::vector<float> sortie; // canal 0
};

// Une instance neuve, au travailleur ralenti de millisecondes, rend 25 s de « Lead Vox » hors ligne.
Export exporter(int millisecondes)
{
    ralentirLeTravailleur(millisecondes);
    auto h = chargerHorsLigne(blocGrand);
    ralentirLeTravailleur(0);
    EXPECT_NE(h, nullptr);
    if (h == nullptr)
        return {};
    h->nommerPiste("Lead Vox");
    PisteInegale piste(frequence, 42);
    juce::AudioBuffer<float> tampon(2, blocGrand);
    Export e;
    for (int b = 0; b < static_cast<int>(secondesJouees * frequence / blocGrand); ++b) {
        piste.remplir(tampon);
        h->traiter(tampon);
        e.sortie.insert(e.sortie.end(), tampon.getReadPointer(0), tampon.getReadPointer(0) + blocGrand);
    }
    e.etat = h->etat();
    return e;
}

TEST(HorsLigne, UnTravailleurLentApprendEtRendLaMemeChoseSansRienPerdre)
{
    const auto rapide = exporter(0);
    const auto lent = exporter(5);
    const auto a = apprisDe(lent.etat);
    ASSERT_TRUE(a.appris);
    EXPECT_EQ(a.perdus, 0u);
    EXPECT_EQ(lent.etat, rapide.etat) << "le même projet, octet pour octet";
    EXPECT_TRUE(lent.sortie == rapide.sortie) << "la courbe arrive au même échantillon";
}

TEST(HorsLigne, EnTempsReelUnTravailleurLentFaitPerdreEtLAppriLeDit)
{
    ralentirLeTravailleur(100);
    auto h = chargerHorsLigne();
    ralentirLeTravailleur(0);
    ASSERT_NE(h, nullptr);
    h->rendreHorsLigne(false);
    h->nommerPiste("Lead Vox");
    // Aussi vite que possible, sans jamais attendre : l'anneau déborde pendant que le travailleur dort.
    PisteInegale piste(frequence, 42);
    constexpr int blocsEntreDeuxLectures = 400;
    constexpr double limite = 400000.0 * jeu::bloc / frequence;
    jeu::jouerJusquAApprendre(*h, piste, {blocsEntreDeuxLectures, limite});
    const auto a = apprisDe(*h);
    ASSERT_TRUE(a.appris);
    EXPECT_GT(a.perdus, 0u);
    EXPECT_GE(a.secondes, budgetEcouteSecondes) << "les secondes de son ne comptent que ce qui a été analysé";
}

} // namespace
} // namespace talve::hote
