#pragma once
// L'écoute d'une référence, par morceaux : la même écoute que celle d'une piste (bandes, porte, budget, sur
// l'analyseur de l'écoute). Un fichier est rejoué depuis le début s'il est trop court pour le budget ; le
// side-chain arrive par un anneau de capture que le fil audio remplit, et l'écoute attend son son comme
// celle d'une piste. Sur le fil du travailleur (qui rend la main entre deux morceaux) ou dans l'outil, d'un coup.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coeur/reference.h"
#include "ecoute/analyseur.h"

namespace talve {

// Un fichier lu à la demande : sa fréquence, sa longueur et la lecture d'un morceau à une position.
struct SourceReference {
    std::string nom;
    double frequence = 0;
    std::int64_t longueur = 0; // échantillons par canal
    // Remplit gauche et droite (droite = gauche en mono) de nombre échantillons à partir de debut.
    std::function<void(std::int64_t debut, int nombre, float* gauche, float* droite)> lire;
    std::string origine; // le fichier, tel qu'une cible apprise de lui le nomme (son nom, extension comprise)
};

// Une écoute finie, telle qu'une cible l'apprend : d'où elle vient, son spectre, sa fréquence et son son.
struct EcouteCible {
    std::string origine;  // le fichier (son nom) ou la piste, tel qu'il sera écrit dans la cible
    Bandes spectre{};     // le spectre appris, comme celui d'une référence
    double frequence = 0; // d'échantillonnage, Hz
    double secondes = 0;  // de son
};

// Ce qu'une écoute lit au plus d'une référence : le plus souvent un mix, elle a fini bien avant (60 s
// après le premier son, 8 s de son suffisent).
constexpr double lectureReferenceMaxSecondes = 120.0;

class EcouteReference {
public:
    enum class Etat { enCours, finie, pasAssezDeSon };

    // Alloue l'analyseur et son anneau : hors du fil audio. Au-delà de lectureMax secondes lues, l'écoute
    // n'a pas eu assez de son.
    void commencer(SourceReference source, double lectureMax = lectureReferenceMaxSecondes);
    // Écoute au plus ce nombre de secondes du fichier de plus.
    Etat avancer(double secondes);
    // Le side-chain : ce que le fil audio écrit dans cet anneau à partir de maintenant, à cette fréquence. Il
    // n'a pas de fin : l'écoute attend le son, sans limite, comme celle d'une piste.
    void commencerSurAnneau(AnneauCapture& anneau, const std::string& nom, double frequence);
    // Lit tout ce que l'anneau tient ; finie quand le budget est atteint.
    Etat avancerSurAnneau();
    double secondesDeSon() const { return analyseur.mesurer().secondes; }
    // La référence apprise, une fois l'écoute finie.
    Reference resultat() const;
    EcouteCible ecouteCible() const;

private:
    SourceReference source;
    std::unique_ptr<AnneauCapture> anneauPropre;
    AnneauCapture* anneau = nullptr; // le sien (un fichier) ou celui du side-chain
    Analyseur analyseur;
    std::int64_t lus = 0, lusMax = 0;
    std::vector<float> gauche, droite;
    Etat etat = Etat::pasAssezDeSon;
};

// L'écoute entière d'un coup ; rien si le fichier n'a pas assez de son pour finir l'écoute.
std::optional<Reference> ecouterReference(SourceReference source);

} // namespace talve
