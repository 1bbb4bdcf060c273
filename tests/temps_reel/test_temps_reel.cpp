#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "coeur/moteur.h"
#include "essai/generateurs.h"
#include "temps_reel/surveillance.h"

using namespace talve;
using namespace talve::essai;

namespace {

Courbe courbe(float decalage)
{
    Courbe c{};
    for (int i = 0; i < nbCloches; ++i)
        c[static_cast<size_t>(i)] = static_cast<float>(5.0 * std::sin(0.7 * i + decalage));
    return c;
}

TableCompensation compensation()
{
    TableCompensation t{};
    for (int j = 0; j < nbCompensation; ++j)
        t[static_cast<size_t>(j)] = -0.05f * static_cast<float>(j);
    return t;
}

} // namespace

// La surveillance elle-même voit bien ce qu'elle doit voir.
TEST(Surveillance, VoitAllocationsVerrousEtSommeils)
{
    std::mutex m;
    armer();
    int* volatile p = new int(3); // volatile : le compilateur ne peut pas supprimer la paire
    delete p;
    const Compte allocation = desarmer();
    armer();
    m.lock();
    m.unlock();
    const Compte verrou = desarmer();
    armer();
    std::this_thread::sleep_for(std::chrono::microseconds(1));
    const Compte sommeil = desarmer();
    armer();
    std::vector<float> v(16);
    const Compte vecteur = desarmer();
    EXPECT_EQ(allocation.allocations, 2);
    EXPECT_GE(verrou.attentes, 1);
    EXPECT_GE(sommeil.attentes, 1);
    EXPECT_GE(vecteur.allocations, 1);
}

// Le fil audio : ni allocation, ni verrou (verrou du moteur compris), ni attente, dans tous les
// chemins de traiter : passage avant la courbe, reprise de courbe, fondus, rampes d'Amount,
// contournement, capture coupée puis reprise, mono et stéréo, toutes sortes de tailles de bloc,
// pendant que le travailleur tourne.
TEST(TempsReel, TraiterNAlloueNiNAttendJamais)
{
    // Quelques secondes de son en tout : le travailleur écoute mais ne publie rien lui-même.
    const int tailles[] = {1, 31, 32, 100, 512, 4096};
    for (int canaux : {1, 2}) {
        Moteur moteur;
        moteur.preparer(44100);
        moteur.definirNomPiste("Basse");
        const int plusGrand = 4096;
        auto gauche = bruitBlanc(plusGrand, 3, 0.5f), droite = bruitBlanc(plusGrand, 5, 0.5f);
        float* voies[] = {gauche.data(), droite.data()};
        Compte total;
        for (int tour = 0; tour < 40; ++tour) {
            // Côté travailleur, hors surveillance : nouvelles courbes, écoute coupée puis reprise.
            if (tour == 5 || tour == 15 || tour == 17 || tour == 28)
                moteur.publication().publier(courbe(static_cast<float>(tour)), compensation(),
                                             tour == 17 ? 0.8f : 0.12f, tour == 28 ? 20 : nbCloches);
            if (tour == 20)
                moteur.ecoute.exchange(false);
            if (tour == 33)
                moteur.ecoute.exchange(true);
            const double quantite = tour % 7 < 3 ? 0.5 : 1.9;
            const bool contourne = tour % 11 > 6;
            for (int n : tailles) {
                armer();
                moteur.traiter(voies, canaux, n, quantite, contourne);
                const Compte c = desarmer();
                total.allocations += c.allocations;
                total.attentes += c.attentes;
            }
        }
        EXPECT_EQ(total.allocations, 0) << canaux << " canal(aux)";
        EXPECT_EQ(total.attentes, 0) << canaux << " canal(aux)";
        EXPECT_TRUE(moteur.coteAudio().courbeRecue());
    }
}

// Un travailleur qui ne suit pas : en temps réel, le fil audio n'attend toujours pas ; ce qui ne tient
// pas dans l'anneau est perdu, et compté.
TEST(TempsReel, UnTravailleurLentFaitPerdreSansFaireAttendre)
{
    setenv("TALVE_ESSAI_TRAVAILLEUR_LENT_MS", "200", 1);
    Moteur moteur;
    unsetenv("TALVE_ESSAI_TRAVAILLEUR_LENT_MS");
    moteur.preparer(48000);
    constexpr int n = 512;
    auto gauche = bruitBlanc(n, 3, 0.5f), droite = bruitBlanc(n, 5, 0.5f);
    float* voies[] = {gauche.data(), droite.data()};
    Compte total;
    // Dix secondes de son d'un coup : bien plus que les 2,7 s de l'anneau.
    for (int b = 0; b < 10 * 48000 / n; ++b) {
        armer();
        moteur.traiter(voies, 2, n, 1.0, false);
        const Compte c = desarmer();
        total.allocations += c.allocations;
        total.attentes += c.attentes;
    }
    EXPECT_EQ(total.allocations, 0);
    EXPECT_EQ(total.attentes, 0);
    EXPECT_GT(moteur.echantillonsPerdus.load(), 0u);
}

// Le side-chain écouté : le fil audio le copie dans son anneau sans allouer ni attendre, mono ou stéréo,
// quelle que soit la taille des blocs, et ce qui ne tient pas est perdu plutôt qu'attendu.
TEST(TempsReel, CopierLeSideChainNAttendJamais)
{
    Moteur moteur;
    moteur.preparer(48000);
    moteur.demanderSideChain();
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!moteur.ecouteSideChain.load() && std::chrono::steady_clock::now() < fin)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(moteur.ecouteSideChain.load()) << "le travailleur a pris la demande";
    const int plusGrand = 4096;
    auto gauche = bruitBlanc(plusGrand, 3, 0.5f), droite = bruitBlanc(plusGrand, 5, 0.5f);
    auto scGauche = bruitBlanc(plusGrand, 7, 0.5f), scDroite = bruitBlanc(plusGrand, 9, 0.5f);
    float* voies[] = {gauche.data(), droite.data()};
    Compte total;
    // Bien plus que l'anneau du side-chain, d'un coup.
    for (int tour = 0; tour < 200; ++tour) {
        for (int n : {1, 32, 100, 4096}) {
            const SideChain sc{scGauche.data(), tour % 2 == 0 ? scDroite.data() : nullptr};
            armer();
            moteur.traiter(voies, 2, n, 1.0, false, Rendu::tempsReel, sc);
            const Compte c = desarmer();
            total.allocations += c.allocations;
            total.attentes += c.attentes;
        }
    }
    EXPECT_EQ(total.allocations, 0);
    EXPECT_EQ(total.attentes, 0);
}
