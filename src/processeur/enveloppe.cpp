#include "processeur/enveloppe.h"

#include <cstring>

#include "processeur/structure_xml.h"

namespace talve::etat {

namespace {

constexpr juce::uint32 nombreMagique = 0x21324356; // « VC2! » en petit-boutiste
constexpr int tailleEntete = 8;

} // namespace

void ecrireEnveloppe(const juce::XmlElement& xml, juce::MemoryBlock& destination)
{
    {
        juce::MemoryOutputStream sortie(destination, false);
        sortie.writeInt(static_cast<int>(nombreMagique));
        sortie.writeInt(0);
        xml.writeTo(sortie, juce::XmlElement::TextFormat().singleLine());
        sortie.writeByte(0);
    }
    // La longueur ne se connaît qu'une fois le texte écrit : les octets de XML, sans l'en-tête ni l'octet nul.
    const auto longueur = juce::ByteOrder::swapIfBigEndian(static_cast<juce::uint32>(destination.getSize() - tailleEntete - 1));
    std::memcpy(juce::addBytesToPointer(destination.getData(), 4), &longueur, sizeof longueur);
}

std::unique_ptr<juce::XmlElement> lireEnveloppe(const void* donnees, int taille)
{
    if (donnees == nullptr || taille <= tailleEntete || taille > tailleMaxEtat
        || juce::ByteOrder::littleEndianInt(donnees) != nombreMagique)
        return nullptr;
    const auto longueur = static_cast<int>(juce::ByteOrder::littleEndianInt(juce::addBytesToPointer(donnees, 4)));
    if (longueur <= 0)
        return nullptr;
    const auto* texte = static_cast<const char*>(donnees) + tailleEntete;
    const int octets = juce::jmin(taille - tailleEntete, longueur);
    // L'analyseur XML de JUCE lit au-delà de la fin d'un UTF-8 tronqué ou invalide : un projet
    // abîmé ferait planter l'hôte. Un texte qui n'est pas de l'UTF-8 valide n'est pas un état.
    if (!juce::CharPointer_UTF8::isValidString(texte, octets) || !structureSaine(texte, octets))
        return nullptr;
    return juce::parseXML(juce::String::fromUTF8(texte, octets));
}

} // namespace talve::etat
