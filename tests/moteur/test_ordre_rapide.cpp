#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>

#include "essai/moteur.h"
#include "moteur/egaliseur.h"

using namespace talve;
using namespace talve::essai;

namespace {

struct CasOrdre {
    const char* nom;
    double fs;
    bool stereo;
    int bloc; // 0 : tailles tirées au hasard de 1 à 1024
};

struct Chemin {
    const char* nom;
    Ordre ordre;
};

// Chaque ordre rapide que ce programme sait compiler ; celui que le processeur n'offre pas est
// sauté, et le dit.
const Chemin chemins[] = {{"sse2", Ordre::sse2}, {"avx2", Ordre::avx2}, {"avx512", Ordre::avx512}};

// Les messages d'échec nomment le cas.
std::ostream& operator<<(std::ostream& o, const CasOrdre& c) { return o << c.nom; }
std::ostream& operator<<(std::ostream& o, const Chemin& c) { return o << c.nom; }

class OrdreRapide : public ::testing::TestWithParam<std::tuple<Chemin, CasOrdre>> {};

bool memesEtats(const BancCloches& a, const BancCloches& b)
{
    for (int canal = 0; canal < 2; ++canal)
        for (int cloche = 0; cloche < nbCloches; ++cloche) {
            const double ea[] = {a.etat1(canal, cloche), a.etat2(canal, cloche)};
            const double eb[] = {b.etat1(canal, cloche), b.etat2(canal, cloche)};
            if (std::memcmp(ea, eb, sizeof ea) != 0)
                return false;
        }
    return true;
}

// Le déroulé d'une séance : courbes publiées en plein fondu, Amount qui bouge, contournement.
struct Reglages {
    double quantite;
    bool contourne;
};

Reglages seance(double t, CourbePubliee& p, int& publiees)
{
    struct Evenement { double temps; float fondu; int nbClochesUtiles; };
    // Des nombres de cloches variés : avec les fréquences des cas, tous les restes possibles
    // du découpage en groupes de la vague et en registres.
    const Evenement evenements[] = {{0.0, 0.12f, nbCloches}, {0.4, 0.8f, 24}, {0.9, 3.0f, 21}, {1.7, 0.0f, 28},
                                    {2.2, 0.12f, 25}, {2.35, 0.12f, 27}, {2.45, 0.0f, 23}};
    while (publiees < static_cast<int>(std::size(evenements)) && t >= evenements[publiees].temps) {
        const auto& e = evenements[publiees];
        p.publier(courbeVariee(publiees * 1.3), compensationPente(-1.0 - publiees), e.fondu, e.nbClochesUtiles);
        ++publiees;
    }
    const double quantite = t < 0.6 ? 0.5 : t < 1.2 ? 1.7 : t < 1.5 ? 0.0 : t < 2.0 ? 2.0 : 0.9;
    const bool contourne = (t > 1.0 && t < 1.3) || (t > 2.4 && t < 2.5);
    return {quantite, contourne};
}

} // namespace

// Chaque ordre rapide rend les mêmes bits que l'ordre simple, à la sortie comme dans les états
// internes après chaque bloc, quels que soient le découpage, les rampes et les courbes.
TEST_P(OrdreRapide, MemesBitsQueLOrdreSimple)
{
    const auto& [chemin, cas] = GetParam();
    if (!ordrePossible(chemin.ordre))
        GTEST_SKIP() << chemin.nom << " : ni compilé ici ni offert par ce processeur";
    const double duree = 2.6;
    const size_t total = static_cast<size_t>(duree * cas.fs);
    Egaliseur simple(Ordre::simple), rapide(chemin.ordre);
    simple.preparer(cas.fs);
    rapide.preparer(cas.fs);
    ASSERT_EQ(rapide.cloches().ordre(), chemin.ordre);
    CourbePubliee p;
    int publiees = 0;
    auto gauche = bruitBlanc(total, 21, 0.9f), droite = bruitBlanc(total, 22, 0.9f);
    auto gaucheRapide = gauche, droiteRapide = droite;
    std::uint64_t tirage = 12345;
    size_t blocs = 0;
    bool nonFini = false;
    for (size_t debut = 0; debut < total; ++blocs) {
        // Un état non numérique en pleine séance : remis à zéro en fin de bloc, par tous les ordres.
        if (!nonFini && static_cast<double>(debut) >= 1.95 * cas.fs) {
            for (Egaliseur* e : {&simple, &rapide})
                e->cloches().forcerEtats(0, 5, std::numeric_limits<double>::quiet_NaN(), 0.0);
            nonFini = true;
        }
        tirage = tirage * 6364136223846793005ull + 1442695040888963407ull;
        const size_t voulu = cas.bloc > 0 ? static_cast<size_t>(cas.bloc) : 1 + (tirage >> 33) % 1024;
        const int n = static_cast<int>(std::min(voulu, total - debut));
        const auto r = seance(static_cast<double>(debut) / cas.fs, p, publiees);
        float* ds = cas.stereo ? droite.data() + debut : nullptr;
        float* dr = cas.stereo ? droiteRapide.data() + debut : nullptr;
        simple.traiter(gauche.data() + debut, ds, n, r.quantite, r.contourne, p);
        rapide.traiter(gaucheRapide.data() + debut, dr, n, r.quantite, r.contourne, p);
        ASSERT_TRUE(memesEtats(simple.cloches(), rapide.cloches())) << "bloc " << blocs << " à " << debut;
        ASSERT_EQ(std::memcmp(gauche.data() + debut, gaucheRapide.data() + debut, n * sizeof(float)), 0)
            << "bloc " << blocs << " à " << debut;
        if (cas.stereo) {
            ASSERT_EQ(std::memcmp(droite.data() + debut, droiteRapide.data() + debut, n * sizeof(float)), 0)
                << "bloc " << blocs << " à " << debut;
        }
        debut += static_cast<size_t>(n);
    }
    EXPECT_EQ(publiees, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Decoupages, OrdreRapide,
    ::testing::Combine(
        ::testing::ValuesIn(chemins),
        ::testing::Values(CasOrdre{"bloc1", 48000, true, 1}, CasOrdre{"bloc31", 48000, true, 31},
                          CasOrdre{"bloc32", 48000, true, 32}, CasOrdre{"bloc33", 48000, true, 33},
                          CasOrdre{"bloc512", 48000, true, 512}, CasOrdre{"bloc4096", 48000, true, 4096},
                          CasOrdre{"hasard", 48000, true, 0}, CasOrdre{"hasardMono", 48000, false, 0},
                          CasOrdre{"bloc33Mono", 44100, false, 33}, CasOrdre{"hasard22k05", 22050, true, 0},
                          CasOrdre{"bloc1Mono", 16000, false, 1}, CasOrdre{"hasard8k", 8000, true, 0},
                          CasOrdre{"hasardMono8k", 8000, false, 0}, CasOrdre{"hasard96k", 96000, true, 0},
                          CasOrdre{"hasardMono192k", 192000, false, 0}, CasOrdre{"hasard192k", 192000, true, 0})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).nom) + "_" + std::get<1>(info.param).nom;
    });
