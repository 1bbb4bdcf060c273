#pragma once
// Sonie pondérée K d'un spectre : la même mesure règle le décalage neutre du dessin
// et la table de compensation, pour que le niveau perçu reste celui de la piste.
#include "dessin/valeurs.h"
#include "ecoute/bandes.h"

namespace talve {

// Réponse en puissance (linéaire) des deux étages analogiques de la pondération K (BS.1770).
double ponderationK(double frequence);

// Puissances pondérées des bandes présentes sous 0,49 × fs, et leur somme.
struct SonieK {
    ValeursBandes puissances{};
    double total = 0.0;
};
SonieK sonieK(const Bandes& spectre, double frequenceEchantillonnage);

// Variation de sonie en dB quand chaque bande change de variationsDb ; 0 sans référence mesurable.
double variationSonie(const SonieK& reference, const ValeursBandes& variationsDb);

} // namespace talve
