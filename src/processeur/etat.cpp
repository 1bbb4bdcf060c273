#include "processeur/etat.h"

#include "processeur/attributs_xml.h"

namespace talve::etat {

namespace {

const juce::Identifier nomElementParametre("PARAM"), attributId("id"), attributValeur("value");

} // namespace

juce::MemoryBlock ecrireEtat(const juce::ValueTree& parametres, const Appris& appris, const Reference& reference)
{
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
    if (xml == nullptr || !xml->hasTagName(typeEtat.toString()))
        return std::nullopt;
    EtatLu lu;
    bool apprisVu = false, referenceVue = false;
    for (const auto* enfant : xml->getChildIterator()) {
        if (enfant->hasTagName(nomElementParametre.toString())) {
            const auto id = enfant->getStringAttribute(attributId).toStdString();
            const auto v = nombreStrict(enfant->getStringAttribute(attributValeur));
            if (v)
                lu.valeurs.emplace(id, *v);
        } else if (!apprisVu && enfant->hasTagName(nomElementAppris.toString())) {
            // Seul le premier de chaque compte.
            lu.appris = lireAppris(elementApprisDepuisXml(*enfant));
            apprisVu = true;
        } else if (!referenceVue && enfant->hasTagName(nomElementReference.toString())) {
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
