#include "coeur/moteur.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace talve {

namespace {
// Attentes du travailleur : une file qui se vide vite après du travail, peu de retard pendant
// l'écoute face à la taille de l'anneau, un coût négligeable au repos.
constexpr std::chrono::milliseconds attenteApresTravail{2};
constexpr std::chrono::milliseconds attenteEcoute{15};
constexpr std::chrono::milliseconds attenteRepos{50};

// Le ralentissement d'essai du travailleur, en millisecondes par passage : seuls les tests le donnent.
std::chrono::milliseconds ralentissementDEssai()
{
    const char* valeur = std::getenv("TALVE_ESSAI_TRAVAILLEUR_LENT_MS");
    return std::chrono::milliseconds(valeur != nullptr ? std::max(0, std::atoi(valeur)) : 0);
}

} // namespace

Moteur::Moteur() : ralentissement(ralentissementDEssai())
{
    travailleur = std::thread([this] { boucleTravailleur(); });
}

Moteur::~Moteur()
{
    rendezVous.arreter();
    if (travailleur.joinable())
        travailleur.join();
}

void Moteur::preparer(double frequenceEchantillonnage)
{
    // Le fil audio ne tourne pas pendant preparer : l'écoute à cette fréquence part d'ici, pas de
    // l'instant où le travailleur le remarque.
    travail.marquerPreparation();
    frequencePubliee.exchange(egaliseur.preparer(frequenceEchantillonnage));
}

void Moteur::traiter(float* const* canaux, int canauxPresents, int nbEchantillons, double quantite, bool contourne,
                     Rendu rendu, SideChain sideChain)
{
    if (nbEchantillons <= 0 || canauxPresents <= 0 || canaux == nullptr || canaux[0] == nullptr)
        return;
    float* gauche = canaux[0];
    // Un second canal absent ou confondu avec le premier : mono.
    float* droite = canauxPresents >= 2 && canaux[1] != gauche ? canaux[1] : nullptr;
    const float* capture = droite != nullptr ? droite : gauche;
    if (rendu == Rendu::horsLigne) {
        donnerAuTravailleur(gauche, capture, nbEchantillons, sideChain);
    } else {
        copierSideChain(sideChain, nbEchantillons);
        if (ecoute.load()) {
            const int ecrits = anneauCapture.ecrire(gauche, capture, nbEchantillons);
            echantillonsPerdus.fetch_add(static_cast<std::uint64_t>(nbEchantillons - ecrits), std::memory_order_relaxed);
        }
    }
    egaliseur.traiter(gauche, droite, nbEchantillons, quantite, contourne, courbePubliee);
}

bool Moteur::copierSideChain(SideChain sideChain, int nombre)
{
    if (sideChain.gauche == nullptr || !ecouteSideChain.load())
        return false;
    // Ce qui ne tient pas est perdu, comme pour la piste : l'écoute n'en a pas besoin de tout.
    anneauSideChain.ecrire(sideChain.gauche, sideChain.droite != nullptr ? sideChain.droite : sideChain.gauche, nombre);
    return true;
}

void Moteur::donnerAuTravailleur(const float* gauche, const float* droite, int nombre, SideChain sideChain)
{
    // Toute l'attente d'un bloc tient dans la borne, quoi que fasse le travailleur.
    const auto limite = RendezVous::Horloge::now() + attenteHorsLigneMax;
    // Une référence s'écoute en plusieurs passages : le bloc attend qu'elle soit finie ; le side-chain écouté,
    // que le travailleur ait lu celui de ce bloc.
    const auto toutPris = [&] {
        while (travail.attendDuTravail())
            if (!attendreLeTravailleur(limite))
                return;
    };
    toutPris();
    if (copierSideChain(sideChain, nombre))
        toutPris();
    int fait = 0;
    while (fait < nombre && ecoute.load()) {
        const auto lusAvant = anneauCapture.debutNonLu();
        fait += anneauCapture.ecrire(gauche + fait, droite + fait, nombre - fait);
        if (!attendreLeTravailleur(limite))
            break;
        // Un passage qui n'a rien lu d'un anneau plein : le travailleur ne vide pas (pas encore de fréquence,
        // ou il s'arrête), attendre encore n'y changerait rien.
        if (fait < nombre && anneauCapture.debutNonLu() == lusAvant)
            break;
    }
    if (fait < nombre && ecoute.load())
        echantillonsPerdus.fetch_add(static_cast<std::uint64_t>(nombre - fait), std::memory_order_relaxed);
}

bool Moteur::attendreLeTravailleur(RendezVous::Horloge::time_point limite)
{
    if (attenteAbandonnee && rendezVous.enRetard())
        return false;
    attenteAbandonnee = !rendezVous.demanderPassage(limite);
    return !attenteAbandonnee;
}

void Moteur::definirNomPiste(const std::string& nom)
{
    travail.definirNomPiste(nom);
}

void Moteur::boucleTravailleur()
{
    std::uint64_t demande = 0;
    while (!rendezVous.arrete()) {
        if (ralentissement.count() > 0)
            std::this_thread::sleep_for(ralentissement);
        const bool aTravaille = travail.tic();
        rendezVous.passageFait(demande);
        demande = rendezVous.dormir(aTravaille ? attenteApresTravail : ecoute.load() ? attenteEcoute : attenteRepos);
    }
}

} // namespace talve
