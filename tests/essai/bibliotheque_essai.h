#pragma once
// Une bibliothèque des cibles à part, le temps d'un test ou d'un programme de tests : XDG_CONFIG_HOME pointe sur un
// dossier neuf, effacé à la fin, pour que rien ne lise ni n'écrive celle de l'utilisateur.
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace talve::essai {

class BibliothequeDEssai {
public:
    BibliothequeDEssai()
    {
        std::string modele = (std::filesystem::temp_directory_path() / "talve-config-XXXXXX").string();
        if (mkdtemp(modele.data()) == nullptr)
            throw std::runtime_error("mkdtemp");
        racine = modele;
        if (const char* v = getenv(variable))
            ancienne = v;
        setenv(variable, racine.c_str(), 1);
    }
    ~BibliothequeDEssai()
    {
        if (ancienne)
            setenv(variable, ancienne->c_str(), 1);
        else
            unsetenv(variable);
        std::error_code ec;
        std::filesystem::remove_all(racine, ec);
    }
    BibliothequeDEssai(const BibliothequeDEssai&) = delete;
    BibliothequeDEssai& operator=(const BibliothequeDEssai&) = delete;

    // Le dossier des cibles que Talve y voit (créé à la première cible écrite).
    std::filesystem::path dossier() const { return racine / "Talve" / "cibles"; }

    std::filesystem::path racine;

private:
    static constexpr const char* variable = "XDG_CONFIG_HOME";
    std::optional<std::string> ancienne;
};

} // namespace talve::essai
