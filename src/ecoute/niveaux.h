#pragma once
// Conventions de niveau : une puissance est une moyenne des carrés (un sinus plein pot vaut 0,5),
// un niveau est 10·log10 de cette puissance.
#include <cmath>

#include "ecoute/bandes.h"

namespace talve {

// En dessous, la puissance est tenue pour nulle.
constexpr double puissanceNegligeable = 1e-20;

inline double niveauDb(double puissance)
{
    return puissance > puissanceNegligeable ? 10.0 * std::log10(puissance) : niveauAbsent;
}

// Case d'une grille de pas 1 : la partie entière, ramenée dans 0 .. nbCases − 1.
inline int caseBornee(double valeur, int nbCases)
{
    const double c = std::floor(valeur);
    return c < 0.0 ? 0 : (c >= nbCases - 1 ? nbCases - 1 : static_cast<int>(c));
}

} // namespace talve
