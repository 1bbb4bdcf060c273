#pragma once
// Le travailleur sans son fil, avec les coutures que le moteur lui donne : chaque passage est appelé par le
// test, là où il veut, et les réglages sont des atomiques que le test change comme le fil des messages.
#include <atomic>
#include <cstdint>

#include "coeur/travailleur.h"

namespace talve::essai {

struct TravailleurSeul {
    TravailleurSeul()
    {
        travailleur.brancherParametres({&famille, &cible, &pente, &reference});
        travailleur.definirNomPiste("Audio 1");
    }

    // Comme Moteur::preparer : le début de l'écoute noté, puis la fréquence publiée.
    void preparer(double f)
    {
        travailleur.marquerPreparation();
        frequence = f;
    }

    AnneauCapture anneau;
    CourbePubliee publication;
    std::atomic<bool> ecoute{true};
    std::atomic<double> frequence{0.0};
    std::atomic<std::uint64_t> perdus{0};
    std::atomic<float> famille{0.0f}, cible{0.0f}, pente{-3.0f}, reference{0.0f};
    AnneauCapture anneauSideChain;
    std::atomic<bool> ecouteSideChain{false};
    Travailleur travailleur{anneau, publication, ecoute, frequence, perdus, anneauSideChain, ecouteSideChain};
};

} // namespace talve::essai
