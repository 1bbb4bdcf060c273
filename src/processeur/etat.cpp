#include "processeur/etat.h"

#include "processeur/attributs_xml.h"

namespace talve::etat {

namespace {

const juce::Identifier nomElementParametre("PARAM"), attributId("id"), attributValeur("value");

// Les noms d'éléments se lisent à la casse près, comme JUCE relit ses propres états (hasTagName, qui
// tolère la casse mais s'en plaint dans une construction de débogage).
bool nomme(const juce::XmlElement& e, const juce::Identifier& nom)
{
    return e.getTagName().equalsIgnoreCase(nom.toString());
}

} // namespace

juce::MemoryBlock ecrireEtat(const juce::ValueTree& parametres, const Appris& appris, const Reference& reference)
{
    // A ValueTree is a shared handle: appending to parametres itself would alter the caller's
    // tree.
    auto arbre = parametres.createCopy();
    if (reference.presente)
        arbre.appendChild(elementReference(reference), nullptr);
    arbre.appendChild(elementAppris(appris), nullptr);
    juce::MemoryBlock bloc;
    if (const auto xml = arbre.createXml())
        ecrireEnveloppe(*xml, bloc);
    return bloc;
}

std::optional<EtatLu> lireEtat(const void* donnees, int taille, const juce::Identifier& typeEtat)
{
    const auto xml = lireEnveloppe(donnees, taille);
    if (xml == nullptr || !nomme(*xml, typeEtat))
        return std::nullopt;
    EtatLu lu;
    bool apprisVu = false, referenceVue = false;
    for (const auto* enfant : xml->getChildIterator()) {
        if (nomme(*enfant, nomElementParametre)) {
            const auto id = enfant->getStringAttribute(attributId).toStdString();
            const auto v = nombreStrict(enfant->getStringAttribute(attributValeur));
            if (v)
                lu.valeurs.emplace(id, *v);
        } else if (!apprisVu && nomme(*enfant, nomElementAppris)) {
            // Seul le premier de chaque compte.
            lu.appris = lireAppris(elementApprisDepuisXml(*enfant));
            apprisVu = true;
        } else if (!referenceVue && nomme(*enfant, nomElementReference)) {
            lu.reference = lireReference(*enfant);
            referenceVue = true;
        }
    }
    return lu;
}

juce::ValueTree arbreParametres(const juce::Identifier& typeEtat, const EtatLu& lu, const std::vector<std::string>& ids,
                                const std::function<double(const std::string&)>& valeurActuelle)
{
    juce::ValueTree arbre(typeEtat);
    // Walking ids, not the values read, drops unknown parameters and gives each expected one an
    // entry. Ranges are not checked here.
    for (const auto& id : ids) {
        juce::ValueTree p(nomElementParametre);
        p.setProperty(attributId, juce::String(id), nullptr);
        const auto lue = lu.valeurs.find(id);
        p.setProperty(attributValeur, lue != lu.valeurs.end() ? lue->second : valeurActuelle(id), nullptr);
        arbre.appendChild(p, nullptr);
    }
    return arbre;
}

} // namespace talve::etat
