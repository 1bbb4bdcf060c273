#pragma once
// L'élément « REFERENCE » : le spectre et le nom de la référence que le projet garde (jamais le fichier),
// écrit seulement quand il y a une référence ; une cible de la bibliothèque personnelle y est gardée de même,
// avec provenance="cible", pour que le projet se rouvre sans la bibliothèque.
#include <juce_data_structures/juce_data_structures.h>

#include "coeur/reference.h"

namespace talve::etat {

extern const juce::Identifier nomElementReference;

juce::ValueTree elementReference(const Reference& reference);
// Une référence absente (presente faux) si son spectre est illisible : un élément abîmé ne fait
// tomber que la référence.
Reference lireReference(const juce::XmlElement& xml);

} // namespace talve::etat
