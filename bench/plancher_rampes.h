#pragma once
// Le plancher des rampes en registres de 8 doubles : la vague stéréo (8 registres de 4 cloches × 2
// canaux) et les coefficients de chaque pas, seuls ou mêlés dans la même boucle. Un modèle fait des
// primitives de la vraie vague (moteur/avx512.h) et de la cellule et des contre-réactions de
// cloche.h ; les bords, les masques et le choix entre deux blocs de la vraie table n'y sont pas, ce
// qui le rend optimiste.

namespace talve::plancher {

enum class Travail {
    vague,                    // la vague seule, qui lit ses coefficients dans une table de 32 lignes
    coefficients,             // la table seule : pour 32 voies, k et m1 du pas, puis a1 = 1 / (1 + g(g + k))
    vagueEtCoefficients,      // les deux dans le même pas, chaque pas récrivant la ligne qu'il a lue
    vagueEtInterpoles,        // de même, a1 interpolé du début à la fin du bloc, sans division
    conception,               // une cloche conçue pour un gain neuf à chacun des 29 premiers pas d'un bloc
    coefficientsEtConception, // la table et cette conception dans le même pas
};

constexpr int pasParTour = 1024;

// Compilé ici ; le processeur reste à interroger.
bool compile();

// Fait avancer pasParTour pas ; la somme rendue garde le compilateur de rien retirer.
double avancer(Travail travail);

} // namespace talve::plancher
