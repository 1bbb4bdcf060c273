#include "cibles/apprentissage.h"

#include <charconv>

#include "cibles/date.h"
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

DateApprentissage dateApprentissage(const LireVariable& variable, std::chrono::system_clock::time_point maintenant)
{
    const auto fixee = variable(variableDate);
    if (!fixee)
        return {texteDate(maintenant), {}};
    long long secondes = -1;
    const auto* fin = fixee->data() + fixee->size();
    const auto r = std::from_chars(fixee->data(), fin, secondes);
    // Des secondes entières, de 1970 à la fin de l'an 9999 (une date de quatre chiffres).
    constexpr long long secondesMax = 253402300799;
    if (fixee->empty() || r.ec != std::errc() || r.ptr != fin || secondes < 0 || secondes > secondesMax)
        return {texteDate(maintenant), std::string(variableDate) + " attend un nombre entier de secondes depuis le "
                                                                   "1er janvier 1970, pas « " + *fixee + " »"};
    return {texteDate(std::chrono::seconds(secondes)), {}};
}

DateApprentissage dateApprentissage()
{
    return dateApprentissage(variableDuProcessus, std::chrono::system_clock::now());
}

Reference referenceDeCible(const CiblePerso& cible)
{
    Reference r;
    r.presente = true;
    r.nom = cible.nom;
    r.spectre = cible.spectre;
    r.secondes = cible.secondes;
    r.provenance = Provenance::cible;
    return r;
}

} // namespace talve
