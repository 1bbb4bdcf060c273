#pragma once
// Table de compensation de sonie : le gain de sortie qui garde la sonie pondérée K
// de la piste corrigée égale à celle de la piste brute, pour chaque Amount de 0 à 2 par pas de 1/32.
#include "ecoute/bandes.h"
#include "moteur/courbe.h"

namespace talve {

// Entrée k pour l'Amount k/32 ; l'entrée 0 vaut toujours 0, toute la table vaut 0 sans spectre mesurable.
TableCompensation tableCompensation(const Courbe& gains, int nombre, double frequenceEchantillonnage,
                                    const Bandes& spectre);

} // namespace talve
