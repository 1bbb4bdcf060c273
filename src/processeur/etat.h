#pragma once
// L'état enregistré avec le projet : l'enveloppe binaire autour du XML, les paramètres et
// l'élément « APPRIS » qui n'existe que dans la forme enregistrée. Ne dépend que de juce_core
// et juce_data_structures, pour que le chargeur se construise et se fuzze seul.
#include <juce_data_structures/juce_data_structures.h>

#include <memory>
#include <optional>

#include "analyse/appris.h"

namespace talve::etat {

// Bandes en 244 octets de flottants petit-boutistes, dans le base 64 de MemoryBlock.
juce::String encoderBandes(const Bandes& bandes);
// Échoue (destination intacte) sauf texte non vide, exactement 244 octets et 61 valeurs finies ; puis borne.
bool decoderBandes(const juce::String& texte, float minimum, float maximum, Bandes& destination);
// L'attribut converti en nombre : défaut s'il manque ou n'est pas fini, sinon borné.
double lireDouble(const juce::ValueTree& element, const juce::Identifier& attribut, double defaut, double minimum,
                  double maximum);

juce::ValueTree elementAppris(const Appris& appris);
// L'enregistrement vide si l'élément manque, ne tient pas d'écoute finie ou si son spectre est illisible.
Appris lireAppris(const juce::ValueTree& element);

// Enveloppe : nombre magique, longueur, XML en UTF-8 sur une ligne, octet nul.
void ecrireEnveloppe(const juce::XmlElement& xml, juce::MemoryBlock& destination);
std::unique_ptr<juce::XmlElement> lireEnveloppe(const void* donnees, int taille);

juce::MemoryBlock ecrireEtat(const juce::ValueTree& parametres, const Appris& appris);

struct EtatLu {
    juce::ValueTree parametres; // sans l'élément APPRIS
    Appris appris;
};
// Rien (l'état courant reste tel quel) si ce n'est pas une enveloppe de Talve lisible.
std::optional<EtatLu> lireEtat(const void* donnees, int taille, const juce::Identifier& typeEtat);

} // namespace talve::etat
