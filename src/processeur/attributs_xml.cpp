/*
 * Reads numbers, booleans and text from attributes that are still strings, so that damaged input
 * ends in a default or a bounded value. copieReduite builds the text-only tree that the lire
 * functions then convert.
 */
#include "processeur/attributs_xml.h"

#include <charconv>
#include <cmath>

namespace talve::etat {

namespace {
std::string texteNumerique(const juce::ValueTree& e, const juce::Identifier& a)
{
    auto t = e[a].toString().trim().toStdString();
    // from_chars refuses a leading plus; one is removed, so "+3" reads as 3.
    if (!t.empty() && t.front() == '+')
        t.erase(0, 1);
    return t;
}
} // namespace

double lireDouble(const juce::ValueTree& element, const juce::Identifier& attribut, double defaut, double minimum,
                  double maximum)
{
    if (!element.hasProperty(attribut))
        return defaut;
    const auto t = texteNumerique(element, attribut);
    double valeur = 0.0; // un texte qui n'est pas un nombre vaut 0, comme pour JUCE
    // "1e999" gives the default, not the maximum.
    if (std::from_chars(t.data(), t.data() + t.size(), valeur).ec == std::errc::result_out_of_range)
        return defaut;
    if (!std::isfinite(valeur))
        return defaut;
    return juce::jlimit(minimum, maximum, valeur);
}

int lireEntier(const juce::ValueTree& element, const juce::Identifier& attribut, int defaut, int minimum, int maximum)
{
    // Clamped first, then truncated toward zero: 2.9 gives 2.
    return static_cast<int>(lireDouble(element, attribut, defaut, minimum, maximum));
}

bool lireBooleen(const juce::ValueTree& element, const juce::Identifier& attribut)
{
    const auto texte = element[attribut].toString().trim();
    if (texte.equalsIgnoreCase("true") || texte.equalsIgnoreCase("yes"))
        return true;
    const auto t = texteNumerique(element, attribut);
    long long entier = 0;
    const auto lu = std::from_chars(t.data(), t.data() + t.size(), entier);
    // An integer too long for long long is certainly not zero, hence true. Parsing stops at the
    // first non-digit, so "0.5" is false.
    return lu.ec == std::errc::result_out_of_range || (lu.ec == std::errc() && entier != 0);
}

std::string lireTexte(const juce::ValueTree& element, const juce::Identifier& attribut, int caracteresMax)
{
    return element[attribut].toString().substring(0, caracteresMax).toStdString();
}

juce::ValueTree copieReduite(const juce::XmlElement& xml, const juce::Identifier& type,
                             std::initializer_list<const juce::Identifier*> attributs)
{
    juce::ValueTree e(type);
    // Absent attributes stay absent, so lireDouble can still apply its default.
    for (const auto* a : attributs)
        if (xml.hasAttribute(a->toString()))
            e.setProperty(*a, xml.getStringAttribute(a->toString()), nullptr);
    return e;
}

} // namespace talve::etat
