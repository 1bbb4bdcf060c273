#pragma once
// Le budget d'écoute : l'écoute finit à budgetEcouteSecondes de son, ou plus tôt pour une piste où le son
// est rare, à budgetTardif secondes de son une fois delaiBudgetTardif secondes passées depuis le premier
// son. L'analyseur l'applique ; la fenêtre et l'outil le disent.

namespace talve {

constexpr double budgetEcouteSecondes = 20.0;
constexpr double budgetTardif = 8.0;
constexpr double delaiBudgetTardif = 60.0;

} // namespace talve
