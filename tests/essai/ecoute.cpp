#include "signaux.h"

#include <algorithm>

namespace talve::essai {

namespace {
constexpr std::size_t blocEcriture = 1024;
} // namespace

Ecoute::Ecoute(double frequence)
{
    analyseur.preparerAnalyse(frequence);
    analyseur.effacerEcoute(anneau);
}

bool Ecoute::ecouter(const Signal& gauche, const Signal& droite)
{
    for (std::size_t debut = 0; debut < gauche.size() && !finie; debut += blocEcriture) {
        const auto nombre = static_cast<int>(std::min(blocEcriture, gauche.size() - debut));
        anneau.ecrire(gauche.data() + debut, droite.data() + debut, nombre);
        for (;;) {
            const FinConsommation fin = analyseur.consommer(anneau);
            if (fin == FinConsommation::epuise)
                break;
            tics.push_back({anneau.debutNonLu(), analyseur.mesurer()});
            if (fin == FinConsommation::budgetAtteint) {
                finie = true;
                break;
            }
        }
    }
    return finie;
}

} // namespace talve::essai
