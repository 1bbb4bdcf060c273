// Des échantillons absurdes (NaN, infinis, au-delà de +60 dBFS) dans le fichier : épars, l'écoute finit et la
// sonie du rapport est celle du même fichier sans eux ; partout, l'outil le dit, avec son propre code.
#include <cmath>
#include <functional>
#include <limits>

#include "essai/frequence.h"
#include "outil.h"
#include "talve/echec.h"
#include "talve/etat_fichier.h"

namespace talve::cli {
namespace {

constexpr double frequence = essai::frequenceEssai;
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// Une piste forte après deux secondes calmes (40 dB plus bas), en flottant : les valeurs absurdes y tiennent.
juce::AudioBuffer<float> pisteForte(double secondes)
{
    auto piste = pisteInegale(2, frequence, secondes, 21);
    piste.applyGain(0, static_cast<int>(2.0 * frequence), 0.01f);
    return piste;
}

double sonieEntree(const Lancement& l) { return static_cast<double>(json(l.sortie)["sonieLufs"]["entree"]); }

struct CasEpars {
    const char* nom;
    const char* commande;
    std::function<void(juce::AudioBuffer<float>&)> abimer;
    // Un NaN passe tel quel et le moteur s'en remet ; une valeur énorme mais finie fait sonner les cloches,
    // et la sortie mesurée le montre.
    bool memeSortie;
};

class Epars : public testing::TestWithParam<CasEpars> {};

TEST_P(Epars, LEcouteFinitEtLaSonieEstCelleDuFichierSansEux)
{
    const auto& c = GetParam();
    Dossier d;
    const auto propre = pisteForte(30.0);
    auto abime = propre;
    c.abimer(abime);
    ecrireWav(d / "propre.wav", propre, frequence, true);
    ecrireWav(d / "abime.wav", abime, frequence, true);
    const auto arguments = [&](const char* entree, const char* sortie) {
        std::vector<std::string> a{c.commande, d.chemin(entree)};
        if (std::string(c.commande) == "rendu")
            a.push_back(d.chemin(sortie));
        a.insert(a.end(), {"--piste", "Audio 1", "--json"});
        return a;
    };
    const auto attendu = lancer(arguments("propre.wav", "propre-sortie.wav"));
    ASSERT_EQ(attendu.code, 0) << attendu.erreurs;
    const auto l = lancer(arguments("abime.wav", "abime-sortie.wav"));
    ASSERT_EQ(l.code, 0) << l.erreurs;
    EXPECT_NE(l.erreurs.find("Écoute finie"), std::string::npos) << l.erreurs;
    EXPECT_NEAR(sonieEntree(l), sonieEntree(attendu), 0.1);
    EXPECT_GT(sonieEntree(attendu), -20.0) << "une piste forte";
    // Gardés dans le rapport XML de GoogleTest (--gtest_output=xml:…), pour docs/fiabilite.md.
    RecordProperty("sonieSansEux", std::to_string(sonieEntree(attendu)));
    RecordProperty("sonieAvecEux", std::to_string(sonieEntree(l)));
    RecordProperty("secondesDeSon", std::to_string(static_cast<double>(json(l.sortie)["secondes"])));
    if (c.memeSortie) {
        EXPECT_NEAR(static_cast<double>(json(l.sortie)["sonieLufs"]["sortie"]),
                    static_cast<double>(json(attendu.sortie)["sonieLufs"]["sortie"]), 0.1);
    }
}

const auto toutesLes = [](int periode, float valeur) {
    return [=](juce::AudioBuffer<float>& b) {
        for (int i = periode / 2; i < b.getNumSamples(); i += periode)
            b.setSample(0, i, valeur);
    };
};
const auto une = [](double instant, float valeur) {
    return [=](juce::AudioBuffer<float>& b) { b.setSample(0, static_cast<int>(instant * frequence), valeur); };
};

const CasEpars casEpars[] = {
    {"analyse_un_nan_toutes_les_8192", "analyse", toutesLes(8192, nan), false},
    {"analyse_un_1e6", "analyse", une(7.3, 1e6f), false},
    {"analyse_un_nan_toutes_les_8192_et_un_1e6", "analyse",
     [](juce::AudioBuffer<float>& b) {
         toutesLes(8192, nan)(b);
         une(7.3, 1e6f)(b);
     },
     false},
    {"rendu_un_nan_apres_le_debut_calme", "rendu", une(2.5, nan), true},
    {"rendu_un_1e6", "rendu", une(2.5, 1e6f), false},
};

INSTANTIATE_TEST_SUITE_P(Cas, Epars, testing::ValuesIn(casEpars), [](const auto& i) { return std::string(i.param.nom); });

// Partout : l'outil n'écoute pas sans fin, et ne dit pas « pas assez de son ».
TEST(Absurde, PresqueToutAbsurdeASonCodeEtSonMessage)
{
    struct Cas {
        const char* nom;
        float valeur;
    };
    const Cas cas[] = {{"NaN", nan}, {"+inf", std::numeric_limits<float>::infinity()}, {"+66 dBFS", 2000.0f}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Dossier d;
        juce::AudioBuffer<float> piste(2, static_cast<int>(10.0 * frequence));
        for (int canal = 0; canal < 2; ++canal)
            juce::FloatVectorOperations::fill(piste.getWritePointer(canal), c.valeur, piste.getNumSamples());
        ecrireWav(d / "piste.wav", piste, frequence, true);
        for (const char* commande : {"analyse", "rendu"}) {
            std::vector<std::string> a{commande, d.chemin("piste.wav")};
            if (std::string(commande) == "rendu")
                a.push_back(d.chemin("sortie.wav"));
            const auto l = lancer(a);
            EXPECT_EQ(l.code, static_cast<int>(Code::sonAbsurde)) << commande << " : " << l.erreurs;
            EXPECT_NE(l.erreurs.find("Son absurde"), std::string::npos) << l.erreurs;
            EXPECT_EQ(l.erreurs.find("pas assez de son"), std::string::npos) << l.erreurs;
            EXPECT_FALSE((d / "sortie.wav").existsAsFile());
        }
    }
}

} // namespace
} // namespace talve::cli
