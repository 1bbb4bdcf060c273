#include "dessin/compensation.h"

#include "dessin/sonie.h"
#include "moteur/reponse.h"

namespace talve {

TableCompensation tableCompensation(const Courbe& gains, int nombre, double frequenceEchantillonnage,
                                    const Bandes& spectre)
{
    TableCompensation table{};
    const SonieK reference = sonieK(spectre, frequenceEchantillonnage);
    if (!(reference.total > 0.0))
        return table;
    for (int k = 1; k < nbCompensation; ++k) {
        const double quantite = static_cast<double>(k) / pasCompensationParUnite;
        ValeursBandes reponse{};
        for (int j = 0; j < nbBandes; ++j)
            if (reference.puissances[static_cast<size_t>(j)] > 0.0)
                reponse[static_cast<size_t>(j)] =
                    reponseBanc(gains, nombre, frequenceEchantillonnage, frequenceBande(j), quantite);
        table[static_cast<size_t>(k)] = static_cast<float>(-variationSonie(reference, reponse));
    }
    return table;
}

} // namespace talve
