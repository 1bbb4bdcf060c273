#pragma once
// Tous les traits que la reconnaissance par le son lit, tirés de l'écoute à sa fin : les sept
// caractéristiques enregistrées et ce que seul le modèle emploie (forme du spectre à long terme, grain,
// mouvement du niveau).
#include "ecoute/analyseur.h"
#include "ecoute/caracteristiques.h"

namespace talve {

IndicesSon traitsDuSon(const Analyseur& analyseur, double seuil, const Caracteristiques& c, const Bandes& spectre);

} // namespace talve
