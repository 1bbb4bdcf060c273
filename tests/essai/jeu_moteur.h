#pragma once
// Jouer au Moteur, comme le fil audio d'un hôte pressé : plus vite que le temps réel, mais jamais de plus
// d'un quart d'anneau d'avance sur le travailleur, pour que rien ne se perde et que l'écoute entende tout.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

#include "coeur/moteur.h"
#include "essai/generateurs.h"

namespace talve::essai {

constexpr std::uint64_t avanceMax = AnneauCapture::taille / 4;

enum class Jusqua { finDuSignal, apprentissage };

// Passe gauche et droite au Moteur, traités en place par blocs (le dernier peut être plus court), jusqu'à la
// fin du signal ou jusqu'à ce que le relevé tienne un appris. En temps réel, attend le travailleur tant que
// l'anneau tient avanceMax échantillons non lus (au plus 20 s par bloc). apresBloc() suit chaque bloc. Rend
// la position atteinte.
template <class ApresBloc>
std::size_t jouerAuRythme(Moteur& moteur, Signal& gauche, Signal& droite, int bloc, double quantite, Rendu rendu,
                          Jusqua jusqua, ApresBloc&& apresBloc)
{
    using namespace std::chrono_literals;
    const auto enAvance = [&] {
        const auto& a = moteur.anneau();
        return moteur.ecoute.load() && a.finDisponible() - a.debutNonLu() >= avanceMax;
    };
    std::size_t debut = 0;
    while (debut < gauche.size()) {
        if (jusqua == Jusqua::apprentissage && moteur.lireReleve().copieAppris.appris)
            break;
        const int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(bloc), gauche.size() - debut));
        float* canaux[] = {gauche.data() + debut, droite.data() + debut};
        moteur.traiter(canaux, 2, n, quantite, false, rendu);
        debut += static_cast<std::size_t>(n);
        const auto echeance = std::chrono::steady_clock::now() + 20s;
        while (rendu == Rendu::tempsReel && enAvance() && std::chrono::steady_clock::now() < echeance)
            std::this_thread::sleep_for(1ms);
        EXPECT_FALSE(rendu == Rendu::tempsReel && enAvance()) << "le travailleur ne suit plus";
        apresBloc();
    }
    return debut;
}

inline std::size_t jouerAuRythme(Moteur& moteur, Signal& gauche, Signal& droite, int bloc, double quantite, Rendu rendu,
                                 Jusqua jusqua)
{
    return jouerAuRythme(moteur, gauche, droite, bloc, quantite, rendu, jusqua, [] {});
}

} // namespace talve::essai
