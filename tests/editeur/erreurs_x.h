#pragma once
namespace talve::test {
// JUCE n'installe son gestionnaire d'erreurs X que pour les applications ; sans lui, Xlib quitte le
// processus sur des erreurs bénignes quand aucun gestionnaire de fenêtres ne tourne.
void ignorerErreursX();
}
