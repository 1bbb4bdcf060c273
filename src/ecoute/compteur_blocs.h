#pragma once
// Le niveau-mètre de 10 ms : histogramme des niveaux de blocs (pour le « punch ») et détecteur d'attaques.
#include <array>

#include "ecoute/bandes.h"
#include "ecoute/niveaux.h"

namespace talve {

constexpr int nbCasesHisto = 140; // cases de 1 dB, de −130 dB à +9 dB et au-delà
constexpr double decalageHisto = 130.0;

// Case d'un niveau de bloc, bornée aux deux bouts de l'histogramme.
inline int caseHisto(double niveau) { return caseBornee(niveau + decalageHisto, nbCasesHisto); }

struct HistogrammeBlocs {
    std::array<double, nbCasesHisto> compte{};
    std::array<double, nbCasesHisto> puissance{}; // somme des puissances moyennes des blocs
};

class CompteurBlocs {
public:
    void preparer(int echantillonsParBloc);
    void effacer();

    // Un échantillon de la voie milieu, au carré ; absurde, il a été lu comme un zéro. Un bloc qui en tient
    // trop ne compte ni pour le punch ni pour les attaques.
    void ajouter(double milieuCarre, bool absurde)
    {
        energieBloc += milieuCarre;
        absurdesBloc += absurde ? 1 : 0;
        if (++echantillonsBloc >= tailleBloc)
            finirBloc();
    }

    const HistogrammeBlocs& histogramme() const { return histo; }
    double nombreAttaques() const { return attaques; }

private:
    void finirBloc();
    // u : puissance moyenne du bloc.
    void compterBloc(double u);

    int tailleBloc = 1;
    HistogrammeBlocs histo;
    double energieBloc = 0;
    int echantillonsBloc = 0;
    int absurdesBloc = 0;
    int attenteAttaque = 0;
    double niveauAvantDernier = niveauAbsent;
    double niveauDernier = niveauAbsent;
    double attaques = 0;
};

} // namespace talve
