#pragma once
// Les trames rangées par niveau en 66 classes de 2 dB. Le seuil n'est connu qu'à la fin, relatif au niveau
// moyen de la piste : garder les classes plutôt que les trames permet d'écarter les passages faibles après coup.
#include <array>

#include "ecoute/bandes.h"

namespace talve {

constexpr int nbClasses = 66;
constexpr double niveauPremierSon = -70.0; // une trame au-dessus marque le début du son

// La classe où une trame de ce niveau est rangée.
int classeDuNiveau(double niveau);

using PuissancesBandes = std::array<double, nbBandes>;

struct ClasseNiveau {
    double trames = 0;
    double puissance = 0;
    PuissancesBandes sommes{};
    double milieu = 0;
    double cotes = 0;
};

// Une trame analysée, avec l'énergie milieu et côtés accumulée depuis la précédente.
struct TrameAnalysee {
    double niveau;
    double puissance;
    PuissancesBandes bandes;
    double milieu;
    double cotes;
};

struct Mesure {
    double seuil;    // dB ; 1000 tant qu'aucun son n'est entendu
    double secondes; // de son, au-dessus du seuil
    double ecoule;   // secondes depuis la première trame au-dessus de −70 dB
    bool absurde = false; // presque toutes les trames qui ne sont pas du silence ont été écartées
};

struct BruitDeFond {
    Bandes bruit;
    bool aBruit;
};

struct EnergiesStereo {
    double milieu;
    double cotes;
};

class ClassesNiveau {
public:
    void effacer();
    // Compte toute trame ; un silence numérique n'est pas rangé.
    void ranger(const TrameAnalysee& trame);
    // Une trame écartée (trop d'échantillons absurdes) compte dans le temps écoulé, pas dans les classes.
    void ecarter()
    {
        tramesAnalysees += 1.0;
        tramesEcartees += 1.0;
    }

    // dureeTrame : secondes entre deux trames analysées (0 tant que rien n'est préparé).
    Mesure mesurer(double dureeTrame) const;
    // Spectre moyen des classes au niveau seuil ou au-dessus.
    Bandes spectreFiltre(double seuil) const;
    BruitDeFond bruitDeFond(double seuil) const;
    EnergiesStereo energiesStereo(double seuil) const;
    // Les classes dont le niveau atteint le seuil : celles dont le spectre et les traits sont tirés.
    std::array<bool, nbClasses> retenues(double seuil) const;

private:
    std::array<ClasseNiveau, nbClasses> classes{};
    double tramesAnalysees = 0;
    double tramesEcartees = 0;
    double premiereTrame = -1;
};

} // namespace talve
