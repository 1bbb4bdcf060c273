#pragma once
// Un échantillon absurde : non fini, ou au-delà de tout niveau réel. Il ne dit rien du son : l'écoute, comme
// la sonie que mesure l'outil, le lit comme un zéro. Quelques-uns, épars, ne coûtent qu'eux-mêmes ; une
// trame ou un bloc n'est écarté que s'ils en font plus qu'une petite part, pour qu'un défaut rare (un NaN
// par trame) n'arrête jamais l'écoute.

namespace talve {

// +60 dBFS : au-delà de tout niveau réel, même en virgule flottante, et 20 dB au-dessus de ce qu'un
// projet enregistré garde d'un spectre (bandes bornées à +40 dB).
constexpr float amplitudeAbsurde = 1000.0f;

// Vrai aussi pour NaN et les infinis.
inline bool echantillonAbsurde(float x) { return !(x <= amplitudeAbsurde && x >= -amplitudeAbsurde); }
inline float zeroSiAbsurde(float x) { return echantillonAbsurde(x) ? 0.0f : x; }

// Au-delà de cette part d'échantillons absurdes, une trame ou un bloc est écarté.
constexpr double partAbsurdeToleree = 0.01;
inline bool tropAbsurde(int absurdes, int taille) { return absurdes > partAbsurdeToleree * taille; }

// Presque tout est absurde quand les trames écartées font l'essentiel de celles qui ne sont pas du silence.
constexpr double partPresqueTout = 0.9;
inline bool presqueToutAbsurde(double tramesEcartees, double tramesDeSon)
{
    return tramesEcartees > 0.0 && tramesEcartees >= partPresqueTout * (tramesEcartees + tramesDeSon);
}

} // namespace talve
