#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "dessin/ajustement.h"
#include "dessin/dessin.h"

using namespace talve;

// Valeurs calculées par une seconde mise en œuvre, indépendante de celle-ci (oracle_dessin.py, en double),
// que CTest relance avant ces tests : elles figent chaque constante et chaque étape du dessin et de l'ajustement.

namespace {

// Le fichier écrit par oracle_dessin.py : une ligne « clé valeur » par valeur.
class ValeursOracle {
public:
    explicit ValeursOracle(const char* chemin)
    {
        std::ifstream fichier(chemin);
        std::string cle;
        double valeur = 0.0;
        while (fichier >> cle >> valeur)
            valeurs_[cle] = valeur;
        // Arrêtée ailleurs qu'en fin de fichier, la lecture a buté sur une ligne illisible.
        complet_ = fichier.eof() && !valeurs_.empty();
    }

    bool complet() const { return complet_; }

    double operator()(const std::string& cle) const
    {
        const auto it = valeurs_.find(cle);
        if (it == valeurs_.end()) {
            ADD_FAILURE() << "absente de " << TALVE_ORACLE_DESSIN << " : " << cle;
            return std::numeric_limits<double>::quiet_NaN();
        }
        return it->second;
    }

    double operator()(const std::string& prefixe, size_t i) const { return (*this)(prefixe + "." + std::to_string(i)); }

    Bandes bandes(const std::string& prefixe) const
    {
        Bandes b;
        for (size_t j = 0; j < b.size(); ++j)
            b[j] = static_cast<float>((*this)(prefixe, j));
        return b;
    }

private:
    std::map<std::string, double> valeurs_;
    bool complet_ = false;
};

const ValeursOracle& oracle()
{
    static const ValeursOracle valeurs(TALVE_ORACLE_DESSIN);
    return valeurs;
}

// Les cas que la référence doit décrire ; ses entrées (famille, confiance, pente, fs, bruit de fond) sont lues
// dans le fichier, comme le spectre et le bruit, pour que les deux mises en œuvre calculent sur les mêmes.
struct Cas {
    const char* nom;
    bool ajuste; // les gains des cloches et la table de compensation aussi
};
const Cas cas[] = {{"kick", true},         {"voix", true},           {"basse", false},
                   {"mix", false},         {"mixReference", true}, {"basseReference", false}};

// Écarts admis, en dB : le dessin ne diffère que par ses arrondis en float ; les gains sortent de dix
// résolutions d'un système 29 × 29, qui amplifient ces arrondis.
constexpr double toleranceDecalage = 1e-6;
constexpr double toleranceCorrection = 1e-4;
constexpr double toleranceGains = 1e-3;
constexpr double toleranceCompensation = 1e-4;

EtapesDessin dessinOracle(const std::string& nom)
{
    const ValeursOracle& r = oracle();
    const Bandes visee = r.bandes("referenceVisee");
    return dessinerEtapes(r.bandes("spectre"), r.bandes("bruit"), r(nom + ".aBruit") != 0.0,
                          static_cast<int>(r(nom + ".famille")), r(nom + ".confiance"),
                          r(nom + ".versReference") != 0.0 ? Visee::versReference(visee) : Visee(r(nom + ".pente")),
                          r(nom + ".frequenceEchantillonnage"));
}

template <size_t N>
void comparer(const std::array<float, N>& calcule, const std::string& prefixe, double tolerance)
{
    for (size_t i = 0; i < N; ++i)
        EXPECT_NEAR(calcule[i], oracle()(prefixe, i), tolerance) << prefixe << "." << i;
}

class OracleDessin : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(oracle().complet())
            << TALVE_ORACLE_DESSIN << " manque ou est illisible : ctest le fait écrire par oracle_dessin.py";
    }
};

} // namespace

TEST_F(OracleDessin, Dessin)
{
    for (const Cas& c : cas) {
        const std::string nom = c.nom;
        const EtapesDessin e = dessinOracle(nom);
        const Dessin& d = e.dessin;
        ASSERT_TRUE(d.valide) << nom;
        const std::pair<const char*, int> bornes[] = {
            {"zoneBas", d.zoneBas}, {"zoneHaut", d.zoneHaut}, {"coeurBas", d.coeurBas}, {"coeurHaut", d.coeurHaut}};
        for (const auto& [cle, valeur] : bornes)
            EXPECT_EQ(valeur, oracle()(nom + "." + cle)) << nom << "." << cle;
        EXPECT_NEAR(e.decalage, oracle()(nom + ".decalage"), toleranceDecalage) << nom;
        comparer(d.correction, nom + ".correction", toleranceCorrection);
    }
}

TEST_F(OracleDessin, AjustementEtCompensation)
{
    for (const Cas& c : cas) {
        if (!c.ajuste)
            continue;
        const std::string nom = c.nom;
        const double fs = oracle()(nom + ".frequenceEchantillonnage");
        const Reglage reglage = ajuster(dessinOracle(nom).dessin, oracle().bandes("spectre"), fs);
        comparer(reglage.gains, nom + ".gains", toleranceGains);
        comparer(reglage.compensation, nom + ".compensation", toleranceCompensation);
    }
}
