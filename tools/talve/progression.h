#pragma once
// La progression sur la sortie d'erreur : une barre pendant l'écoute puis pendant le rendu, redessinée
// sur place seulement sur un terminal ; dans un journal, seules les lignes finales restent.
#include <string>

namespace talve::cli {

class Progression {
public:
    explicit Progression(bool silencieuse);

    // Une barre remplie à fraction (0..1), suivie d'un texte ; réécrit la même ligne.
    void montrer(const std::string& etape, double fraction, const std::string& texte);
    // Termine la ligne en cours par un texte final.
    void finir(const std::string& texte);

private:
    bool muette;
    bool terminal;
    bool ligneOuverte = false;
};

} // namespace talve::cli
