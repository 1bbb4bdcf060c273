#pragma once
// Textes montrés à l'utilisateur : littéraux UTF-8 et nombres à virgule décimale.
#include <juce_core/juce_core.h>

namespace talve {

// Les littéraux du code sont en UTF-8, jamais en Latin-1.
juce::String utf8(const char* texte);

// x avec d décimales en virgule fixe, virgule décimale, jamais de « -0,0 ».
juce::String texteNombre(double x, int decimales);

// Étiquette d'une ligne de niveau : « +6 », « 0 », « −9 » avec le vrai signe moins.
juce::String texteNiveau(float niveauDb);

// La seconde ligne du pied : le nom et la version, puis le format par lequel l'hôte a chargé le plug-in
// (rien hors d'un hôte).
juce::String texteVersion(const juce::String& version, const juce::String& format);

} // namespace talve
