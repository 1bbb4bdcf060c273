#include "cibles/garder.h"

namespace talve {

namespace {
// Une piste que l'hôte n'a pas nommée.
constexpr const char* origineSansNom = "piste sans nom";

// « de « Lead Vox » » pour une seule origine (la piste, ou un fichier), « de 3 fichiers » sinon.
std::string origines(const CiblePerso& c)
{
    if (c.origines.size() == 1)
        return "« " + c.origines.front() + " »";
    return std::to_string(c.origines.size()) + " fichiers";
}
} // namespace

std::string CibleGardee::message() const
{
    if (!appris.cible)
        return {};
    const auto& c = *appris.cible;
    const std::string debut = "Cible « " + c.nom + " » apprise de " + origines(c);
    if (!ecriture.erreur.empty())
        return debut + ", mais pas enregistrée dans la bibliothèque : " + ecriture.erreur;
    return debut + " et enregistrée dans la bibliothèque (" + texteChemin(ecriture.fichier.filename()) + ")";
}

CibleGardee apprendreEtGarder(const std::filesystem::path& dossier, const std::string& nom, Famille famille,
                              const std::vector<EcouteCible>& ecoutes, const std::string& date)
{
    CibleGardee g;
    g.appris = apprendreCible(nom, famille, ecoutes, date);
    if (g.appris.cible)
        g.ecriture = ecrireCible(dossier, *g.appris.cible);
    return g;
}

EcouteCible ecouteDeLaPiste(const Appris& appris, double frequence)
{
    return {appris.nom.empty() ? origineSansNom : appris.nom, appris.spectre, frequence, appris.secondes};
}

} // namespace talve
