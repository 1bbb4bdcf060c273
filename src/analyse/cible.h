#pragma once
// Le bruit visé et sa pente, au sens de l'analyseur (pente du spectre par hertz).

namespace talve {

using Cible = int;
enum : Cible { cibleRose = 0, cibleBlanc = 1, cibleBrun = 2, ciblePenteLibre = 3 };

constexpr double penteRose = -3.0; // dB/octave
constexpr double penteLibreMin = -9.0;
constexpr double penteLibreMax = 3.0;

// Pente visée en dB/octave ; une valeur de cible inconnue vise le bruit rose.
double penteCible(Cible cible, double pente);

} // namespace talve
