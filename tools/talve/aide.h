#pragma once
// L'aide de l'outil, tirée de la table des options : chaque option avec sa plage, son défaut et son unité,
// les familles et les cibles par leur nom.
#include <optional>
#include <string>

#include "talve/arguments.h"

namespace talve::cli {

// L'aide entière (sans commande), ou celle d'une commande.
std::string texteAide(std::optional<Commande> commande);

// Deux lignes qui suivent une erreur de ligne de commande : l'usage, et où trouver le reste.
std::string rappelUsage(std::optional<Commande> commande);

} // namespace talve::cli
