#pragma once
// La référence du travailleur : ce que le fil des messages demande (écouter un fichier, apprendre une cible de
// plusieurs fichiers, écouter le side-chain, effacer, restaurer celle d'un projet ou d'une cible) et ce que le
// travailleur en fait, à son rythme. L'écoute avance par morceaux entre deux passages, sur le fil du
// travailleur seul.
//
// Fils : demander, apprendre, demanderSideChain, effacer, restaurer, annoncerProjet et aEnregistrer sur le fil
// des messages ; enAttente sur le fil audio hors ligne, sans verrou ; suivre, prendreProjet et le reste sur le
// travailleur. Le verrou ne garde que les demandes et la copie à enregistrer ; il n'est jamais pris avec un
// autre. Le fil audio ne voit du side-chain que l'anneau et le drapeau qui lui dit d'y copier.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "coeur/ecoute_reference.h"
#include "coeur/reference.h"

namespace talve {

// Le nom de la référence que donne l'écoute du side-chain.
constexpr const char* nomSideChain = "side-chain";

class SuiviReference {
public:
    // Ce que deviennent les écoutes finies d'une file de fichiers : la référence visée désormais (la cible
    // apprise) et ce qu'il faut en dire, ou pourquoi rien. Appelé sur le travailleur.
    struct Conclusion {
        Reference reference; // absente : rien ne change
        std::string erreur;  // ce qui a échoué
        std::string message; // ce qui a été fait (la cible enregistrée), pour l'utilisateur
    };
    using Conclure = std::function<Conclusion(const std::vector<EcouteCible>& ecoutes)>;

    // anneauSideChain et ecouteSideChain : ce que le fil audio remplit, et quand.
    SuiviReference(AnneauCapture& anneauSideChain, std::atomic<bool>& ecouteSideChain);

    // Fil des messages. Chaque demande remplace celle d'avant, écoute en cours comprise.
    void demander(SourceReference source);
    // Les fichiers écoutés l'un après l'autre, puis conclure : la file la plus longue reste sur le travailleur.
    void apprendre(std::vector<SourceReference> fichiers, Conclure conclure);
    void demanderSideChain();
    void effacer();
    void restaurer(const Reference& reference);
    Reference aEnregistrer() const;
    // La référence d'un projet, que le travailleur prendra avec son appris : les demandes d'avant tombent,
    // et elle est celle qu'on enregistre dès maintenant. Rend le numéro de l'annonce, à rendre à prendreProjet.
    std::uint64_t annoncerProjet(const Reference& reference);

    // Fil audio hors ligne : une demande n'est pas encore prise, une écoute de fichier est en cours, ou le
    // side-chain écouté a du son que le travailleur n'a pas encore lu.
    bool enAttente() const;

    // Travailleur : prend les demandes et avance l'écoute d'un morceau, à la fréquence de l'analyse (celle
    // du side-chain) ; vrai s'il a travaillé.
    bool suivre(double frequence);
    // Travailleur : la référence annoncée d'un projet, prise avec son appris ; une écoute en cours s'arrête.
    void prendreProjet(const Reference& reference, std::uint64_t annonce);
    const Reference& courante() const { return reference; }
    // Change à chaque nouvelle référence (ou à son effacement).
    std::uint32_t generation() const { return numero; }
    bool ecouteEnCours() const { return mode.load() != Mode::aucun; }
    bool sideChainEnEcoute() const { return mode.load() == Mode::sideChain; }
    // Pendant l'apprentissage d'une file : le fichier écouté (à partir de 1) et leur nombre.
    int fichierEcoute() const { return static_cast<int>(ecoutes.size()) + 1; }
    int fichiersAEcouter() const { return static_cast<int>(file.size() + ecoutes.size()) + 1; }
    double secondesEcoutees() const { return ecoute.secondesDeSon(); }
    const std::string& erreur() const { return derniereErreur; }
    const std::string& message() const { return dernierMessage; }

private:
    enum class Mode { aucun, fichier, file, sideChain };

    // Au travailleur : une écoute s'arrête (le fil audio ne copie plus le side-chain).
    void arreter();
    void avancerFichier();
    void avancerSideChain(double frequence);
    void changer(const Reference& nouvelle);
    // Sous verrou : ni une demande arrivée entre-temps ni un projet annoncé ne sont à écraser.
    bool enregistrableLibre() const { return !aPrendre && annoncePrise == annonces; }

    AnneauCapture& anneauSideChain;
    std::atomic<bool>& ecouteSideChain;

    // Au travailleur seul.
    EcouteReference ecoute;
    Reference reference;
    std::uint32_t numero = 0;
    std::string derniereErreur, dernierMessage;
    std::vector<SourceReference> file; // les fichiers qui restent à écouter, le prochain au bout
    std::vector<EcouteCible> ecoutes;  // ceux déjà écoutés
    Conclure conclure;
    double frequenceSideChain = 0;

    std::atomic<bool> demandeEnAttente{false};
    std::atomic<Mode> mode{Mode::aucun};

    // Partagé, sous verrou.
    struct Demande {
        std::vector<SourceReference> fichiers;
        Conclure conclure; // vide : un seul fichier, visé comme référence
        bool sideChain = false;
    };
    mutable std::mutex verrou;
    std::optional<Demande> aEcouter;
    std::optional<Reference> aPrendre; // effacée ou restaurée
    Reference enregistrable;
    // Tant que la dernière annonce n'est pas prise, enregistrable est la référence de ce projet-là.
    std::uint64_t annonces = 0, annoncePrise = 0;
};

} // namespace talve
