#include "coeur/travailleur.h"

#include <algorithm>
#include <cmath>

#include "coeur/calcul_courbe.h"
#include "coeur/fin_ecoute.h"
#include "dessin/lissage.h"

namespace talve {

namespace {
constexpr double secondesAvantSpectreDirect = 0.25;

// Un choix arrondi et borné ; 0 quand le paramètre n'est pas (encore) branché ou pas fini.
int lireChoix(const std::atomic<float>* valeur, int maximum)
{
    const float v = valeur != nullptr ? valeur->load(std::memory_order_relaxed) : 0.0f;
    return std::isfinite(v) ? std::clamp(static_cast<int>(std::lround(v)), 0, maximum) : 0;
}
}

Travailleur::Travailleur(AnneauCapture& a, CourbePubliee& p, std::atomic<bool>& e, const std::atomic<double>& f,
                         const std::atomic<std::uint64_t>& pertes, AnneauCapture& anneauSideChain,
                         std::atomic<bool>& ecouteSideChain)
    : anneau(a), publication(p), ecoute(e), frequencePubliee(f), perdus(pertes),
      suiviReference(anneauSideChain, ecouteSideChain)
{
}

bool Travailleur::attendDuTravail() const
{
    const double frequence = frequencePubliee.load();
    if (frequence <= 0.0)
        return false; // sans fréquence, le travailleur ne fait rien
    const auto p = lireParametres();
    const bool demande = restaurationEnAttente.load() || demandeReecoute.load() || frequence != frequenceVue.load()
                         || suiviReference.enAttente() || p.famille != familleVue.load()
                         || p.cible != cibleVue.load() || p.pente != penteVue.load()
                         || p.reference != referenceVue.load();
    // Après les demandes : un passage qui vient d'en prendre une avait levé ce drapeau avant.
    return demande || passageEnCours.load();
}

void Travailleur::marquerPreparation()
{
    debutPreparation.store(anneau.finDisponible());
}

void Travailleur::commencerEcoute(std::uint64_t depuis)
{
    anneau.sauterJusqua(depuis);
    analyseur.effacer();
    perdusAuDebut = perdus.load(std::memory_order_relaxed);
}

void Travailleur::brancherParametres(const ParametresBruts& valeurs)
{
    valeurFamille.store(valeurs.famille);
    valeurCible.store(valeurs.cible);
    valeurPente.store(valeurs.pente);
    valeurReference.store(valeurs.reference);
}

Travailleur::Parametres Travailleur::lireParametres() const
{
    const auto* pente = valeurPente.load();
    const float p = pente != nullptr ? pente->load(std::memory_order_relaxed) : penteParDefaut;
    return {lireChoix(valeurFamille.load(), nbFamillesParametre - 1), lireChoix(valeurCible.load(), nbCibles - 1),
            std::isfinite(p) ? std::clamp(p, static_cast<float>(penteLibreMin), static_cast<float>(penteLibreMax))
                             : penteParDefaut,
            lireChoix(valeurReference.load(), 1) == 1};
}

bool Travailleur::tic()
{
    const double frequence = frequencePubliee.load();
    if (frequence <= 0.0)
        return false; // l'hôte n'a encore rien préparé
    passageEnCours.store(true);
    bool travaille = suivreFrequence(frequence);
    // Ce que la fenêtre demande de la référence ; celle d'un projet rouvert vient avec son appris.
    if (suiviReference.suivre(frequence)) {
        travaille = true;
        publier(ecoute.load());
    }
    travaille |= reprendreRestauration();
    travaille |= reprendreDemandeReecoute();
    travaille |= ecouter();
    travaille |= suivreParametres();
    passageEnCours.store(false);
    return travaille;
}

bool Travailleur::suivreFrequence(double frequence)
{
    if (frequence == frequenceAnalyse)
        return false;
    frequenceVue = frequence;
    frequenceAnalyse = frequence;
    analyseur.preparerAnalyse(frequence);
    commencerEcoute(debutPreparation.load());
    if (apprisCourant.appris && apprisCourant.aCourbe)
        poserCourbe(fonduRestauration);
    publier(false);
    return true;
}

bool Travailleur::reprendreRestauration()
{
    Appris restaure;
    std::optional<Reference> reference;
    std::uint64_t debut = 0, annonce = 0;
    {
        const std::lock_guard<std::mutex> garde(verrou);
        if (!enAttente)
            return false;
        restaure = apprisEnAttente;
        reference.swap(referenceEnAttente);
        annonce = annonceReference;
        debut = debutRestauration;
        enAttente = false;
        restaurationEnAttente = false;
        // Un relevé publié entre la restauration et ce passage porte encore l'ancien appris : sans
        // cette copie, un projet enregistré avant le prochain relevé perdrait l'appris restauré.
        releve.copieAppris = restaure;
    }
    if (reference)
        suiviReference.prendreProjet(*reference, annonce);
    apprisCourant = std::move(restaure);
    commencerEcoute(debut);
    reecoute = false;
    if (apprisCourant.appris) {
        ecoute.exchange(false);
        poserCourbe(fonduRestauration);
    } else {
        ecoute.exchange(true);
        effacerCourbe();
    }
    publier(false);
    return true;
}

bool Travailleur::reprendreDemandeReecoute()
{
    if (!demandeReecoute.exchange(false))
        return false;
    commencerEcoute(debutReecoute.load());
    ecoute.exchange(true);
    // L'ancienne courbe reste côté audio jusqu'à l'arrivée de la nouvelle.
    reecoute = apprisCourant.appris;
    publier(true);
    return true;
}

bool Travailleur::ecouter()
{
    if (!ecoute.load())
        return false;
    const auto avant = anneau.debutNonLu();
    for (;;) {
        const auto fin = analyseur.consommer(anneau);
        if (fin == FinConsommation::statut) {
            publier(true);
            continue;
        }
        if (fin == FinConsommation::budgetAtteint)
            terminerEcoute();
        break;
    }
    return anneau.debutNonLu() != avant;
}

bool Travailleur::viserLaReference(const Parametres& p) const
{
    return p.reference && suiviReference.courante().presente;
}

bool Travailleur::suivreParametres()
{
    const auto p = lireParametres();
    familleVue = p.famille;
    cibleVue = p.cible;
    penteVue = p.pente;
    referenceVue = p.reference;
    if (!apprisCourant.appris)
        return false;
    const bool penteChangee = p.cible == ciblePenteLibre && std::abs(p.pente - apprisCourant.pente) > toleranceChangementPente;
    const bool surReference = viserLaReference(p);
    const bool autreReference = surReference && referenceDeLaCourbe != suiviReference.generation();
    if (p.famille == apprisCourant.famille && p.cible == apprisCourant.cible && !penteChangee
        && surReference == apprisCourant.surReference && !autreReference)
        return false;
    apprisCourant.famille = p.famille;
    apprisCourant.cible = p.cible;
    apprisCourant.pente = p.pente;
    apprisCourant.surReference = surReference;
    apprisCourant.aCourbe = false; // la courbe est refaite tout de suite, sans réécouter
    poserCourbe(fonduApresReglage);
    publier(ecoute.load());
    return true;
}

void Travailleur::terminerEcoute()
{
    std::string nom;
    {
        const std::lock_guard<std::mutex> garde(verrou);
        nom = nomPiste;
    }
    const auto p = lireParametres();
    apprisCourant = conclureEcoute(analyseur, nom, p.famille, p.cible, p.pente);
    apprisCourant.surReference = viserLaReference(p);
    apprisCourant.perdus = perdus.load(std::memory_order_relaxed) - perdusAuDebut;
    ecoute.exchange(false);
    reecoute = false;
    poserCourbe(fonduApresEcoute);
    publier(false);
}

void Travailleur::poserCourbe(double fondu)
{
    auto calculee = calculerCourbe(apprisCourant, frequenceAnalyse, suiviReference.courante());
    referenceDeLaCourbe = suiviReference.generation();
    dessin = calculee.dessin;
    reglage = calculee.reglage;
    familleUtilisee = calculee.familleUtilisee;
    confianceUtilisee = calculee.confianceUtilisee;
    envoyerReglage(fondu);
}

void Travailleur::effacerCourbe()
{
    // Rien à effacer tant qu'aucune courbe n'est partie : le fil audio laisse alors le son intact.
    if (numeroCourbe == 0)
        return;
    dessin = Dessin{};
    familleUtilisee = familleIncertaine;
    confianceUtilisee = 0;
    // Les mêmes cloches que l'ancienne courbe, à plat : elle s'efface en fondu au lieu de disparaître d'un coup.
    const int cloches = reglage.nbClochesUtiles;
    reglage = Reglage{};
    reglage.nbClochesUtiles = cloches;
    reglage.frequence = frequenceAnalyse;
    envoyerReglage(fonduRestauration);
}

void Travailleur::envoyerReglage(double fondu)
{
    publication.publier(reglage.gains, reglage.compensation, static_cast<float>(fondu), reglage.nbClochesUtiles);
    ++numeroCourbe;
}

void Travailleur::publier(bool enDirect)
{
    Releve nouveau;
    nouveau.reecoute = reecoute;
    nouveau.numeroCourbe = numeroCourbe;
    const auto mesure = frequenceAnalyse > 0.0 ? analyseur.mesurer() : Mesure{1000.0, 0.0, 0.0};
    const bool enEcoute = ecoute.load();
    nouveau.secondes = enEcoute ? mesure.secondes : apprisCourant.secondes;
    nouveau.sonAbsurde = enEcoute && mesure.absurde;
    nouveau.perdus = enEcoute ? perdus.load(std::memory_order_relaxed) - perdusAuDebut : apprisCourant.perdus;
    nouveau.reference = suiviReference.courante();
    nouveau.referenceEnEcoute = suiviReference.ecouteEnCours();
    nouveau.sideChainEnEcoute = suiviReference.sideChainEnEcoute();
    if (nouveau.referenceEnEcoute) {
        nouveau.secondesReference = suiviReference.secondesEcoutees();
        nouveau.fichierReference = suiviReference.fichierEcoute();
        nouveau.fichiersReference = suiviReference.fichiersAEcouter();
    }
    nouveau.erreurReference = suiviReference.erreur();
    nouveau.messageReference = suiviReference.message();
    if (enDirect && mesure.secondes > secondesAvantSpectreDirect) {
        nouveau.spectreAffiche = lisser3(analyseur.spectreFiltre(mesure.seuil));
        nouveau.aSpectre = true;
    } else if (!enDirect && apprisCourant.appris) {
        nouveau.spectreAffiche = dessin.lisse;
        nouveau.aSpectre = true;
    }
    nouveau.copieAppris = apprisCourant;
    nouveau.dessin = dessin;
    nouveau.reglage = reglage;
    nouveau.familleUtilisee = familleUtilisee;
    nouveau.confianceUtilisee = confianceUtilisee;
    const std::lock_guard<std::mutex> garde(verrou);
    nouveau.nomPiste = nomPiste;
    releve = std::move(nouveau);
}

Releve Travailleur::lireReleve() const
{
    const std::lock_guard<std::mutex> garde(verrou);
    return releve;
}

void Travailleur::demanderReecoute()
{
    debutReecoute.store(anneau.finDisponible());
    demandeReecoute.exchange(true);
}

void Travailleur::restaurerAppris(const Appris& appris)
{
    restaurer(appris, std::nullopt);
}

void Travailleur::restaurerProjet(const Appris& appris, const Reference& reference)
{
    restaurer(appris, reference);
}

void Travailleur::restaurer(const Appris& appris, std::optional<Reference> reference)
{
    // La référence s'annonce d'abord : enregistrée dès maintenant, elle n'est prise qu'avec l'appris.
    const std::uint64_t annonce = reference ? suiviReference.annoncerProjet(*reference) : 0;
    const std::lock_guard<std::mutex> garde(verrou);
    apprisEnAttente = appris;
    if (reference) { // sans référence, celle d'un projet encore en attente reste
        referenceEnAttente = std::move(reference);
        annonceReference = annonce;
    }
    debutRestauration = anneau.finDisponible();
    enAttente = true;
    restaurationEnAttente = true;
    releve.copieAppris = appris;
}

Appris Travailleur::apprisAEnregistrer() const
{
    const std::lock_guard<std::mutex> garde(verrou);
    return enAttente ? apprisEnAttente : releve.copieAppris;
}

void Travailleur::definirNomPiste(const std::string& nom)
{
    const std::lock_guard<std::mutex> garde(verrou);
    nomPiste = nom;
    releve.nomPiste = nom;
}

} // namespace talve
