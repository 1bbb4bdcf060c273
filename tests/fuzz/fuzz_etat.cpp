// Le chargeur d'état face à des octets quelconques : jamais de plantage, et ce qu'il accepte
// doit se réécrire et se relire à l'identique (un champ non borné se verrait au second passage).
// Lancé sous -timeout et -rss_limit_mb : une entrée qui fait traîner ou gonfler le chargeur est
// une faute au même titre qu'un plantage.
#include <cstddef>
#include <cstdint>

#include "processeur/etat.h"
#include "processeur/identifiants.h"

namespace {

using namespace talve::idParametre;
const juce::Identifier type(talve::typeEtat);
const std::vector<std::string> ids = {amount, bypass, cible, famille, pente, reference};

// Ce que le plug-in enregistrerait après ce chargement, dans une instance aux valeurs par défaut.
juce::MemoryBlock reecrire(const talve::etat::EtatLu& lu)
{
    using namespace talve::etat;
    return ecrireEtat(arbreParametres(type, lu, ids, [](const std::string&) { return 0.0; }), lu.appris, lu.reference);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace talve::etat;
    const auto lu = lireEtat(donnees, static_cast<int>(taille), type);
    if (!lu)
        return 0;
    const auto reecrit = reecrire(*lu);
    const auto relu = lireEtat(reecrit.getData(), static_cast<int>(reecrit.getSize()), type);
    if (!relu || reecrire(*relu) != reecrit)
        __builtin_trap();
    return 0;
}
