#include "processeur/attributs_xml.h"

#include <charconv>
#include <cmath>

#include "processeur/texte_bandes.h"

namespace talve::etat {

std::optional<double> nombreStrict(const juce::String& texte)
{
    auto t = texte.trim().toStdString();
    if (!t.empty() && t.front() == '+')
        t.erase(0, 1);
    double valeur = 0.0;
    const auto lu = std::from_chars(t.data(), t.data() + t.size(), valeur);
    if (lu.ec != std::errc() || lu.ptr != t.data() + t.size() || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

double LectureElement::nombre(const juce::Identifier& attribut, double defaut, double minimum, double maximum)
{
    if (!e.hasProperty(attribut))
        return defaut;
    const auto valeur = nombreStrict(e[attribut].toString());
    if (!valeur) {
        abimee = true;
        return defaut;
    }
    return juce::jlimit(minimum, maximum, *valeur);
}

int LectureElement::entier(const juce::Identifier& attribut, int defaut, int minimum, int maximum)
{
    return static_cast<int>(nombre(attribut, defaut, minimum, maximum));
}

bool LectureElement::booleen(const juce::Identifier& attribut)
{
    if (!e.hasProperty(attribut))
        return false;
    const auto t = e[attribut].toString().trim();
    if (t.equalsIgnoreCase("true") || t.equalsIgnoreCase("yes"))
        return true;
    if (t.equalsIgnoreCase("false") || t.equalsIgnoreCase("no"))
        return false;
    const auto valeur = nombreStrict(t);
    abimee |= !valeur;
    return valeur && *valeur != 0.0;
}

bool LectureElement::bandes(const juce::Identifier& attribut, float minimum, float maximum, Bandes& destination)
{
    if (!e.hasProperty(attribut))
        return false;
    const bool lues = decoderBandes(e[attribut].toString(), minimum, maximum, destination);
    abimee |= !lues;
    return lues;
}

std::string LectureElement::texte(const juce::Identifier& attribut, int caracteresMax) const
{
    return e[attribut].toString().substring(0, caracteresMax).toStdString();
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
