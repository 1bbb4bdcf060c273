#pragma once
// La relecture prudente des attributs d'un élément enregistré : nombres par from_chars (les
// conversions de JUCE débordent sur une suite de chiffres sans fin), booléens comme JUCE les écrit,
// textes bornés, et une copie de l'élément XML qui ne garde que les attributs attendus.
#include <juce_data_structures/juce_data_structures.h>

#include <initializer_list>
#include <string>

namespace talve::etat {

// Bornes communes des enregistrements relus. Un nom de piste VST3 tient en 128 caractères, un nom de
// fichier en 255 octets : bornés à la relecture, un nom démesuré ne ferait pas un projet que le chargeur
// refuserait en le rouvrant.
constexpr double secondesMax = 1000000.0;
constexpr int caracteresNomMax = 256;

// L'attribut converti en nombre : défaut s'il manque ou n'est pas fini, sinon borné.
double lireDouble(const juce::ValueTree& element, const juce::Identifier& attribut, double defaut, double minimum,
                  double maximum);
int lireEntier(const juce::ValueTree& element, const juce::Identifier& attribut, int defaut, int minimum, int maximum);
// « true », « yes » ou un entier non nul.
bool lireBooleen(const juce::ValueTree& element, const juce::Identifier& attribut);
// Le texte, coupé à caracteresMax caractères.
std::string lireTexte(const juce::ValueTree& element, const juce::Identifier& attribut, int caracteresMax);

// L'élément en arbre, réduit aux attributs nommés, en textes : aucun autre attribut ne passe par les
// conversions de JUCE (qui décode par exemple de lui-même tout attribut « base64:… »).
juce::ValueTree copieReduite(const juce::XmlElement& xml, const juce::Identifier& type,
                             std::initializer_list<const juce::Identifier*> attributs);

} // namespace talve::etat
