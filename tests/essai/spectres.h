#pragma once
// Petits générateurs déterministes de spectres sur la grille d'analyse, pour les tests du dessin et de l'ajustement.
#include <cmath>
#include <cstdint>

#include "dessin/sonie.h"
#include "ecoute/bandes.h"

namespace talve::essai {

// Droite en dB : niveau à 1 kHz, montée par octave sur la grille des bandes (0 = bruit rose).
inline Bandes spectreDroit(double niveau1k, double monteeParOctave)
{
    Bandes s;
    for (int j = 0; j < nbBandes; ++j)
        s[static_cast<size_t>(j)] = static_cast<float>(niveau1k + monteeParOctave * std::log2(frequenceBande(j) / 1000.0));
    return s;
}

// Bosse (hauteur > 0) ou creux (hauteur < 0) gaussien en log-fréquence.
inline Bandes avecBosse(Bandes s, double centreHz, double hauteurDb, double largeurOctaves)
{
    for (int j = 0; j < nbBandes; ++j) {
        const double d = std::log2(frequenceBande(j) / centreHz) / largeurOctaves;
        s[static_cast<size_t>(j)] += static_cast<float>(hauteurDb * std::exp(-0.5 * d * d));
    }
    return s;
}

// Ondulation sinusoïdale de période donnée en bandes.
inline Bandes avecOndulation(Bandes s, double amplitudeDb, double periodeBandes, double phase = 0.0)
{
    constexpr double deuxPi = 6.283185307179586;
    for (int j = 0; j < nbBandes; ++j)
        s[static_cast<size_t>(j)] += static_cast<float>(amplitudeDb * std::sin(deuxPi * j / periodeBandes + phase));
    return s;
}

// Aléa uniforme ±amplitude, graine fixe (xorshift : le même sur toutes les bibliothèques standard).
inline Bandes avecAlea(Bandes s, double amplitudeDb, std::uint32_t graine)
{
    std::uint32_t etat = graine ? graine : 1u;
    for (auto& v : s) {
        etat ^= etat << 13;
        etat ^= etat >> 17;
        etat ^= etat << 5;
        v += static_cast<float>(amplitudeDb * (2.0 * (etat / 4294967296.0) - 1.0));
    }
    return s;
}

// Absent (−200 dB) hors de [basHz, hautHz].
inline Bandes limite(Bandes s, double basHz, double hautHz)
{
    for (int j = 0; j < nbBandes; ++j)
        if (frequenceBande(j) < basHz || frequenceBande(j) > hautHz)
            s[static_cast<size_t>(j)] = niveauAbsent;
    return s;
}

inline Bandes absent() { return bandesUniformes(niveauAbsent); }

// Sonie pondérée K (dB, à une constante près) du spectre changé de delta(j) dB par bande :
// ce que mesure un auditeur, recalculé ici sans passer par le code qui la garde.
template <class Delta>
double sonieDb(const Bandes& spectre, double fs, Delta delta)
{
    double somme = 0.0;
    for (int j = 0; j < nbBandes; ++j) {
        const auto i = static_cast<size_t>(j);
        if (spectre[i] > seuilAbsent && frequenceBande(j) < partNyquistAnalyse * fs)
            somme += ponderationK(frequenceBande(j)) * std::pow(10.0, (spectre[i] + delta(j)) / 10.0);
    }
    return 10.0 * std::log10(somme);
}

} // namespace talve::essai
