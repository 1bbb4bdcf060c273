#pragma once
// La fréquence d'échantillonnage des essais, quand un test n'a pas de raison d'en choisir une autre.

namespace talve::essai {

constexpr double frequenceEssai = 48000.0;

} // namespace talve::essai
