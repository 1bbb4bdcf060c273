#pragma once
// L'analyseur d'écoute : vide les anneaux de capture, classe les trames par niveau et compte le son.
// Il appartient au travailleur seul ; seul preparerAnalyse alloue.
//
// Un échantillon absurde (ecoute/son_absurde.h) est lu comme un zéro ; la trame FFT ou le bloc de 10 ms
// qui en tiennent plus qu'une petite part sont écartés. Sans cela, une seule valeur infinie mettrait des
// NaN dans l'appris, et une seule valeur énorme porterait le seuil si haut que l'écoute ne finirait jamais.
#include <complex>
#include <cstdint>
#include <vector>

#include "ecoute/budget_ecoute.h"
#include "ecoute/carte_bandes.h"
#include "ecoute/classes_niveau.h"
#include "ecoute/compteur_blocs.h"
#include "ecoute/fft.h"
#include "ecoute/timbre.h"
#include "moteur/anneau_capture.h"

namespace talve {

// Pourquoi consommer a rendu la main.
enum class FinConsommation {
    epuise,       // tout ce qui était capturé est lu
    statut,       // un tic de statut : le travailleur publie un relevé en direct puis rappelle consommer
    budgetAtteint // l'écoute est finie ; ce qui suit le tic reste non lu
};

// La taille de trame FFT de l'analyse à cette fréquence.
int tailleTramePour(double frequence);

class Analyseur {
public:
    void preparerAnalyse(double frequence);
    // Une écoute repart de zéro ; effacerEcoute saute aussi tout ce que l'anneau tient encore.
    void effacer();
    void effacerEcoute(AnneauCapture& anneau);
    FinConsommation consommer(AnneauCapture& anneau);

    Mesure mesurer() const;
    Bandes spectreFiltre(double seuil) const { return classes.spectreFiltre(seuil); }
    BruitDeFond bruitDeFond(double seuil) const { return classes.bruitDeFond(seuil); }
    EnergiesStereo energiesStereo(double seuil) const { return classes.energiesStereo(seuil); }
    std::array<bool, nbClasses> classesRetenues(double seuil) const { return classes.retenues(seuil); }
    const SuiviTimbre& timbre() const { return suiviTimbre; }
    const HistogrammeBlocs& histogramme() const { return blocs.histogramme(); }
    double nombreAttaques() const { return blocs.nombreAttaques(); }
    double frequence() const { return frequenceAnalyse; } // 0 avant la première préparation

private:
    // Un échantillon, dans l'ordre de la vidange ; vrai quand il tombe sur un tic de statut.
    bool avancer(float gauche, float droite);
    void analyserTrame();
    void rangerTrame();

    double frequenceAnalyse = 0;
    int tailleTrame = 0;
    int pas = 0;
    std::int64_t periodeStatut = 1;
    std::vector<double> fenetre;
    double normeFenetre = 0;
    Fft fft;
    CarteBandes carte;
    std::vector<float> trameGauche, trameDroite;
    std::vector<std::complex<double>> bufferFft;
    std::vector<double> puissances;

    int positionTrame = 0;
    int remplissage = 0;
    int compteurPas = 0;
    // Les échantillons absurdes de la trame, marqués à la place qu'ils y tiennent, et leur nombre.
    std::vector<std::uint8_t> absurdes;
    int absurdesDansTrame = 0;
    std::int64_t compteurStatut = 0;
    double energieMilieu = 0, energieCotes = 0;
    CompteurBlocs blocs;
    ClassesNiveau classes;
    SuiviTimbre suiviTimbre;
};

} // namespace talve
