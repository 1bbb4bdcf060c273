#pragma once
// Le bruit visé et sa pente, au sens de l'analyseur (pente du spectre par hertz) : les quatre choix
// du paramètre « cible » et la plage de la pente libre, que le processeur, l'état relu, le travailleur,
// l'éditeur et l'outil partagent.

namespace talve {

using Cible = int;
enum : Cible { cibleRose = 0, cibleBlanc = 1, cibleBrun = 2, ciblePenteLibre = 3 };
constexpr int nbCibles = 4;

constexpr double penteRose = -3.0; // dB/octave
constexpr double penteLibreMin = -9.0;
constexpr double penteLibreMax = 3.0;
// Le pas du paramètre « pente » : une pente libre se règle par demi-décibel par octave.
constexpr float pentePas = 0.5f;
// La pente libre part de celle du bruit rose.
constexpr float penteParDefaut = static_cast<float>(penteRose);
// Un changement de pente libre plus petit ne refait pas la courbe.
constexpr float toleranceChangementPente = 0.001f;

// Pente visée en dB/octave ; une valeur de cible inconnue vise le bruit rose.
double penteCible(Cible cible, double pente);

} // namespace talve
