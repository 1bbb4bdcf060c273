#pragma once
// Les familles d'instruments, leurs noms et la zone utile de chacune.
#include <array>
#include <string>

namespace talve {

// Index 0..13 : les choix du paramètre « famille » ; 14 n'existe que comme résultat de reconnaissance.
using Famille = int;
constexpr Famille familleAuto = 0;
constexpr Famille familleIncertaine = 14;
constexpr int nbFamillesParametre = 14;
constexpr int nbFamilles = 15;

enum : Famille {
    kick = 1, caisseClaire, charley, percussions, basse, voix, guitare,
    piano, nappe, cuivres, cordes, bois, mix
};

// Nom affiché de la famille ; "?" hors de 0..14.
std::string nomFamille(int valeur);

struct ZoneFamille {
    double bas;       // Hz : début de la recherche de la zone
    double haut;      // Hz : fin de la recherche (bornée à 0,42 × fs par le dessin)
    double pleinBas;  // Hz : les accentuations sont pleines à partir d'ici
    double pleinHaut; // Hz : et jusqu'ici
    double detail;    // poids de l'écart détaillé
    double tendance;  // poids de la tendance lissée de l'écart
    bool protegeFondamentale;
};

extern const std::array<ZoneFamille, nbFamilles> zonesFamilles;

// Ligne de zonesFamilles pour une valeur quelconque : hors de 0..14, la ligne « Instrument (pas sûr) ».
const ZoneFamille& zoneFamille(int valeur);

// Famille et confiance sur lesquelles une courbe est faite : le choix manuel l'emporte avec une confiance 1.
struct FamilleChoisie {
    Famille famille;
    double confiance;
};
FamilleChoisie familleUtilisee(int parametreFamille, int reconnue, double confiance);

} // namespace talve
