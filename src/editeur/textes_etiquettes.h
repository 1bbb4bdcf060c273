#pragma once
// Les noms des commandes et des cartes : écrits en capitales dans la fenêtre, dits par les lecteurs
// d'écran avec les mêmes mots (UTF-8).

namespace talve::etiquette {

struct Mots {
    const char* ecrits; // dans la fenêtre
    const char* dits;   // par les lecteurs d'écran
};

inline constexpr Mots instrument{"INSTRUMENT", "Instrument"};
inline constexpr Mots cible{"BRUIT VISÉ", "Bruit visé"};
inline constexpr Mots pente{"PENTE LIBRE", "Pente libre"};
inline constexpr Mots reecouter{"RÉÉCOUTER", "Réécouter"};
inline constexpr Mots bypass{"BYPASS", "Bypass"};
inline constexpr Mots chargerReference{"Charger une référence…", "Charger une référence"};
inline constexpr Mots viserReference{"VISER LA RÉFÉRENCE", "Viser la référence"};
inline constexpr Mots effacerReference{"EFFACER LA RÉFÉRENCE", "Effacer la référence"};
inline constexpr Mots garderCible{"Garder comme cible…", "Garder comme cible"};
inline constexpr Mots viserSideChain{"Viser le side-chain", "Viser le side-chain"};
// La liste des cibles montre la cible visée ou ce qu'elle tient : son nom passe par la description.
inline constexpr const char* listeCibles = "Cibles de la bibliothèque";
inline constexpr Mots amount{"AMOUNT", "Amount"};
inline constexpr Mots correction{"CORRECTION", "Correction"};
// La carte du spectre n'a pas de titre écrit : sa bulle commence par ces mots.
inline constexpr const char* spectre = "Spectre moyen de ta piste";

} // namespace talve::etiquette
