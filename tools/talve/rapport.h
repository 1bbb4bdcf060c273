#pragma once
// Ce que l'interface VST3 ne montre pas, recalculé depuis l'appris enregistré par le cœur sans JUCE :
// instrument, zone, gains des cloches, écarts avant et après, compensation de sonie.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "coeur/appris.h"
#include "coeur/reference.h"
#include "dessin/ecarts.h"
#include "ecoute/caracteristiques.h"
#include "moteur/courbe.h"

namespace talve::cli {

struct Sonies {
    double entree = 0.0; // LUFS
    std::optional<double> sortie;
};

// Ce que l'écoute a entendu du fichier : les secondes jouées, rejouées en boucle au-delà de sa durée.
struct Lecture {
    double jouees = 0.0, fichier = 0.0; // s
};

// Le paquet VST3 chargé.
struct Paquet {
    std::string chemin, version;
};

struct Rapport {
    std::string nomPiste;
    int reconnue = 0;
    double confiance = 0.0;
    int source = 0;
    std::string note;
    Caracteristiques traits; // ceux que la reconnaissance par le son a lus
    int familleUtilisee = 0;
    bool choixManuel = false;
    double secondes = 0.0;
    std::string reference; // le nom de la référence que la correction vise ; vide si elle vise une pente
    Provenance provenance = Provenance::fichier; // d'où vient cette référence
    int cible = 0;         // sinon, la pente visée
    double pente = 0.0;    // dB/oct, celle de la pente libre
    std::optional<Lecture> lecture; // absente quand l'état donné tenait déjà l'écoute
    std::uint64_t perdus = 0; // échantillons que l'écoute n'a pas vus
    bool zoneValide = false;
    bool aVisee = false; // une ligne visée dans la zone : les écarts ont un sens
    double zoneBasHz = 0.0, zoneHautHz = 0.0;
    double frequence = 0.0;
    Courbe gains{};
    int nbClochesUtiles = 0;
    double quantite = 0.0; // Amount en vigueur, 0..2
    bool bypass = false;
    Ecarts avant, apres;
    float compensation50 = 0, compensation100 = 0, compensation200 = 0; // dB
    Sonies sonies;
    Paquet paquet;
    std::vector<std::string> avis;
};

// reference : celle de l'état, que l'appris vise s'il a été fait sur elle.
Rapport faireRapport(Appris appris, const Reference& reference, double frequence, double quantite, bool bypass,
                     const Sonies& sonies);

void ecrireTexte(std::ostream& flux, const Rapport& r);
void ecrireJson(std::ostream& flux, const Rapport& r);

} // namespace talve::cli
