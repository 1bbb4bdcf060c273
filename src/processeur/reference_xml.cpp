#include "processeur/reference_xml.h"

#include "processeur/attributs_xml.h"
#include "processeur/texte_bandes.h"

namespace talve::etat {

const juce::Identifier nomElementReference("REFERENCE");

namespace {
constexpr int versionFormat = 1;
const juce::Identifier v("v"), nom("nom"), spectre("spectre"), secondes("secondes"), provenance("provenance");
// Écrite pour une cible seulement : un projet qui vise un fichier s'écrit comme avant les cibles.
constexpr const char* provenanceCible = "cible";
} // namespace

juce::ValueTree elementReference(const Reference& r)
{
    juce::ValueTree e(nomElementReference);
    e.setProperty(v, versionFormat, nullptr);
    e.setProperty(nom, juce::String::fromUTF8(r.nom.c_str()), nullptr);
    e.setProperty(spectre, encoderBandes(r.spectre), nullptr);
    e.setProperty(secondes, r.secondes, nullptr);
    if (r.provenance == Provenance::cible)
        e.setProperty(provenance, provenanceCible, nullptr);
    return e;
}

Reference lireReference(const juce::XmlElement& xml)
{
    const auto e = copieReduite(xml, nomElementReference, {&v, &nom, &spectre, &secondes, &provenance});
    Reference r;
    if (!decoderBandes(e[spectre].toString(), niveauAbsent, niveauEnregistreMax, r.spectre))
        return {};
    r.presente = true;
    r.nom = lireTexte(e, nom, caracteresNomMax);
    r.secondes = lireDouble(e, secondes, 0, 0, secondesMax);
    r.provenance = e[provenance].toString() == provenanceCible ? Provenance::cible : Provenance::fichier;
    return r;
}

} // namespace talve::etat
