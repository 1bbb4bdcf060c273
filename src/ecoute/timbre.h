#pragma once
// Ce que l'écoute retient du grain de la piste pour la reconnaître : trame après trame, si le spectre est
// tonal ou bruité et s'il change d'une trame à l'autre ; de 10 ms en 10 ms, combien le niveau bouge. Rangé
// par classe de niveau (les trames) ou par case de l'histogramme (les blocs), comme le reste de l'écoute,
// pour ne garder à la fin que ce qui passe le seuil. Rien de cela n'est enregistré avec le projet : seule la
// famille reconnue voyage. Le travailleur seul s'en sert ; seul preparer alloue.
#include <array>
#include <vector>

#include "ecoute/classes_niveau.h"
#include "ecoute/compteur_blocs.h"

namespace talve {

struct Timbre {
    double tonalite = 0;  // log2 de la planéité du spectre de 100 Hz à 6 kHz : 0 pour un bruit blanc, très
                          // négatif pour des raies
    double flux = 0;      // changement du spectre d'une trame à la suivante, de 0 (immobile) à 2
    double variation = 0; // dB : écart moyen entre deux blocs de 10 ms qui se suivent
};

class SuiviTimbre {
public:
    void preparer(double frequence, int tailleTrame, int echantillonsParBloc);
    void effacer();

    // Chaque échantillon de la voie milieu, au carré, comme le niveau-mètre.
    void ajouter(double milieuCarre)
    {
        energieBloc += milieuCarre;
        if (++echantillonsBloc >= tailleBloc)
            finirBloc();
    }
    // Une trame rangée : son niveau, ses puissances par case de la FFT et par bande.
    void trame(double niveau, const std::vector<double>& puissances, const PuissancesBandes& bandes);
    // Une trame écartée : le changement de spectre ne se mesure pas par-dessus.
    void rompre() { aPrecedente = false; }

    // retenues : les classes au seuil ou au-dessus ; premiereCase : la première case de blocs comptée.
    Timbre conclure(const std::array<bool, nbClasses>& retenues, int premiereCase) const;

private:
    void finirBloc();

    struct ParClasse {
        double trames = 0, tonalite = 0, paires = 0, flux = 0;
    };
    int caseBasse = 1, caseHaute = 0; // cases de la FFT de 100 Hz à 6 kHz
    int tailleBloc = 1;
    std::array<ParClasse, nbClasses> classes{};
    PuissancesBandes precedente{};
    bool aPrecedente = false;
    std::array<double, nbCasesHisto> blocs{}, ecarts{};
    double energieBloc = 0;
    int echantillonsBloc = 0;
    double niveauPrecedent = niveauAbsent;
};

} // namespace talve
