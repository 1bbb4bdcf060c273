#pragma once
// Les valeurs que les deux vues tirent du relevé : la correction aux fréquences d'affichage et les écarts.
#include "vues/affichage.h"

namespace talve {

// Fréquence du point d'affichage i, de 20 Hz (i = 0) à 20 kHz (i = 199).
double frequenceAffichage(int i);

// Place de f sur l'axe des deux vues, de 0 à 20 Hz à 1 à 20 kHz, en log.
double placeFrequence(double f);

// La fréquence de l'ajustement, 48 kHz tant qu'elle n'est pas connue.
double frequenceAjustement(const Reglage& reglage);

// Plus haute fréquence dessinée : au-delà, le banc n'a plus de sens (près de Nyquist) ou l'oreille n'entend plus.
double frequenceMaxAffichee(double frequenceEchantillonnage);

// La correction que le banc applique à ce facteur d'Amount, lue aux centres des bandes d'analyse ;
// 0 là où aucune cloche n'agit. L'éditeur et l'outil mesurent les écarts « après » sur elle.
Bandes correctionAuxBandes(const Reglage& reglage, double facteur);

// Recalcule les valeurs des vues si la courbe publiée, l'Amount, la compensation, le fondu ou le cœur
// ont bougé depuis le dernier calcul ; rend vrai s'il a recalculé. Le relevé et courbePresente sont à jour.
bool deriverValeurs(Affichage& affichage, const ValeursMoteur& valeurs);

} // namespace talve
