#pragma once
// Les bulles d'aide des commandes, mot pour mot (UTF-8).
#include <string>

#include "moteur/courbe.h"
#include "vues/nombres.h"

namespace talve::texteBulle {

// Celle du spectre dit ce que trace le pointillé : la pente, ou la forme de la référence quand elle est visée.
inline std::string spectre(bool surReference)
{
    return std::string("Le spectre moyen de ta piste (les silences ne comptent pas), vu comme un analyseur au 1/3 d'octave : le bruit rose y est une ligne PLATE. Gris = ta piste, pointillé rose = ")
           + (surReference ? "la forme de la référence visée" : "la pente visée")
           + ", vert = après correction (au même volume). Zone claire = la zone utile de l'instrument : rien ne bouge en dehors.";
}
// Celle de la correction dit la grille des cloches et le plafond, tels que le moteur les a.
inline std::string correction()
{
    return "La correction de l'égaliseur (" + std::to_string(nbCloches) + " cloches au 1/3 d'octave, phase minimale, aucune latence). En couleur : ce qui est appliqué en ce moment (avec l'Amount) ; pointillé : à 100 %. Plafond : +"
           + nombreFrancais(correctionMax, 0) + " / −" + nombreFrancais(-correctionMin, 0)
           + " dB à 100 % (le double à 200 %). Le volume est compensé : même loudness avec ou sans (et en bypass).";
}
inline constexpr const char* instrument =
    "L'instrument. Auto = reconnu tout seul (le nom de la piste d'abord, puis le son). Choisis-le à la main s'il se trompe : la courbe est refaite tout de suite, sans réécouter. Chaque instrument a sa zone utile (jamais de grave monté sur une voix, ni d'aigu sur une basse).";
inline constexpr const char* cible =
    "Le bruit visé : rose (−3 dB/oct, comme un mix équilibré), blanc (plus brillant), brun (plus sombre), ou une pente libre.";
inline constexpr const char* cibleRemplacee =
    "La référence est visée à la place du bruit. Éteins « VISER LA RÉFÉRENCE » pour revenir au bruit choisi ici.";
inline constexpr const char* pente =
    "La pente libre (dB par octave, au sens des analyseurs : rose = −3, blanc = 0, brun = −6).";
inline constexpr const char* reecouter =
    "Réécoute la piste (20 s de son) et refait la courbe. Pendant ce temps, l'ancienne courbe reste en place ; la nouvelle arrive en fondu.";
inline constexpr const char* bypass =
    "Le son d'origine, au même volume (pour comparer).";
inline constexpr const char* chargerReference =
    "Choisis un fichier WAV ou AIFF (un mix de référence, le même instrument sur un autre titre) : je l'écoute comme ta piste, et sa forme pourra remplacer la pente visée. Le projet garde son spectre, pas le fichier. Plusieurs fichiers à la fois : je les écoute l'un après l'autre et j'en apprends une cible, gardée dans ta bibliothèque, chaque fichier pesant autant.";
inline constexpr const char* garderCible =
    "Garde le spectre que j'ai appris de cette piste comme cible de ta bibliothèque : le son d'une piste devient la visée d'une autre, dans ce projet ou un autre.";
inline constexpr const char* viserSideChain =
    "J'écoute ce que l'hôte envoie sur l'entrée side-chain de Talve (20 s de son, les silences ne comptent pas), puis je le vise comme une référence. Le son de ta piste n'en dépend pas tant qu'il n'est pas visé. Grisé tant que l'hôte n'y branche rien.";
inline constexpr const char* listeCibles =
    "Les cibles de ta bibliothèque personnelle : en choisir une la vise comme une référence chargée (même zone, mêmes protections, même volume). Le projet en garde le spectre et le nom : il se rouvre pareil sans la bibliothèque.";
inline constexpr const char* viserReference =
    "Vise la forme de la référence chargée plutôt que la pente, dans la zone de l'instrument, au même volume. Sans référence, la pente reste visée.";
inline constexpr const char* effacerReference =
    "Efface la référence chargée : son spectre sort du projet (le fichier n'est pas touché) et la pente visée revient.";
inline constexpr const char* amount =
    "La part de la correction appliquée, de 0 à 200 %. 50 % par défaut (prudent) ; 100 % (le repère) = la correction complète ; au-delà, elle est renforcée, jusqu'au double à 200 %. Le volume est compensé à chaque position.";

} // namespace talve::texteBulle
