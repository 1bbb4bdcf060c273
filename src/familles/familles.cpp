/*
 * Holds the name and the frequency zone of each instrument family, and settles which family a
 * curve is made for. Both tables are indexed by the Famille value, so their rows must keep the
 * same order as the enum. The lookups accept any integer and answer out-of-range values with a
 * fallback.
 */
#include "familles/familles.h"

namespace talve {

namespace {
const std::array<const char*, nbFamilles> noms = {
    "Auto",
    "Kick",
    "Caisse claire / clap",
    "Charley / cymbales",
    "Percussions / kit",
    "Basse / 808",
    "Voix",
    "Guitare / cordes pincées",
    "Piano / clavier / synthé",
    "Nappe / pad",
    "Cuivres",
    "Cordes",
    "Bois / flûte",
    "Mix / bus complet",
    "Instrument (pas sûr)",
};
}

std::string nomFamille(int valeur)
{
    // The unsigned cast makes one comparison cover both ends: -1 becomes a huge value and is
    // rejected just like 15.
    if (static_cast<unsigned>(valeur) >= static_cast<unsigned>(nbFamilles))
        return "?";
    return noms[static_cast<size_t>(valeur)];
}

const std::array<ZoneFamille, nbFamilles> zonesFamilles = {{
    //  bas    haut    pleinBas pleinHaut detail tendance protège
    {60, 12000, 100, 6000, 1.0, 0.30, false},    // Auto
    {30, 9000, 40, 5000, 0.6, 0.20, true},       // Kick
    {90, 14000, 150, 9000, 1.0, 0.35, false},    // Caisse claire / clap
    {250, 18000, 2500, 14000, 1.0, 0.35, false}, // Charley / cymbales
    {40, 16000, 80, 10000, 1.0, 0.30, false},    // Percussions / kit
    {28, 6000, 35, 1500, 0.6, 0.25, true},       // Basse / 808
    {90, 14000, 160, 4500, 1.0, 0.40, false},    // Voix
    {70, 12000, 110, 6000, 1.0, 0.40, false},    // Guitare / cordes pincées
    {40, 14000, 100, 8000, 1.0, 0.40, false},    // Piano / clavier / synthé
    {50, 15000, 100, 9000, 1.0, 0.40, false},    // Nappe / pad
    {60, 12000, 110, 7000, 1.0, 0.40, false},    // Cuivres
    {50, 14000, 100, 8000, 1.0, 0.40, false},    // Cordes
    {50, 14000, 150, 8000, 1.0, 0.40, false},    // Bois / flûte
    {30, 16000, 40, 12000, 0.8, 0.25, false},    // Mix / bus complet
    {60, 12000, 110, 6000, 1.0, 0.30, false},    // Instrument (pas sûr)
}};

const ZoneFamille& zoneFamille(int valeur)
{
    const auto index = static_cast<unsigned>(valeur);
    // Out of range, such as -1 or 15, reads row 14, so the returned reference stays valid.
    return zonesFamilles[index < static_cast<unsigned>(nbFamilles) ? index : static_cast<unsigned>(familleIncertaine)];
}

FamilleChoisie familleUtilisee(int parametreFamille, int reconnue, double confiance)
{
    // With voix (6) chosen by hand and basse (5) recognised at 0.65, the result is voix at 1.0; on
    // Auto it is basse at 0.65.
    if (parametreFamille != familleAuto)
        return {parametreFamille, 1.0};
    return {reconnue, confiance};
}

} // namespace talve
