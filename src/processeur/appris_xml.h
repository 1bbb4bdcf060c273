#pragma once
// L'élément « APPRIS » : l'analyse apprise telle que le projet la garde, et sa relecture prudente.
#include <juce_data_structures/juce_data_structures.h>

#include "coeur/appris.h"

namespace talve::etat {

extern const juce::Identifier nomElementAppris;

juce::ValueTree elementAppris(const Appris& appris);
// L'enregistrement vide si l'élément manque, ne tient pas d'écoute finie ou si son spectre est illisible.
Appris lireAppris(const juce::ValueTree& element);
// Les seuls attributs que elementAppris écrit, en textes : aucun autre ne passe par les conversions de JUCE.
juce::ValueTree elementApprisDepuisXml(const juce::XmlElement& xml);

} // namespace talve::etat
