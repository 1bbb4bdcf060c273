#pragma once
// Avant d'écouter : une piste presque toute faite d'échantillons absurdes (NaN, infinis, au-delà de +60 dBFS)
// n'apprendrait rien au plug-in, qui l'écouterait sans fin. La règle est celle de son écoute : trames de sa
// taille, écartées au-delà de la même part d'absurdes, presque tout quand elles font l'essentiel du son.
#include "talve/fichier_audio.h"

namespace talve::cli {

// Sur les canaux que le plug-in écoute.
bool presqueToutAbsurde(const PisteAudio& piste, int canauxEcoutes);

} // namespace talve::cli
