// Hors ligne, toute l'attente d'un bloc est bornée, quoi que fasse le travailleur : pas encore de
// fréquence, arrêt demandé, travailleur trop lent pour un bloc plus grand que l'anneau.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "coeur/moteur.h"
#include "essai/moteur.h"

using namespace talve;

namespace {

using Horloge = std::chrono::steady_clock;

double secondesDepuis(Horloge::time_point debut)
{
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

void traiterHorsLigne(Moteur& m, essai::Signal& g, essai::Signal& d)
{
    float* canaux[] = {g.data(), d.data()};
    m.traiter(canaux, 2, static_cast<int>(g.size()), 1.0, false, Rendu::horsLigne);
}

const double borne = std::chrono::duration<double>(attenteHorsLigneMax).count();

} // namespace

// Un hôte qui envoie des blocs hors ligne avant prepareToPlay : le travailleur ne peut rien vider, chaque
// bloc rend la main aussitôt ; une fois préparé, l'écoute part de la préparation.
TEST(AttenteBornee, AvantLaPreparationChaqueBlocRendLaMain)
{
    Moteur m;
    auto g = essai::bruitBlanc(512, 1, 0.5f), d = essai::bruitBlanc(512, 2, 0.5f);
    const int blocs = static_cast<int>(3 * AnneauCapture::taille / g.size()); // plus que l'anneau n'en tient
    const auto debut = Horloge::now();
    for (int b = 0; b < blocs; ++b)
        traiterHorsLigne(m, g, d);
    EXPECT_LT(secondesDepuis(debut), borne) << "tous les blocs ensemble, en moins d'une attente";
    EXPECT_GT(m.echantillonsPerdus.load(), 0u) << "ce qui ne tient pas dans l'anneau est compté perdu";

    m.preparer(48000.0);
    const auto perdusAvant = m.echantillonsPerdus.load();
    for (int b = 0; b < 100; ++b) // une seconde
        traiterHorsLigne(m, g, d);
    EXPECT_EQ(m.anneau().debutNonLu(), m.anneau().finDisponible()) << "préparé, le travailleur vide l'anneau";
    EXPECT_EQ(m.echantillonsPerdus.load(), perdusAvant);
    EXPECT_GT(m.lireReleve().secondes, 0.5);
}

// Une nouvelle fréquence au milieu d'une écoute hors ligne : le bloc qui suit attend que le travailleur s'y
// prépare, dans la borne, et l'écoute repart de la préparation sans rien perdre.
TEST(AttenteBornee, UnChangementDeFrequenceNAttendQueLeTravailleur)
{
    Moteur m;
    m.preparer(48000.0);
    auto g = essai::bruitBlanc(512, 4, 0.5f), d = essai::bruitBlanc(512, 5, 0.5f);
    for (int b = 0; b < 200; ++b)
        traiterHorsLigne(m, g, d);
    m.preparer(96000.0);
    const auto debut = Horloge::now();
    for (int b = 0; b < 200; ++b)
        traiterHorsLigne(m, g, d);
    EXPECT_LT(secondesDepuis(debut), borne);
    EXPECT_EQ(m.echantillonsPerdus.load(), 0u);
    // 102 400 échantillons à 96 kHz : au dernier tic (96 000), dix trames de 8192 comptées depuis la préparation.
    EXPECT_DOUBLE_EQ(m.lireReleve().secondes, 10 * 8192 / 96000.0) << "le compte repart de la préparation";
}

// L'arrêt demandé, plus aucun passage ne viendra : la demande échoue tout de suite.
TEST(AttenteBornee, ApresLArretAucunPassageNEstAttendu)
{
    RendezVous r;
    r.arreter();
    const auto debut = Horloge::now();
    EXPECT_FALSE(r.demanderPassage(Horloge::now() + attenteHorsLigneMax));
    EXPECT_LT(secondesDepuis(debut), 0.1);
}

// Un bloc de six anneaux, un travailleur qui prend 0,7 s par passage : chaque passage tient dans la borne,
// leur somme non. Le bloc rend la main à la borne, et le reste est compté perdu.
TEST(AttenteBornee, UnBlocPlusGrandQueLAnneauNAttendQuUneBorne)
{
    setenv("TALVE_ESSAI_TRAVAILLEUR_LENT_MS", "700", 1);
    Moteur m;
    unsetenv("TALVE_ESSAI_TRAVAILLEUR_LENT_MS");
    m.preparer(48000.0);
    auto g = essai::bruitBlanc(6 * AnneauCapture::taille, 3, 0.5f), d = g;
    const auto debut = Horloge::now();
    traiterHorsLigne(m, g, d);
    const double duree = secondesDepuis(debut);
    EXPECT_GE(duree, borne - 0.05);
    EXPECT_LT(duree, borne + 0.5);
    EXPECT_GT(m.echantillonsPerdus.load(), 0u);
}
