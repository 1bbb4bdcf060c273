/*
 * Turns a reference into an XML element and back, with the spectrum encoded as text. Reading
 * copies just the four known attributes.
 */
#include "processeur/reference_xml.h"

#include "processeur/attributs_xml.h"
#include "processeur/texte_bandes.h"

namespace talve::etat {

const juce::Identifier nomElementReference("REFERENCE");

namespace {
constexpr int versionFormat = 1;
const juce::Identifier v("v"), nom("nom"), spectre("spectre"), secondes("secondes");
} // namespace

juce::ValueTree elementReference(const Reference& r)
{
    juce::ValueTree e(nomElementReference);
    e.setProperty(v, versionFormat, nullptr);
    e.setProperty(nom, juce::String::fromUTF8(r.nom.c_str()), nullptr);
    e.setProperty(spectre, encoderBandes(r.spectre), nullptr);
    e.setProperty(secondes, r.secondes, nullptr);
    return e;
}

Reference lireReference(const juce::XmlElement& xml)
{
    const auto e = copieReduite(xml, nomElementReference, {&v, &nom, &spectre, &secondes});
    Reference r;
    // The spectrum decides for the whole element: if it does not decode, name and duration are
    // dropped too. Levels are clamped on reading, so 55 dB comes back as 40.
    if (!decoderBandes(e[spectre].toString(), niveauAbsent, niveauEnregistreMax, r.spectre))
        return {};
    // Presence is not stored as such; it follows from a decoded spectrum.
    r.presente = true;
    r.nom = lireTexte(e, nom, caracteresNomMax);
    r.secondes = lireDouble(e, secondes, 0, 0, secondesMax);
    return r;
}

} // namespace talve::etat
