#include "processeur/reference_xml.h"

#include "processeur/attributs_xml.h"
#include "processeur/texte_bandes.h"

namespace talve::etat {

const juce::Identifier nomElementReference("REFERENCE");

namespace {
constexpr int versionFormat = 1;
const juce::Identifier v("v"), nom("nom"), spectre("spectre"), secondes("secondes"), provenance("provenance");
// Écrite pour une cible ou le side-chain seulement : un projet qui vise un fichier s'écrit comme avant les
// cibles. Une provenance inconnue (d'une version suivante) se lit comme un fichier : le spectre reste visé.
constexpr const char* provenanceCible = "cible";
constexpr const char* provenanceSideChain = "side-chain";

const char* texteProvenance(Provenance p)
{
    return p == Provenance::cible ? provenanceCible : p == Provenance::sideChain ? provenanceSideChain : nullptr;
}

Provenance provenanceDe(const std::string& texte)
{
    return texte == provenanceCible       ? Provenance::cible
           : texte == provenanceSideChain ? Provenance::sideChain
                                          : Provenance::fichier;
}
} // namespace

juce::ValueTree elementReference(const Reference& r)
{
    juce::ValueTree e(nomElementReference);
    e.setProperty(v, versionFormat, nullptr);
    e.setProperty(nom, juce::String::fromUTF8(r.nom.c_str()), nullptr);
    e.setProperty(spectre, encoderBandes(r.spectre), nullptr);
    e.setProperty(secondes, r.secondes, nullptr);
    if (const char* p = texteProvenance(r.provenance))
        e.setProperty(provenance, p, nullptr);
    return e;
}

Reference lireReference(const juce::XmlElement& xml)
{
    LectureElement l(copieReduite(xml, nomElementReference, {&v, &nom, &spectre, &secondes, &provenance}));
    Reference r;
    if (!l.bandes(spectre, niveauAbsent, niveauEnregistreMax, r.spectre))
        return {};
    r.presente = true;
    r.nom = l.texte(nom, caracteresNomMax);
    r.secondes = l.nombre(secondes, 0, 0, secondesMax);
    r.provenance = provenanceDe(l.texte(provenance, caracteresNomMax));
    // Abîmée, seule la référence tombe : l'appris et les paramètres restent.
    return l.abime() ? Reference{} : r;
}

} // namespace talve::etat
