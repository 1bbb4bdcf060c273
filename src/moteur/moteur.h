#pragma once
// Le moteur : le côté audio (anneaux de capture, égaliseur) et le travailleur qui analyse hors
// du fil audio. Les deux ne se rencontrent que par l'anneau, la case de publication et des
// atomiques ; le verrou ne garde que ce que le travailleur partage avec le fil des messages.
#include <atomic>
#include <string>
#include <thread>

#include "analyse/travailleur.h"
#include "moteur/anneau_capture.h"
#include "moteur/courbe_publiee.h"
#include "moteur/egaliseur.h"

namespace talve {

class Moteur {
public:
    // Lance le travailleur en dernier ; échoue avec l'erreur système si le fil ne peut démarrer.
    Moteur();
    // Lève l'arrêt et attend le travailleur (au plus un cycle).
    ~Moteur();
    Moteur(const Moteur&) = delete;
    Moteur& operator=(const Moteur&) = delete;

    // Processeur, à sa construction : les valeurs brutes de « famille », « cible » et « pente »,
    // que le travailleur lira.
    void brancherParametres(const std::atomic<float>* famille, const std::atomic<float>* cible,
                            const std::atomic<float>* pente);

    // Fil hôte, jamais pendant traiter.
    void preparer(double frequenceEchantillonnage);
    void reinitialiser() { egaliseur.reinitialiser(); }

    // Fil audio : un ou deux canaux traités en place, quantite de 0 à 2.
    void traiter(float* const* canaux, int nbCanaux, int nbEchantillons, double quantite, bool contourne);

    // Fil des messages.
    void definirNomPiste(const std::string& nom);
    // Fil des messages : l'instantané du travailleur, la réécoute, l'appris à enregistrer ou restauré.
    Releve lireReleve() const { return travail.lireReleve(); }
    void demanderReecoute() { travail.demanderReecoute(); }
    void restaurerAppris(const Appris& appris) { travail.restaurerAppris(appris); }
    Appris apprisAEnregistrer() const { return travail.apprisAEnregistrer(); }

    // Éditeur, sans verrou.
    float affichageFondu() const { return egaliseur.affichageFondu.load(std::memory_order_relaxed); }
    float affichageQuantite() const { return egaliseur.affichageQuantite.load(std::memory_order_relaxed); }
    float affichageCompensationDb() const
    {
        return egaliseur.affichageCompensationDb.load(std::memory_order_relaxed);
    }

    AnneauCapture& anneau() { return anneauCapture; }
    CourbePubliee& publication() { return courbePubliee; }
    const Egaliseur& coteAudio() const { return egaliseur; }

    // Le fil audio ne copie son entrée dans les anneaux que pendant l'écoute (posée par le travailleur).
    std::atomic<bool> ecoute{true};
    // Fréquence transmise au travailleur par preparer ; 0 tant que l'hôte n'a rien préparé.
    std::atomic<double> frequencePubliee{0.0};

private:
    void boucleTravailleur();
    // Un passage du travailleur ; rend vrai s'il a travaillé.
    bool tic();


    AnneauCapture anneauCapture;
    CourbePubliee courbePubliee;
    Egaliseur egaliseur;

    // Construit après les coutures qu'il partage avec le fil audio.
    Travailleur travail{anneauCapture, courbePubliee, ecoute, frequencePubliee};

    std::atomic<bool> arret{false};
    std::thread travailleur;

    static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<double>::is_always_lock_free,
                  "le fil audio ne doit jamais prendre de verrou");
};

} // namespace talve
