#pragma once
// La progression sur la sortie d'erreur : une barre pendant l'écoute puis pendant le rendu.
#include <string>

namespace talve::cli {

class Progression {
public:
    explicit Progression(bool silencieuse) : muette(silencieuse) {}

    // Une barre remplie à fraction (0..1), suivie d'un texte ; réécrit la même ligne.
    void montrer(const std::string& etape, double fraction, const std::string& texte);
    // Termine la ligne en cours par un texte final.
    void finir(const std::string& texte);

private:
    bool muette;
    bool ligneOuverte = false;
};

// Un nombre à la française : virgule décimale.
std::string nombre(double valeur, int decimales);

} // namespace talve::cli
