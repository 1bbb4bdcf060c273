#pragma once
// Sonie intégrée d'un fichier (UIT-R BS.1770-4), mesurée au fil du rendu : pondération K en deux étages,
// blocs de 400 ms qui se recouvrent aux trois quarts, porte absolue à −70 LUFS puis relative à −10 LU.
// Les canaux suivent l'ordre 5.1 habituel : gauche, droite, centre, LFE (ignoré), surround gauche et
// droit (×1,41) ; au-delà, ignorés. Un seul passage par échantillon, sans entrelacer ni copier. Un échantillon
// absurde (ecoute/son_absurde.h) compte comme un zéro.
#include <vector>

namespace talve::cli {

class SonieIntegree {
public:
    SonieIntegree(int canaux, double frequence);

    // Les n échantillons suivants de chaque canal.
    void ajouter(const float* const* canaux, int n);
    // LUFS ; −infini quand aucun bloc ne passe les portes.
    double lufs() const;

private:
    struct Biquad {
        double b0, b1, b2, a1, a2;
    };
    // Deux voies côte à côte (extension vectorielle de GCC et Clang, sur toute architecture).
    using Paire = double __attribute__((vector_size(16)));
    struct Memoire {
        Paire x1{}, x2{}, y1{}, y2{}, z1{}, z2{};
        Paire poids{};
    };
    // Somme pondérée des carrés filtrés de deux voies sur n échantillons.
    double energiePonderee(const float* x0, const float* x1, int n, Memoire& m) const;

    Biquad plateau{}, passeHaut{};
    std::vector<int> voies; // les canaux qui comptent
    std::vector<Memoire> memoires; // une par paire de voies
    int parQuart;      // échantillons dans 100 ms
    int dansQuart = 0; // déjà comptés dans le quart en cours
    double quart = 0.0;
    std::vector<double> quarts; // énergie pondérée de chaque tranche complète de 100 ms
};

} // namespace talve::cli
