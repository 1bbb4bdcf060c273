#pragma once
// Le moteur : le côté audio (anneaux de capture, égaliseur) et le travailleur qui analyse hors
// du fil audio. Les deux ne se rencontrent que par l'anneau, la case de publication et des
// atomiques ; le verrou ne garde que ce que le travailleur partage avec le fil des messages.
//
// Hors ligne (un rendu plus rapide que le temps réel), le fil audio attend le travailleur au
// rendez-vous : chaque bloc écouté est analysé avant que le suivant ne passe, et une restauration,
// une réécoute, une référence ou un réglage sont pris en compte avant le bloc. Rien ne se perd et la
// courbe arrive au même échantillon d'un rendu à l'autre, quelle que soit la charge de la machine.
// Toute l'attente d'un bloc est bornée à attenteHorsLigneMax, quel que soit l'état du travailleur
// (pas encore de fréquence, arrêt demandé, fréquence qui change) : au-delà, le bloc passe comme en
// temps réel (ce qui ne tient pas dans l'anneau est perdu et compté), et le fil audio n'attend plus
// tant que le travailleur n'a pas rattrapé son retard.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "coeur/travailleur.h"
#include "moteur/anneau_capture.h"
#include "moteur/courbe_publiee.h"
#include "moteur/egaliseur.h"
#include "moteur/rendez_vous.h"

namespace talve {

enum class Rendu { tempsReel, horsLigne };

constexpr std::chrono::milliseconds attenteHorsLigneMax{2000};

// Le side-chain que l'hôte envoie, lu seulement : droite absente en mono, tout absent s'il n'est pas branché.
// Il ne fait jamais rien au son : le fil audio le copie dans son anneau pendant qu'on l'écoute, c'est tout.
struct SideChain {
    const float* gauche = nullptr;
    const float* droite = nullptr;
};

class Moteur {
public:
    // Lance le travailleur en dernier ; échoue avec l'erreur système si le fil ne peut démarrer.
    Moteur();
    // Réveille le travailleur pour qu'il s'arrête, et l'attend (au plus la fin d'un passage).
    ~Moteur();
    Moteur(const Moteur&) = delete;
    Moteur& operator=(const Moteur&) = delete;

    // Processeur, à sa construction : les valeurs brutes des paramètres que le travailleur lira.
    void brancherParametres(const ParametresBruts& valeurs) { travail.brancherParametres(valeurs); }

    // Fil hôte, jamais pendant traiter.
    void preparer(double frequenceEchantillonnage);
    void reinitialiser() { egaliseur.reinitialiser(); }

    // Fil audio : un ou deux canaux traités en place, quantite de 0 à 2.
    void traiter(float* const* canaux, int canauxPresents, int nbEchantillons, double quantite, bool contourne,
                 Rendu rendu = Rendu::tempsReel, SideChain sideChain = {});

    // Fil des messages.
    void definirNomPiste(const std::string& nom);
    // Fil des messages : l'instantané du travailleur, la réécoute, l'appris à enregistrer ou restauré
    // (seul, ou avec la référence d'un projet : le travailleur prend les deux d'un coup).
    Releve lireReleve() const { return travail.lireReleve(); }
    void demanderReecoute() { travail.demanderReecoute(); }
    void restaurerAppris(const Appris& appris) { travail.restaurerAppris(appris); }
    void restaurerProjet(const Appris& appris, const Reference& reference) { travail.restaurerProjet(appris, reference); }
    Appris apprisAEnregistrer() const { return travail.apprisAEnregistrer(); }
    // Fil des messages : la référence (un fichier écouté par le travailleur, plusieurs dont il apprend une
    // cible, le side-chain, ou une cible donnée telle quelle), effacée, à enregistrer.
    void demanderReference(SourceReference source) { travail.reference().demander(std::move(source)); }
    void apprendreCible(std::vector<SourceReference> fichiers, SuiviReference::Conclure conclure)
    {
        travail.reference().apprendre(std::move(fichiers), std::move(conclure));
    }
    void demanderSideChain() { travail.reference().demanderSideChain(); }
    void viserReference(const Reference& reference) { travail.reference().restaurer(reference); }
    void effacerReference() { travail.reference().effacer(); }
    Reference referenceAEnregistrer() const { return travail.reference().aEnregistrer(); }

    // Éditeur, sans verrou.
    float affichageFondu() const { return egaliseur.affichageFondu.load(std::memory_order_relaxed); }
    float affichageQuantite() const { return egaliseur.affichageQuantite.load(std::memory_order_relaxed); }
    float affichageCompensationDb() const
    {
        return egaliseur.affichageCompensationDb.load(std::memory_order_relaxed);
    }

    AnneauCapture& anneau() { return anneauCapture; }
    AnneauCapture& anneauDuSideChain() { return anneauSideChain; }
    CourbePubliee& publication() { return courbePubliee; }
    const Egaliseur& coteAudio() const { return egaliseur; }

    // Le fil audio ne copie son entrée dans les anneaux que pendant l'écoute (posée par le travailleur), et le
    // side-chain dans le sien que pendant qu'une référence l'écoute.
    std::atomic<bool> ecoute{true};
    std::atomic<bool> ecouteSideChain{false};
    // Fréquence transmise au travailleur par preparer ; 0 tant que l'hôte n'a rien préparé.
    std::atomic<double> frequencePubliee{0.0};

    // Échantillons que le fil audio n'a pas pu mettre dans l'anneau depuis la construction.
    std::atomic<std::uint64_t> echantillonsPerdus{0};

private:
    void boucleTravailleur();
    // Hors ligne : l'écoute et les changements passent au travailleur, qui les traite avant le bloc.
    void donnerAuTravailleur(const float* gauche, const float* droite, int nombre, SideChain sideChain);
    // Fil audio : le side-chain dans son anneau, pendant qu'on l'écoute ; vrai s'il y a été copié.
    bool copierSideChain(SideChain sideChain, int nombre);
    // Un passage complet du travailleur, commencé après l'appel et fini avant limite ; faux si l'attente
    // a été abandonnée.
    bool attendreLeTravailleur(RendezVous::Horloge::time_point limite);

    AnneauCapture anneauCapture;
    AnneauCapture anneauSideChain;
    CourbePubliee courbePubliee;
    Egaliseur egaliseur;
    RendezVous rendezVous;
    bool attenteAbandonnee = false; // fil audio seul

    // Construit après les coutures qu'il partage avec le fil audio.
    Travailleur travail{anneauCapture, courbePubliee, ecoute, frequencePubliee, echantillonsPerdus, anneauSideChain,
                        ecouteSideChain};

    // Essai seulement : un travailleur ralenti, pour vérifier que rien ne dépend de sa vitesse.
    const std::chrono::milliseconds ralentissement;
    std::thread travailleur;

    static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<double>::is_always_lock_free
                      && std::atomic<std::uint64_t>::is_always_lock_free,
                  "le fil audio ne doit jamais prendre de verrou");
};

} // namespace talve
