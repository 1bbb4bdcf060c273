#pragma once
// Une écoute pilotée de bout en bout, sur les signaux d'essai communs.
#include <cstdint>
#include <vector>

#include "ecoute/analyseur.h"
#include "essai/generateurs.h"

namespace talve::essai {

// Bruit périodique de période « periode » échantillons, de densité de puissance en 1/f^exposant (0 : blanc,
// 1 : rose), fait de sinus aux fréquences exactes des cases d'une FFT de cette taille. Leurs phases
// φ_k = π(k + k²)/4 annulent, sur deux trames décalées d'une demi-période, les termes croisés que la fenêtre
// de Hann mêle entre cases voisines : la moyenne de l'analyseur est exacte, sans incertitude statistique.
Signal bruitPeriodique(double secondes, double frequence, int periode, double exposant);

// Anneau et analyseur comme les tient le moteur : le signal passe par l'anneau par blocs, l'analyseur le vide
// et l'écoute s'arrête au budget comme le ferait le travailleur.
class Ecoute {
public:
    struct Tic {
        std::uint64_t lus; // échantillons consommés à ce tic
        Mesure mesure;
    };

    explicit Ecoute(double frequence);
    // Renvoie vrai quand le budget est atteint ; le reste du signal n'est alors pas écrit.
    bool ecouter(const Signal& gauche, const Signal& droite);
    bool ecouter(const Signal& mono) { return ecouter(mono, mono); }

    AnneauCapture anneau;
    Analyseur analyseur;
    std::vector<Tic> tics;
    bool finie = false;
};

} // namespace talve::essai
