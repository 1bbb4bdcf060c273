// Des projets hostiles chargés dans le vrai paquet : aucun ne le fait tomber, gonfler ni traîner, et
// l'état enregistré ensuite ne tient que ce que Talve écrit, avec les valeurs d'avant là où le projet
// n'en donnait pas de lisible.
#include <fstream>
#include <optional>
#include <string>

#include "appris_essai.h"
#include "etats_hostiles.h"
#include "fixture_hote.h"

namespace talve::hote {
namespace {

using namespace hostiles;

// Mémoire résidente du processus, en Kio : « VmRSS » maintenant, « VmHWM » au plus haut depuis la
// dernière remise à zéro du pic. Linux seulement ; ailleurs (sous Wine), la mesure est sautée.
std::optional<long> memoireKio([[maybe_unused]] const std::string& cle)
{
#if defined(__linux__)
    std::ifstream statut("/proc/self/status");
    for (std::string ligne; std::getline(statut, ligne);)
        if (ligne.rfind(cle + ":", 0) == 0)
            return std::stol(ligne.substr(cle.size() + 1));
#endif
    return std::nullopt;
}

void remettreLePicAZero()
{
#if defined(__linux__)
    std::ofstream("/proc/self/clear_refs") << "5";
#endif
}

// Ce que le chargement d'un état peut demander de mémoire en plus, au plus.
constexpr long budgetMemoireKio = 64 * 1024;

using EtatsHostiles = FixtureHote;

TEST_F(EtatsHostiles, AucunNeCasseNiNeResteDansLeProjet)
{
    for (const auto& c : etatsHostiles()) {
        SCOPED_TRACE(c.nom);
        hote->definir("amount", amountAvant);
        hote->definir("famille", familleAvant);
        const juce::MemoryBlock bloc(c.octets.data(), c.octets.size());

        remettreLePicAZero();
        const auto avant = memoireKio("VmRSS");
        hote->restaurer(bloc);
        const auto enregistre = hote->etat();
        if (const auto pic = memoireKio("VmHWM"); pic && avant) {
            EXPECT_LT(*pic - *avant, budgetMemoireKio) << "Kio en plus pendant le chargement et l'enregistrement";
        }

        EXPECT_NEAR(hote->valeur("amount"), c.amountAttendu, 0.01f);
        EXPECT_NEAR(hote->valeur("famille"), c.familleAttendue, 0.01f);
        if (!c.refuse) {
            // Un appris abîmé ne pose aucune courbe : le plug-in réécoute, comme sans écoute finie.
            EXPECT_EQ(apprisDe(enregistre).appris, c.apprisGarde);
            EXPECT_EQ(etat::lireEtat(enregistre.getData(), static_cast<int>(enregistre.getSize()), typeEtatTalve())
                          ->reference.presente,
                      c.referenceGardee);
        }

        // L'état enregistré : la racine nue, les paramètres (identifiant et valeur), la référence s'il y en
        // a une, puis l'appris, tels que Talve les écrit.
        const auto xml = etat::lireEnveloppe(enregistre.getData(), static_cast<int>(enregistre.getSize()));
        ASSERT_NE(xml, nullptr);
        EXPECT_EQ(xml->getNumAttributes(), 0);
        const auto lu = etat::lireEtat(enregistre.getData(), static_cast<int>(enregistre.getSize()), typeEtatTalve());
        ASSERT_TRUE(lu.has_value());
        const char* const ids[] = {"amount", "bypass", "cible", "famille", "pente", "reference"};
        constexpr int nbParametres = static_cast<int>(std::size(ids));
        const int avecReference = lu->reference.presente ? 1 : 0;
        ASSERT_EQ(xml->getNumChildElements(), nbParametres + avecReference + 1);
        for (int i = 0; i < nbParametres; ++i) {
            const auto* p = xml->getChildElement(i);
            EXPECT_TRUE(p->hasTagName("PARAM"));
            EXPECT_EQ(p->getNumAttributes(), 2);
            EXPECT_EQ(p->getStringAttribute("id"), ids[i]);
        }
        if (lu->reference.presente) {
            EXPECT_TRUE(xml->getChildElement(nbParametres)->isEquivalentTo(
                etat::elementReference(lu->reference).createXml().get(), false));
        }
        const auto attendu = etat::elementAppris(lu->appris).createXml();
        EXPECT_TRUE(xml->getChildElement(nbParametres + avecReference)->isEquivalentTo(attendu.get(), false));
    }
}

} // namespace
} // namespace talve::hote
