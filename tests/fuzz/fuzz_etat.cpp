// Le chargeur d'état face à des octets quelconques : jamais de plantage, et ce qu'il accepte
// doit se réécrire et se relire à l'identique (un champ non borné se verrait au second passage).
#include <cstddef>
#include <cstdint>

#include "processeur/etat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace talve::etat;
    static const juce::Identifier type("TALVE");
    const auto lu = lireEtat(donnees, static_cast<int>(taille), type);
    if (!lu)
        return 0;
    const auto reecrit = ecrireEtat(lu->parametres, lu->appris);
    const auto relu = lireEtat(reecrit.getData(), static_cast<int>(reecrit.getSize()), type);
    if (!relu || ecrireEtat(relu->parametres, relu->appris) != reecrit)
        __builtin_trap();
    return 0;
}
