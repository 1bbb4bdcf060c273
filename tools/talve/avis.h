#pragma once
// Les avis d'un lancement : ce qui ne l'arrête pas mais que l'utilisateur doit savoir (canaux recopiés,
// option sans effet, réglage arrondi…). Dits sur la sortie d'erreur à mesure, et gardés pour le rapport.
#include <string>
#include <vector>

namespace talve::cli {

class Avis {
public:
    explicit Avis(bool muet) : silencieux(muet) {}

    void dire(const std::string& texte);
    const std::vector<std::string>& tous() const { return liste; }

private:
    bool silencieux;
    std::vector<std::string> liste;
};

} // namespace talve::cli
