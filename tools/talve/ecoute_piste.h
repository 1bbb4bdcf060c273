#pragma once
// Faire écouter une piste au plug-in : elle est jouée, rejouée en boucle s'il le faut (hors ligne, une
// boucle coûte peu), jusqu'à ce que ses propres règles finissent l'écoute. Une piste d'abord muette, ou
// qui ne chante que quelques secondes, finit ainsi comme les autres ; elle n'échoue que si une passe
// entière ne donne aucun son à l'écoute.
#include "hote/hote_sans_tete.h"
#include "talve/fichier_audio.h"
#include "talve/progression.h"
#include "talve/rapport.h"

namespace talve::cli {

// Lève Echec (pasDeSon) si une passe entière n'a aucun son pour l'écoute du plug-in.
Lecture apprendre(hote::HoteSansTete& h, const PisteAudio& piste, Progression& progression);

// Les secondes de son qu'une passe de la piste donne à l'écoute, mesurées par le code même de l'écoute
// (le cœur sans JUCE, sur les deux premiers canaux comme le plug-in).
double secondesDeSonDUnePasse(const PisteAudio& piste);

} // namespace talve::cli
