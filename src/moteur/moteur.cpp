#include "moteur/moteur.h"

#include <chrono>

namespace talve {

namespace {
// Attentes du travailleur : une file qui se vide vite après du travail, peu de retard pendant
// l'écoute face à la taille de l'anneau, un coût négligeable au repos.
constexpr std::chrono::milliseconds attenteApresTravail{2};
constexpr std::chrono::milliseconds attenteEcoute{15};
constexpr std::chrono::milliseconds attenteRepos{50};
} // namespace

Moteur::Moteur()
{
    travailleur = std::thread([this] { boucleTravailleur(); });
}

Moteur::~Moteur()
{
    arret.exchange(true);
    if (travailleur.joinable())
        travailleur.join();
}

void Moteur::brancherParametres(const std::atomic<float>* famille, const std::atomic<float>* cible,
                                const std::atomic<float>* pente)
{
    travail.brancherParametres(famille, cible, pente);
}

void Moteur::preparer(double frequenceEchantillonnage)
{
    frequencePubliee.exchange(egaliseur.preparer(frequenceEchantillonnage));
}

void Moteur::traiter(float* const* canaux, int nbCanaux, int nbEchantillons, double quantite, bool contourne)
{
    if (nbEchantillons <= 0 || nbCanaux <= 0 || canaux == nullptr || canaux[0] == nullptr)
        return;
    float* gauche = canaux[0];
    // Un second canal absent ou confondu avec le premier : mono.
    float* droite = nbCanaux >= 2 && canaux[1] != gauche ? canaux[1] : nullptr;
    if (ecoute.load())
        anneauCapture.ecrire(gauche, droite != nullptr ? droite : gauche, nbEchantillons);
    egaliseur.traiter(gauche, droite, nbEchantillons, quantite, contourne, courbePubliee);
}

void Moteur::definirNomPiste(const std::string& nom)
{
    travail.definirNomPiste(nom);
}

void Moteur::boucleTravailleur()
{
    while (!arret.load()) {
        const bool travail = tic();
        const auto attente = travail ? attenteApresTravail : ecoute.load() ? attenteEcoute : attenteRepos;
        std::this_thread::sleep_until(std::chrono::steady_clock::now() + attente);
    }
}

bool Moteur::tic()
{
    return travail.tic();
}

} // namespace talve
