#pragma once
// La piste jouée au vrai paquet comme dans un export hors ligne : aussi vite qu'il la prend.
#include <vector>

#include "appris_essai.h"
#include "essai/frequence.h"
#include "hote/hote_sans_tete.h"
#include "piste.h"

namespace talve::hote::jeu {

constexpr double frequence = essai::frequenceEssai;
constexpr int bloc = 512;

// Joue des blocs de la piste ; rend la sortie mise bout à bout (canal 0), et l'entrée si demandé.
inline std::vector<float> jouer(HoteSansTete& h, PisteInegale& piste, double secondes,
                                std::vector<float>* entree = nullptr)
{
    std::vector<float> sortie;
    juce::AudioBuffer<float> tampon(2, bloc);
    const int blocs = static_cast<int>(secondes * frequence / bloc);
    for (int b = 0; b < blocs; ++b) {
        piste.remplir(tampon);
        if (entree != nullptr)
            entree->insert(entree->end(), tampon.getReadPointer(0), tampon.getReadPointer(0) + bloc);
        h.traiter(tampon);
        sortie.insert(sortie.end(), tampon.getReadPointer(0), tampon.getReadPointer(0) + bloc);
    }
    return sortie;
}

// Joue par tranches d'une demi-seconde jusqu'à la fin de l'écoute ; rend les secondes jouées.
inline double jouerJusquAApprendre(HoteSansTete& h, PisteInegale& piste)
{
    constexpr double tranche = 0.5, limite = 60.0;
    double jouees = 0;
    while (!apprisDe(h).appris && jouees < limite) {
        jouer(h, piste, tranche);
        jouees += tranche;
    }
    return jouees;
}

// Ce qu'une instance rouverte rend de la piste de graine 7 : 1,5 s pour que la courbe restaurée
// arrive et que les filtres se posent, puis la seconde qui compte.
inline std::vector<float> rendreApresReouverture(HoteSansTete& h)
{
    constexpr juce::int64 graine = 7;
    constexpr double miseEnPlace = 1.5, mesure = 1.0;
    PisteInegale piste(frequence, graine);
    jouer(h, piste, miseEnPlace);
    return jouer(h, piste, mesure);
}

} // namespace talve::hote::jeu
