#pragma once
// La table des options : chacune avec ses commandes, sa valeur, sa plage, son défaut, son unité et son aide.
// L'analyse de la ligne et l'aide lisent la même table ; une option nouvelle n'est qu'une ligne de plus.
#include <optional>
#include <string>
#include <vector>

#include "talve/arguments.h"

namespace talve::cli {

// Les commandes auxquelles une option s'applique.
enum Pour : unsigned {
    pourAnalyse = 1,
    pourRendu = 2,
    pourLot = 4,
    pourCibleApprendre = 8,
    pourCibleListe = 16,
    pourCibleSupprimer = 32,
    pourVersion = 64,
};

// Toutes les commandes, dans l'ordre de l'aide.
constexpr Commande commandes[] = {Commande::analyse,        Commande::rendu,      Commande::lot,
                                  Commande::cibleApprendre, Commande::cibleListe, Commande::cibleSupprimer,
                                  Commande::version};

struct Plage {
    double minimum, maximum;
    double pas = 0; // 0 : tout nombre ; 1 : un entier
};

struct DefinitionOption {
    const char* nom; // « --amount »
    unsigned commandes;
    const char* valeur; // le nom de la valeur dans l'aide ; nullptr pour un interrupteur
    std::optional<Plage> plage;
    std::string defaut; // vide : aucun
    const char* unite;
    const char* aide;
    // Lit la valeur (vide pour un interrupteur) dans les options ; lève Echec (usage).
    void (*poser)(Options& options, const DefinitionOption& definition, const std::string& valeur);
};

const std::vector<DefinitionOption>& definitionsOptions();
// « de 0 à 200 % ».
std::string plageEnMots(const Plage& plage, const char* unite);
// nullptr si aucune option ne porte ce nom.
const DefinitionOption* trouverOption(const std::string& nom);

unsigned bitCommande(Commande c);
const char* nomCommande(Commande c); // « cible apprendre » pour une commande de la bibliothèque

// Les noms de --cible, dans l'ordre des choix du paramètre, et ce qu'ils visent.
extern const char* const nomsCibles[];
std::string nomCible(int cible);                 // « bruit rose »
std::string texteCible(int cible, double pente); // « bruit rose (-3,0 dB/oct) »

// Les noms de --famille qui suffisent (sans accents ni casse) : chaque morceau du nom entre « / ».
std::vector<std::string> nomsCourtsFamille(int famille);

} // namespace talve::cli
