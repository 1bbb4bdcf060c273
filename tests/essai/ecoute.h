#pragma once
// Une écoute pilotée de bout en bout, sur les signaux d'essai communs.
#include <cstdint>
#include <vector>

#include "analyse/analyseur.h"
#include "essai/generateurs.h"

namespace talve::essai {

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
