#pragma once
// L'enveloppe binaire de l'état, celle qu'écrit et lit le framework : nombre magique, longueur,
// XML en UTF-8 sur une ligne, octet nul.
#include <juce_core/juce_core.h>

#include <memory>

namespace talve::etat {

// Le plus gros état que Talve écrit tient en quelques kilo-octets (trois spectres en base 64, un nom de
// piste et une note, échappés) ; au-delà de 64 Kio, ce n'est pas un état de Talve. Refusé avant toute
// lecture : le travail du chargeur reste borné, quoi que contienne le projet.
constexpr int tailleMaxEtat = 64 * 1024;

void ecrireEnveloppe(const juce::XmlElement& xml, juce::MemoryBlock& destination);
// nullptr si ce n'est pas une enveloppe, si elle dépasse tailleMaxEtat, si son texte n'est pas de
// l'UTF-8 valide ou n'a pas la forme que le plug-in écrit.
std::unique_ptr<juce::XmlElement> lireEnveloppe(const void* donnees, int taille);

} // namespace talve::etat
