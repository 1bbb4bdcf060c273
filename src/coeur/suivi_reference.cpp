#include "coeur/suivi_reference.h"

#include <algorithm>

namespace talve {

namespace {
// Le fichier avance de ce temps à chaque passage : le travailleur garde la main pour l'écoute de la piste.
constexpr double secondesParPassage = 2.0;
constexpr const char* pasAssezDeSon = "pas assez de son : les silences et les passages très faibles ne comptent pas";
} // namespace

SuiviReference::SuiviReference(AnneauCapture& anneau, std::atomic<bool>& ecouteSc)
    : anneauSideChain(anneau), ecouteSideChain(ecouteSc)
{
}

void SuiviReference::demander(SourceReference source)
{
    const std::lock_guard<std::mutex> garde(verrou);
    aEcouter = Demande{{std::move(source)}, {}, false};
    demandeEnAttente = true;
}

void SuiviReference::apprendre(std::vector<SourceReference> fichiers, Conclure c)
{
    const std::lock_guard<std::mutex> garde(verrou);
    aEcouter = Demande{std::move(fichiers), std::move(c), false};
    demandeEnAttente = true;
}

void SuiviReference::demanderSideChain()
{
    const std::lock_guard<std::mutex> garde(verrou);
    aEcouter = Demande{{}, {}, true};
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

bool SuiviReference::enAttente() const
{
    if (demandeEnAttente.load())
        return true;
    switch (mode.load()) {
    case Mode::aucun: return false;
    case Mode::sideChain: return anneauSideChain.finDisponible() != anneauSideChain.debutNonLu();
    case Mode::fichier:
    case Mode::file: return true;
    }
    return false;
}

void SuiviReference::prendreProjet(const Reference& r, std::uint64_t annonce)
{
    arreter();
    derniereErreur.clear();
    dernierMessage.clear();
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

void SuiviReference::arreter()
{
    ecouteSideChain.store(false);
    mode = Mode::aucun;
    file.clear();
    ecoutes.clear();
    conclure = nullptr;
}

bool SuiviReference::suivre(double frequence)
{
    std::optional<Demande> demande;
    std::optional<Reference> prise;
    {
        const std::lock_guard<std::mutex> garde(verrou);
        demande.swap(aEcouter);
        prise.swap(aPrendre);
        demandeEnAttente = false;
    }
    bool travail = false;
    if (prise) {
        arreter();
        derniereErreur.clear();
        dernierMessage.clear();
        changer(*prise);
        travail = true;
    }
    if (demande) {
        arreter();
        derniereErreur.clear();
        dernierMessage.clear();
        if (demande->sideChain) {
            frequenceSideChain = 0; // commence ci-dessous, à la fréquence de l'analyse
            mode = Mode::sideChain;
        } else if (!demande->fichiers.empty()) {
            // La file se vide par le bout : le premier fichier demandé y est mis en dernier.
            file.assign(std::make_move_iterator(demande->fichiers.rbegin()),
                        std::make_move_iterator(demande->fichiers.rend()));
            conclure = std::move(demande->conclure);
            mode = conclure ? Mode::file : Mode::fichier;
            ecoute.commencer(std::move(file.back()));
            file.pop_back();
        }
        travail = true;
    }
    switch (mode.load()) {
    case Mode::aucun: return travail;
    case Mode::sideChain: avancerSideChain(frequence); return true;
    case Mode::fichier:
    case Mode::file: avancerFichier(); return true;
    }
    return travail;
}

void SuiviReference::avancerFichier()
{
    switch (ecoute.avancer(secondesParPassage)) {
    case EcouteReference::Etat::enCours: return;
    case EcouteReference::Etat::pasAssezDeSon:
        derniereErreur = (mode.load() == Mode::file ? ecoute.ecouteCible().origine + " : " : std::string()) + pasAssezDeSon;
        arreter();
        return;
    case EcouteReference::Etat::finie: break;
    }
    if (mode.load() == Mode::fichier) {
        arreter();
        changer(ecoute.resultat());
        return;
    }
    ecoutes.push_back(ecoute.ecouteCible());
    if (!file.empty()) {
        ecoute.commencer(std::move(file.back()));
        file.pop_back();
        return;
    }
    const auto conclusion = conclure(ecoutes);
    arreter();
    derniereErreur = conclusion.erreur;
    dernierMessage = conclusion.message;
    if (conclusion.reference.presente)
        changer(conclusion.reference);
}

void SuiviReference::avancerSideChain(double frequence)
{
    // À chaque nouvelle fréquence, l'écoute repart de zéro : ses trames n'auraient plus la même taille.
    if (frequence != frequenceSideChain) {
        ecouteSideChain.store(false);
        ecoute.commencerSurAnneau(anneauSideChain, nomSideChain, frequence);
        frequenceSideChain = frequence;
        ecouteSideChain.store(true);
    }
    if (ecoute.avancerSurAnneau() != EcouteReference::Etat::finie)
        return;
    arreter();
    auto r = ecoute.resultat();
    r.provenance = Provenance::sideChain;
    changer(r);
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
