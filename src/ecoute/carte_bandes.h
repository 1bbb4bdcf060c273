#pragma once
// Correspondance entre les cases de la FFT et les 61 bandes d'un sixième d'octave.
#include <vector>

#include "ecoute/classes_niveau.h"

namespace talve {

class CarteBandes {
public:
    // Alloue la carte pour une fréquence d'échantillonnage et une taille de trame.
    void preparer(double frequence, int tailleTrame);
    // puissances : une valeur par case, indices 0 à tailleTrame / 2 − 1.
    PuissancesBandes sommer(const std::vector<double>& puissances) const;

private:
    struct Poids {
        int caseFft;
        double poids;
    };
    std::vector<int> debutBande; // nbBandes + 1 entrées ; la dernière est le total
    std::vector<Poids> poidsBande;
};

} // namespace talve
