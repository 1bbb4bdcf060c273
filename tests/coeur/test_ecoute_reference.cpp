#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "coeur/ecoute_reference.h"
#include "essai/ecoute.h"
#include "essai/frequence.h"

using namespace talve;
using namespace talve::essai;

namespace {
constexpr double fs = essai::frequenceEssai;
} // namespace

// Un fichier de référence écouté comme une piste : par morceaux ou d'un coup, le même spectre que
// l'écoute du même son par l'anneau ; un fichier court rejoué depuis le début ; un silence refusé.
TEST(Ecoute, DUneReference)
{
    const Signal son = auNiveau(bruitRose(25.0, fs, 41), -20.0);
    const auto source = [](const Signal& s) {
        SourceReference r{"ref", fs, static_cast<std::int64_t>(s.size()), {}, {}};
        r.lire = [&s](std::int64_t debut, int n, float* g, float* d) {
            std::copy_n(s.begin() + debut, n, g);
            std::copy_n(s.begin() + debut, n, d);
        };
        return r;
    };
    Ecoute piste(fs);
    ASSERT_TRUE(piste.ecouter(son));
    const auto attendu = piste.analyseur.spectreFiltre(piste.analyseur.mesurer().seuil);

    const auto dUnCoup = ecouterReference(source(son));
    ASSERT_TRUE(dUnCoup.has_value());
    EXPECT_TRUE(dUnCoup->presente);
    EXPECT_EQ(dUnCoup->nom, "ref");
    EXPECT_EQ(dUnCoup->spectre, attendu);

    EcouteReference parMorceaux;
    parMorceaux.commencer(source(son));
    auto etat = EcouteReference::Etat::enCours;
    while (etat == EcouteReference::Etat::enCours)
        etat = parMorceaux.avancer(0.3);
    EXPECT_EQ(etat, EcouteReference::Etat::finie);
    EXPECT_EQ(parMorceaux.resultat().spectre, attendu);

    const Signal court = auNiveau(bruitRose(7.0, fs, 42), -20.0);
    const auto rejoue = ecouterReference(source(court));
    ASSERT_TRUE(rejoue.has_value()) << "7 s rejouées jusqu'au budget";
    EXPECT_GE(rejoue->secondes, budgetEcouteSecondes);

    EXPECT_FALSE(ecouterReference(source(silence(5.0, fs))).has_value());
}
