#pragma once
// Le travailleur : tout ce qui est trop lourd ou trop lent pour le fil audio. Il vide l'anneau
// de capture dans l'analyseur, termine l'écoute, dessine, ajuste et publie la courbe, et réagit
// aux projets restaurés, aux demandes de réécoute, aux paramètres, à la référence et aux changements
// de fréquence.
//
// Fils : tic() tourne sur le fil du travailleur seul ; lireReleve, demanderReecoute, restaurerAppris,
// restaurerProjet, apprisAEnregistrer et definirNomPiste sur le fil des messages ; marquerPreparation sur
// celui de l'hôte, dans preparer ; attendDuTravail sur le fil audio, sans verrou. Le verrou ne garde que
// releve, la restauration en attente et nomPiste, et n'est tenu que pour des copies. Le fil audio ne le
// prend jamais : il ne voit que l'anneau, la case de publication et des atomiques.
//
// Chaque écoute part de la position d'écriture de l'anneau au moment où elle est demandée (préparation,
// réécoute, restauration), pas de celle où le travailleur s'y met : l'appris ne dépend que du son.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "coeur/appris.h"
#include "coeur/releve.h"
#include "coeur/suivi_reference.h"
#include "ecoute/analyseur.h"
#include "moteur/anneau_capture.h"
#include "moteur/courbe_publiee.h"

namespace talve {

// Durées de fondu enchaîné vers une nouvelle courbe.
constexpr double fonduApresEcoute = 3.0;
constexpr double fonduApresReglage = 0.8;
constexpr double fonduRestauration = 0.12;

// Les valeurs brutes des paramètres que le travailleur lit.
struct ParametresBruts {
    const std::atomic<float>* famille = nullptr;
    const std::atomic<float>* cible = nullptr;
    const std::atomic<float>* pente = nullptr;
    const std::atomic<float>* reference = nullptr; // viser la référence plutôt que la pente
};

class Travailleur {
public:
    // perdus : le compte des échantillons que le fil audio n'a pas pu mettre dans l'anneau ; anneauSideChain et
    // ecouteSideChain : ce que le fil audio copie du side-chain, et quand (pour la référence qui l'écoute).
    Travailleur(AnneauCapture& anneau, CourbePubliee& publication, std::atomic<bool>& ecoute,
                const std::atomic<double>& frequencePubliee, const std::atomic<std::uint64_t>& perdus,
                AnneauCapture& anneauSideChain, std::atomic<bool>& ecouteSideChain);

    // Un passage ; vrai s'il a travaillé.
    bool tic();

    // Fil audio, hors ligne : une restauration, une réécoute, une fréquence, une référence ou des réglages
    // ne sont pas encore pris en compte, courbe publiée comprise.
    bool attendDuTravail() const;

    // Fil de l'hôte, dans preparer, juste avant de publier la fréquence.
    void marquerPreparation();

    // Fil des messages.
    Releve lireReleve() const;
    void demanderReecoute();
    // L'appris d'un projet, seul (la référence en place reste), ou avec sa référence : le travailleur prend
    // les deux dans le même passage, la courbe restaurée visant déjà la référence restaurée.
    void restaurerAppris(const Appris& appris);
    void restaurerProjet(const Appris& appris, const Reference& reference);
    Appris apprisAEnregistrer() const;
    void definirNomPiste(const std::string& nom);
    void brancherParametres(const ParametresBruts& valeurs);
    // Fil des messages : la référence, écoutée sur ce fil-ci par morceaux (un fichier, plusieurs pour une cible,
    // le side-chain), effacée, choisie (une cible), ou celle d'un projet.
    SuiviReference& reference() { return suiviReference; }
    const SuiviReference& reference() const { return suiviReference; }

private:
    struct Parametres {
        int famille;
        int cible;
        float pente;
        bool reference;
    };
    Parametres lireParametres() const;
    // Le paramètre la demande et une référence est là.
    bool viserLaReference(const Parametres& p) const;

    bool suivreFrequence(double frequence);
    bool reprendreRestauration();
    bool reprendreDemandeReecoute();
    bool ecouter();
    bool suivreParametres();
    void restaurer(const Appris& appris, std::optional<Reference> reference);
    // L'analyseur repart de zéro, l'anneau de depuis (une position d'écriture notée à la demande) ; les
    // pertes comptent depuis ici.
    void commencerEcoute(std::uint64_t depuis);
    void terminerEcoute();
    void poserCourbe(double fondu);
    // Un appris sans écoute finie : le son doit revenir à l'entrée, comme le dit la fenêtre.
    void effacerCourbe();
    void envoyerReglage(double fondu);
    void publier(bool enDirect);

    AnneauCapture& anneau;
    CourbePubliee& publication;
    std::atomic<bool>& ecoute;
    const std::atomic<double>& frequencePubliee;
    const std::atomic<std::uint64_t>& perdus;

    std::atomic<bool> demandeReecoute{false};
    std::atomic<bool> restaurationEnAttente{false};
    // Où commencent l'écoute d'une nouvelle fréquence et celle d'une réécoute demandée.
    std::atomic<std::uint64_t> debutPreparation{0}, debutReecoute{0};
    // Levé pendant chaque passage : une demande qu'il a déjà prise n'est pas encore publiée. Le fil audio le
    // lit après les demandes, que le passage efface après l'avoir levé.
    std::atomic<bool> passageEnCours{false};
    // Ce que le travailleur a pris en compte, pour attendDuTravail.
    std::atomic<double> frequenceVue{0.0};
    std::atomic<int> familleVue{-1}, cibleVue{-1};
    std::atomic<float> penteVue{0.0f};
    std::atomic<bool> referenceVue{false};
    std::atomic<const std::atomic<float>*> valeurFamille{nullptr};
    std::atomic<const std::atomic<float>*> valeurCible{nullptr};
    std::atomic<const std::atomic<float>*> valeurPente{nullptr};
    std::atomic<const std::atomic<float>*> valeurReference{nullptr};
    SuiviReference suiviReference;

    // Au travailleur seul.
    double frequenceAnalyse = 0;
    Analyseur analyseur;
    bool reecoute = false;
    Appris apprisCourant;
    Dessin dessin;
    Reglage reglage;
    int familleUtilisee = familleIncertaine;
    double confianceUtilisee = 0;
    std::uint32_t numeroCourbe = 0; // courbes envoyées au fil audio
    std::uint32_t referenceDeLaCourbe = 0; // la génération de la référence que la courbe en place vise
    std::uint64_t perdusAuDebut = 0; // le compte des pertes quand l'écoute en cours a commencé

    // Partagé avec le fil des messages, sous verrou.
    mutable std::mutex verrou;
    Releve releve;
    Appris apprisEnAttente;
    std::optional<Reference> referenceEnAttente; // absente : la référence en place reste
    std::uint64_t annonceReference = 0;
    std::uint64_t debutRestauration = 0;
    bool enAttente = false;
    std::string nomPiste;
};

} // namespace talve
