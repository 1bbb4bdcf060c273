#include "cibles/apprentissage.h"

#include "dessin/lissage.h"
#include "dessin/valeurs.h"
#include "dessin/zone.h"

namespace talve {

Apprentissage apprendreCible(const std::string& nom, Famille famille, const std::vector<EcouteCible>& ecoutes,
                             const std::string& date)
{
    if (ecoutes.empty())
        return {std::nullopt, "aucune écoute"};
    if (famille < 0 || famille >= nbFamilles)
        return {std::nullopt, "famille hors de 0 à " + std::to_string(nbFamilles - 1)};
    CiblePerso c;
    c.nom = nomDeCible(nom).value_or(std::string());
    c.famille = famille;
    c.date = date;
    ValeursBandes somme{};
    std::array<bool, nbBandes> partout;
    partout.fill(true);
    for (const auto& e : ecoutes) {
        const Bandes lisse = lisser3(e.spectre);
        const ZoneSpectre zone = trouverZone(lisse, zoneFamille(famille), e.frequence);
        if (!zone.trouvee)
            return {std::nullopt, e.origine + " n'a pas de son dans la zone de " + nomFamille(famille)};
        const double niveau = niveauMoyenPondere(lisse, zone);
        for (size_t j = 0; j < somme.size(); ++j) {
            partout[j] = partout[j] && e.spectre[j] > seuilAbsent;
            somme[j] += e.spectre[j] - niveau;
        }
        c.origines.push_back(e.origine);
        c.secondes += e.secondes;
    }
    for (size_t j = 0; j < somme.size(); ++j)
        c.spectre[j] = partout[j] ? static_cast<float>(somme[j] / static_cast<double>(ecoutes.size())) : niveauAbsent;
    if (const auto defaut = defautCible(c); !defaut.empty())
        return {std::nullopt, defaut};
    return {std::move(c), {}};
}

} // namespace talve
