#pragma once
// La piste jouée au vrai paquet comme dans un export hors ligne : aussi vite qu'il la prend.
#include <chrono>
#include <thread>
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

// Comment jouer jusqu'à la fin de l'écoute : tant de blocs entre deux regards sur l'appris (chaque regard
// enregistre l'état et le relit), au plus tant de secondes, une pause après chaque tranche.
struct Rythme {
    int blocsParTranche = static_cast<int>(0.5 * frequence / bloc); // une demi-seconde
    double limite = 60.0;
    std::chrono::milliseconds pause{0};
};

struct SansRetouche {
    void operator()(juce::AudioBuffer<float>&, long) const {}
};

// Joue la piste par tranches jusqu'à ce que l'instance ait appris ; retoucher(tampon, debut) peut changer
// chaque bloc avant l'instance, debut étant la position de son premier échantillon. Rend les secondes jouées.
template <class Retoucher = SansRetouche>
double jouerJusquAApprendre(HoteSansTete& h, PisteInegale& piste, const Rythme& rythme = {}, Retoucher&& retoucher = {})
{
    juce::AudioBuffer<float> tampon(2, bloc);
    const auto limite = static_cast<long>(rythme.limite * frequence);
    long joues = 0;
    while (!apprisDe(h).appris && joues < limite) {
        for (int b = 0; b < rythme.blocsParTranche; ++b, joues += bloc) {
            piste.remplir(tampon);
            retoucher(tampon, joues);
            h.traiter(tampon);
        }
        std::this_thread::sleep_for(rythme.pause);
    }
    return static_cast<double>(joues) / frequence;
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
