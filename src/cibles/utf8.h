#pragma once
// Le peu d'UTF-8 dont les cibles ont besoin : reconnaître un texte valide et le parcourir caractère par
// caractère, pour nettoyer un nom et en tirer un nom de fichier.
#include <cstddef>
#include <string_view>

namespace talve::utf8 {

// Longueur en octets du caractère qui commence à debut, 0 s'il n'est pas de l'UTF-8 valide (suite tronquée
// ou mal formée, forme trop longue, demi-code de substitution, au-delà de U+10FFFF).
std::size_t longueurCaractere(std::string_view texte, std::size_t debut);

bool valide(std::string_view texte);

} // namespace talve::utf8
