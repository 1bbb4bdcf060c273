#include "coeur/suivi_reference.h"

#include <algorithm>

namespace talve {

namespace {
// Le fichier avance de ce temps à chaque passage : le travailleur garde la main pour l'écoute de la piste.
constexpr double secondesParPassage = 2.0;
} // namespace

void SuiviReference::demander(SourceReference source)
{
    const std::lock_guard<std::mutex> garde(verrou);
    aEcouter = std::move(source);
    demandeEnAttente = true;
}

void SuiviReference::effacer() { restaurer(Reference{}); }

void SuiviReference::restaurer(const Reference& r)
{
    const std::lock_guard<std::mutex> garde(verrou);
    aEcouter.reset();
    aPrendre = r;
    enregistrable = r;
    demandeEnAttente = true;
}

std::uint64_t SuiviReference::annoncerProjet(const Reference& r)
{
    const std::lock_guard<std::mutex> garde(verrou);
    aEcouter.reset();
    aPrendre.reset();
    enregistrable = r;
    return ++annonces;
}

void SuiviReference::prendreProjet(const Reference& r, std::uint64_t annonce)
{
    enCours = false;
    derniereErreur.clear();
    {
        const std::lock_guard<std::mutex> garde(verrou);
        annoncePrise = std::max(annoncePrise, annonce);
    }
    changer(r);
}

Reference SuiviReference::aEnregistrer() const
{
    const std::lock_guard<std::mutex> garde(verrou);
    return enregistrable;
}

bool SuiviReference::suivre()
{
    std::optional<SourceReference> source;
    std::optional<Reference> prise;
    {
        const std::lock_guard<std::mutex> garde(verrou);
        source.swap(aEcouter);
        prise.swap(aPrendre);
        demandeEnAttente = false;
    }
    bool travail = false;
    if (prise) {
        enCours = false;
        derniereErreur.clear();
        changer(*prise);
        travail = true;
    }
    if (source) {
        derniereErreur.clear();
        ecoute.commencer(std::move(*source));
        enCours = true;
    }
    if (!enCours)
        return travail;
    switch (ecoute.avancer(secondesParPassage)) {
    case EcouteReference::Etat::finie:
        enCours = false;
        changer(ecoute.resultat());
        break;
    case EcouteReference::Etat::pasAssezDeSon:
        enCours = false;
        derniereErreur = "pas assez de son : les silences et les passages très faibles ne comptent pas";
        break;
    case EcouteReference::Etat::enCours:
        break;
    }
    return true;
}

void SuiviReference::changer(const Reference& nouvelle)
{
    reference = nouvelle;
    ++numero;
    const std::lock_guard<std::mutex> garde(verrou);
    // Une demande arrivée pendant l'écoute, ou la référence d'un projet pas encore prise, l'emporte déjà :
    // elle ne doit pas être écrasée ici.
    if (enregistrableLibre())
        enregistrable = nouvelle;
}

} // namespace talve
