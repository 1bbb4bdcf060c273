// Les trois fils du moteur en même temps : le fil audio traite, le travailleur écoute et pose des
// courbes, le fil des messages lit le relevé, enregistre, restaure, nomme la piste et réclame des
// réécoutes. Sous ThreadSanitizer, toute donnée partagée hors des coutures prévues se voit ici.
#include <gtest/gtest.h>

#include <thread>

#include "coeur/moteur.h"
#include "essai/appris.h"
#include "essai/ecoute.h"
#include "essai/frequence.h"

namespace talve {
namespace {

TEST(Concurrence, TroisFilsSansCourseNiBlocage)
{
    constexpr double frequence = essai::frequenceEssai;
    constexpr int bloc = 256;
    std::atomic<float> famille{0.0f}, cible{0.0f}, pente{-3.0f}, reference{0.0f};
    Moteur moteur;
    moteur.brancherParametres({&famille, &cible, &pente, &reference});
    moteur.preparer(frequence);

    constexpr int toursVoulus = 20;
    std::atomic<bool> fini{false};
    std::atomic<int> tours{0};
    std::thread audio([&] {
        const auto signal = essai::bruitBlanc(30.0, frequence, 9);
        std::vector<float> gauche(bloc), droite(bloc);
        // Le son repasse tant que l'autre côté n'a pas fait ses tours : le test ne dépend pas de
        // la vitesse du moteur.
        const size_t blocs = signal.size() / bloc;
        for (size_t i = 0; i < blocs || tours < toursVoulus; ++i) {
            const size_t debut = (i % blocs) * bloc;
            std::copy_n(signal.begin() + static_cast<std::ptrdiff_t>(debut), bloc, gauche.begin());
            std::copy_n(signal.begin() + static_cast<std::ptrdiff_t>(debut), bloc, droite.begin());
            float* canaux[] = {gauche.data(), droite.data()};
            moteur.traiter(canaux, 2, bloc, i % 2 == 0 ? 0.5 : 2.0, i % 97 == 0);
            if (i % 64 == 0)
                std::this_thread::yield();
        }
        fini = true;
    });

    const Appris restaure = essai::apprisVoix();
    int tour = 0;
    while (!fini) {
        const auto releve = moteur.lireReleve();
        EXPECT_LE(releve.copieAppris.reconnue, familleIncertaine);
        const auto aEnregistrer = moteur.apprisAEnregistrer();
        if (tour % 5 == 0)
            moteur.restaurerAppris(tour % 10 == 0 ? restaure : aEnregistrer);
        moteur.definirNomPiste(tour % 2 == 0 ? "Lead Vox" : "Kick In");
        if (tour % 7 == 0)
            moteur.demanderReecoute();
        famille = static_cast<float>(tour % 14);
        cible = static_cast<float>(tour % 4);
        pente = -9.0f + static_cast<float>(tour % 25) * 0.5f;
        (void)moteur.affichageQuantite();
        (void)moteur.publication().sequenceActuelle();
        tours = ++tour;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    audio.join();
    EXPECT_GE(tour, toursVoulus);
}

} // namespace
} // namespace talve
