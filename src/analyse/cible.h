#pragma once
// Le bruit visé et sa pente, au sens de l'analyseur (pente du spectre par hertz).

namespace talve {

using Cible = int;
enum : Cible { bruitRose = 0, bruitBlanc = 1, bruitBrun = 2, penteLibre = 3 };

constexpr double penteLibreMin = -9.0; // dB/octave
constexpr double penteLibreMax = 3.0;

// Pente visée en dB/octave ; une valeur de cible inconnue vise le bruit rose.
double penteCible(Cible cible, double pente);

} // namespace talve
