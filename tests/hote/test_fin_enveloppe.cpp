// L'enveloppe VST3 de JUCE ajoute à l'état une fin : ses données privées, leur taille sur 64 bits et une
// marque. Un projet abîmé dont cette taille dépasse l'état ne doit ni faire planter l'hôte, ni donner au
// plug-in une taille absurde : l'état entier va alors au lecteur du plug-in, qui y retrouve tout.
#include "appris_essai.h"
#include "essai/frequence.h"
#include "fixture_hote.h"
#include "piste.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace talve::hote {
namespace {

constexpr char marque[] = "JUCEPrivateData";
constexpr size_t tailleMarque = sizeof(marque) - 1;
constexpr size_t octetsTaille = sizeof(juce::uint64);
// Les deux tailles et la marque : ce que la fin occupe quand ses données privées sont vides.
constexpr size_t tailleFinVide = tailleMarque + 2 * octetsTaille;

constexpr float amountEnregistre = 120.0f, amountAvant = 30.0f, amountValide = 75.0f;
constexpr double frequence = essai::frequenceEssai;
constexpr int bloc = 512;
constexpr int blocsJoues = 200;
constexpr float plafondSortie = 10.0f;

juce::uint64 tailleAnnoncee(const juce::MemoryBlock& etat)
{
    juce::uint64 taille = 0;
    const auto* octets = static_cast<const juce::uint8*>(etat.getData()) + etat.getSize() - tailleMarque - octetsTaille;
    for (size_t i = 0; i < octetsTaille; ++i)
        taille |= static_cast<juce::uint64>(octets[i]) << (8 * i);
    return taille;
}

juce::MemoryBlock annoncer(const juce::MemoryBlock& etat, juce::uint64 taille)
{
    auto abime = etat;
    auto* octets = static_cast<juce::uint8*>(abime.getData()) + abime.getSize() - tailleMarque - octetsTaille;
    for (size_t i = 0; i < octetsTaille; ++i)
        octets[i] = static_cast<juce::uint8>(taille >> (8 * i));
    return abime;
}

class FinDEnveloppe : public FixtureHote {
protected:
    void SetUp() override
    {
        FixtureHote::SetUp();
        hote->definir("amount", amountValide);
        valide = hote->etat();

        // L'état du plug-in seul n'a pas de fin : l'instance le lit, puis l'enregistre avec la sienne.
        hote->restaurer(etatAppris(amountEnregistre));
        enregistre = hote->etat();
        hote->restaurer(valide);
    }

    juce::MemoryBlock valide, enregistre;
};

TEST_F(FinDEnveloppe, UneTailleQuiDepasseLEtatLaisseToutAuPlugin)
{
    // L'état enregistré porte bien la fin de JUCE, vide chez un plug-in qui a son propre bypass.
    ASSERT_GT(enregistre.getSize(), tailleFinVide);
    ASSERT_EQ(std::memcmp(static_cast<const char*>(enregistre.getData()) + enregistre.getSize() - tailleMarque, marque,
                          tailleMarque), 0);
    ASSERT_EQ(tailleAnnoncee(enregistre), 0u);
    ASSERT_TRUE(apprisDe(enregistre).appris);
    ASSERT_FALSE(apprisDe(*hote).appris);

    const juce::uint64 taille = enregistre.getSize();
    struct Cas { juce::uint64 annoncee; const char* nom; };
    const Cas cas[] = {
        {taille - tailleFinVide + 1, "un octet de trop"},
        {taille, "la taille de l'état entier"},
        {0x40000000u, "un gigaoctet"},
        {~juce::uint64{0}, "la plus grande"},
    };
    PisteInegale piste(frequence, 5);
    const auto attendu = essai::apprisVoix();
    for (const auto& c : cas) {
        hote->definir("amount", amountAvant);
        hote->restaurer(annoncer(enregistre, c.annoncee));
        EXPECT_NEAR(hote->valeur("amount"), amountEnregistre, 0.01f) << c.nom << " : les paramètres sont repris";
        const auto lu = apprisDe(*hote);
        EXPECT_TRUE(lu.appris) << c.nom;
        EXPECT_EQ(lu.spectre, attendu.spectre) << c.nom << " : l'appris est repris";

        juce::AudioBuffer<float> tampon(2, bloc);
        float pire = 0;
        bool fini = true;
        for (int b = 0; b < blocsJoues; ++b) {
            piste.remplir(tampon);
            hote->traiter(tampon);
            for (int canal = 0; canal < tampon.getNumChannels(); ++canal)
                for (int i = 0; i < bloc; ++i) {
                    fini = fini && std::isfinite(tampon.getSample(canal, i));
                    pire = std::max(pire, std::abs(tampon.getSample(canal, i)));
                }
        }
        EXPECT_TRUE(fini) << c.nom;
        EXPECT_LT(pire, plafondSortie) << c.nom;

        // Un état sain se restaure ensuite comme d'habitude.
        hote->restaurer(valide);
        EXPECT_NEAR(hote->valeur("amount"), amountValide, 0.01f) << c.nom;
        EXPECT_FALSE(apprisDe(*hote).appris) << c.nom;
    }
}

} // namespace
} // namespace talve::hote
