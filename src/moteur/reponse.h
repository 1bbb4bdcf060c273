#pragma once
// Réponse analytique d'une cloche et du banc : la même formule sert à l'ajustement,
// aux vues de l'éditeur et aux tests, qui s'en servent d'oracle pour les vrais filtres.
#include "moteur/courbe.h"

namespace talve {

// Module en dB de la cloche (Q = 3, déformation bilinéaire) de centre fc et de gain G dB, à la fréquence f.
double reponseCloche(double fc, double gainDb, double frequenceEchantillonnage, double f);

// Somme en dB des cloches 0..nombre−1, chacune à gains[k] × facteur.
double reponseBanc(const Courbe& gains, int nombre, double frequenceEchantillonnage, double f, double facteur);

} // namespace talve
