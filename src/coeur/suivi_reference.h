#pragma once
// La référence du travailleur : ce que le fil des messages demande (écouter un fichier, effacer, restaurer
// celle d'un projet) et ce que le travailleur en fait, à son rythme. L'écoute d'un fichier avance par
// morceaux entre deux passages, sur le fil du travailleur seul.
//
// Fils : demander, effacer, restaurer, annoncerProjet et aEnregistrer sur le fil des messages ; enAttente
// sur le fil audio hors ligne, sans verrou ; suivre, prendreProjet et le reste sur le travailleur. Le verrou
// ne garde que les demandes et la copie à enregistrer ; il n'est jamais pris avec un autre.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "coeur/ecoute_reference.h"
#include "coeur/reference.h"

namespace talve {

class SuiviReference {
public:
    // Fil des messages.
    void demander(SourceReference source);
    void effacer();
    void restaurer(const Reference& reference);
    Reference aEnregistrer() const;
    // La référence d'un projet, que le travailleur prendra avec son appris : les demandes d'avant tombent,
    // et elle est celle qu'on enregistre dès maintenant. Rend le numéro de l'annonce, à rendre à prendreProjet.
    std::uint64_t annoncerProjet(const Reference& reference);

    // Fil audio hors ligne : une demande n'est pas encore prise, ou une écoute de fichier est en cours.
    bool enAttente() const { return demandeEnAttente.load() || enCours.load(); }

    // Travailleur : prend les demandes et avance l'écoute d'un morceau ; vrai s'il a travaillé.
    bool suivre();
    // Travailleur : la référence annoncée d'un projet, prise avec son appris ; une écoute en cours s'arrête.
    void prendreProjet(const Reference& reference, std::uint64_t annonce);
    const Reference& courante() const { return reference; }
    // Change à chaque nouvelle référence (ou à son effacement).
    std::uint32_t generation() const { return numero; }
    bool ecouteEnCours() const { return enCours.load(); }
    double secondesEcoutees() const { return ecoute.secondesDeSon(); }
    const std::string& erreur() const { return derniereErreur; }

private:
    void changer(const Reference& nouvelle);
    // Sous verrou : ni une demande arrivée entre-temps ni un projet annoncé ne sont à écraser.
    bool enregistrableLibre() const { return !aPrendre && annoncePrise == annonces; }

    // Au travailleur seul.
    EcouteReference ecoute;
    Reference reference;
    std::uint32_t numero = 0;
    std::string derniereErreur;

    std::atomic<bool> demandeEnAttente{false}, enCours{false};

    // Partagé, sous verrou.
    mutable std::mutex verrou;
    std::optional<SourceReference> aEcouter;
    std::optional<Reference> aPrendre; // effacée ou restaurée
    Reference enregistrable;
    // Tant que la dernière annonce n'est pas prise, enregistrable est la référence de ce projet-là.
    std::uint64_t annonces = 0, annoncePrise = 0;
};

} // namespace talve
