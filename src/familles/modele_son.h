#pragma once
// Le modèle de la reconnaissance par le son : un discriminant linéaire appris sur le corpus d'instruments
// (tools/corpus/apprendre.py en régénère les coefficients, coefficients_son.cpp). Il ne fait que des
// additions, des multiplications et des divisions dans un ordre fixé, et son exponentielle est exp2Exact :
// la même réponse au bit près sur toute machine, et la même que celle que le script a mesurée.
#include <array>

#include "familles/reconnaissance_son.h"

namespace talve {

constexpr int nbEntrees = 17;
constexpr int nbFamillesSon = 9;
using EntreesSon = std::array<double, nbEntrees>;
using ScoresSon = std::array<double, nbFamillesSon>;

// Les familles que le son sait dire, dans l'ordre des lignes du modèle ; la dernière ligne, « Instrument (pas
// sûr) », tient les instruments que seul le nom peut dire (guitares, claviers, cuivres, cordes, bois).
extern const std::array<Famille, nbFamillesSon> famillesDuSon;

// Les traits dans l'ordre des colonnes du modèle, bornés là où une valeur extrême ne dit plus rien.
EntreesSon entreesDuSon(const IndicesSon& son);

struct ModeleSon {
    EntreesSon centre{}, echelle{}; // chaque entrée devient (x − centre) × echelle
    std::array<EntreesSon, nbFamillesSon> poids{};
    ScoresSon biais{};
};

extern const ModeleSon modeleSon;

// Les scores en base 2 : deux familles à un point d'écart ont des probabilités dans un rapport de deux.
ScoresSon scoresDuSon(const ModeleSon& modele, const EntreesSon& entrees);

// Un son dont le niveau ne bouge pas (ni punch ni attaques) n'est pas une batterie, quoi qu'en dise la forme
// de son spectre : un sinus grave tenu ressemble plus à un kick qu'à une basse réelle, qui a ses harmoniques.
bool niveauImmobile(const IndicesSon& son);

// Les probabilités des familles, de somme 1 ; nulles pour les quatre familles de batterie si sansBatterie.
ScoresSon probabilitesDuSon(const ScoresSon& scores, bool sansBatterie);

} // namespace talve
