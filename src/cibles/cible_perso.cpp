#include "cibles/cible_perso.h"

#include <charconv>
#include <cmath>
#include <set>
#include <system_error>
#include <utility>

#include "cibles/utf8.h"

namespace talve {

namespace {

constexpr std::string_view entete = "talve-cible ";
constexpr int versionFormat = 1;
constexpr std::string_view explication =
    "# Cible personnelle de Talve (docs/cibles.md) : spectre à long terme en dB par bande d'un sixième "
    "d'octave (indice, centre en Hz, niveau), niveau moyen ôté ; -200 : rien dans cette bande.";
constexpr std::string_view marqueOrdre = "\xEF\xBB\xBF"; // qu'un éditeur de texte a pu ajouter
constexpr double secondesCibleMax = 1e7;
constexpr std::size_t dateMax = 64; // octets

bool controle(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Sur une ligne, en UTF-8 : un caractère de contrôle devient une espace, un octet invalide un « ? ».
std::string uneLigne(std::string_view texte)
{
    std::string r;
    for (std::size_t i = 0; i < texte.size();) {
        const std::size_t n = utf8::longueurCaractere(texte, i);
        if (n == 0) {
            r += '?';
            ++i;
        } else {
            r += controle(static_cast<unsigned char>(texte[i])) ? std::string(1, ' ') : std::string(texte.substr(i, n));
            i += n;
        }
    }
    return r;
}

template <class T>
std::string nombre(T v)
{
    char tampon[64];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, v);
    return std::string(tampon, r.ptr);
}

// Le nombre qui occupe tout le texte.
template <class T>
std::optional<T> lireNombre(std::string_view texte)
{
    T v{};
    const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    if (r.ec != std::errc() || r.ptr != texte.data() + texte.size())
        return std::nullopt;
    return v;
}

// Coupe le texte à la première espace : le premier mot et la suite (vide s'il n'y a pas d'espace).
std::pair<std::string_view, std::string_view> couper(std::string_view texte)
{
    const auto espace = texte.find(' ');
    if (espace == std::string_view::npos)
        return {texte, {}};
    return {texte.substr(0, espace), texte.substr(espace + 1)};
}

class Lecteur {
public:
    LectureCible lire(std::string_view texte);

private:
    // Faux, et l'erreur notée, si la ligne est fautive.
    bool ligne(std::string_view cle, std::string_view valeur);
    bool faute(std::string message)
    {
        erreur = "ligne " + std::to_string(numero) + " : " + std::move(message);
        return false;
    }
    bool unique(std::string_view cle)
    {
        if (!vues.insert(std::string(cle)).second)
            return faute("« " + std::string(cle) + " » donné deux fois");
        return true;
    }

    CiblePerso cible;
    std::set<std::string> vues;
    std::array<bool, nbBandes> bandeLue{};
    int numero = 0;
    std::string erreur;
};

LectureCible Lecteur::lire(std::string_view texte)
{
    if (texte.empty())
        return {std::nullopt, "fichier vide"};
    if (texte.substr(0, marqueOrdre.size()) == marqueOrdre)
        texte.remove_prefix(marqueOrdre.size());
    while (!texte.empty()) {
        const auto fin = texte.find('\n');
        std::string_view l = texte.substr(0, fin);
        texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
        ++numero;
        if (!l.empty() && l.back() == '\r')
            l.remove_suffix(1);
        if (numero == 1) {
            if (l.substr(0, entete.size()) != entete)
                return {std::nullopt, "pas une cible de Talve (la première ligne n'est pas « talve-cible 1 »)"};
            const auto version = lireNombre<int>(l.substr(entete.size()));
            if (!version || *version < 1)
                return {std::nullopt, "pas une cible de Talve (version illisible)"};
            if (*version > versionFormat)
                return {std::nullopt, "format de version " + std::to_string(*version) + ", plus récent que ce Talve"};
            continue;
        }
        if (l.empty() || l.front() == '#')
            continue;
        if (!utf8::valide(l))
            return {std::nullopt, "ligne " + std::to_string(numero) + " : texte qui n'est pas de l'UTF-8"};
        for (const char c : l)
            if (controle(static_cast<unsigned char>(c)))
                return {std::nullopt, "ligne " + std::to_string(numero) + " : caractère de contrôle"};
        const auto [cle, valeur] = couper(l);
        if (!ligne(cle, valeur))
            return {std::nullopt, erreur};
    }
    if (cible.nom.empty())
        return {std::nullopt, "pas de nom"};
    if (cible.date.empty())
        return {std::nullopt, "pas de date"};
    for (int j = 0; j < nbBandes; ++j)
        if (!bandeLue[static_cast<size_t>(j)])
            return {std::nullopt, "il manque la bande " + std::to_string(j)};
    return {std::move(cible), {}};
}

bool Lecteur::ligne(std::string_view cle, std::string_view valeur)
{
    if (cle == "nom") {
        const auto nom = nomDeCible(valeur);
        if (!nom || *nom != valeur)
            return faute("nom vide, trop long ou entouré d'espaces");
        cible.nom = *nom;
        return unique(cle);
    }
    if (cle == "famille") {
        const auto f = lireNombre<int>(couper(valeur).first); // la suite n'est que le nom, pour qui lit
        if (!f || *f < 0 || *f >= nbFamilles)
            return faute("famille hors de 0 à " + std::to_string(nbFamilles - 1));
        cible.famille = *f;
        return unique(cle);
    }
    if (cle == "date") {
        if (valeur.empty() || valeur.size() > dateMax)
            return faute("date vide ou trop longue");
        cible.date = std::string(valeur);
        return unique(cle);
    }
    if (cle == "secondes") {
        const auto s = lireNombre<double>(valeur);
        if (!s || !std::isfinite(*s) || *s < 0 || *s > secondesCibleMax)
            return faute("secondes illisibles");
        cible.secondes = *s;
        return unique(cle);
    }
    if (cle == "origine") {
        cible.origines.emplace_back(valeur);
        return true;
    }
    if (cle == "bande") {
        const auto [indice, suite] = couper(valeur);
        const auto [centre, niveau] = couper(suite);
        const auto j = lireNombre<int>(indice);
        const auto l = lireNombre<float>(niveau);
        if (!j || *j < 0 || *j >= nbBandes)
            return faute("bande hors de 0 à " + std::to_string(nbBandes - 1));
        if (!lireNombre<double>(centre) || !l || !std::isfinite(*l) || *l < niveauAbsent || *l > niveauEnregistreMax)
            return faute("bande " + std::to_string(*j) + " illisible ou hors de -200 à 40 dB");
        auto& lue = bandeLue[static_cast<size_t>(*j)];
        if (lue)
            return faute("bande " + std::to_string(*j) + " donnée deux fois");
        lue = true;
        cible.spectre[static_cast<size_t>(*j)] = *l > seuilAbsent ? *l : niveauAbsent;
        return true;
    }
    // Une clé inconnue est laissée à une version plus récente qui l'aurait ajoutée sans changer le format.
    return true;
}

} // namespace

bool CiblePerso::operator==(const CiblePerso& autre) const
{
    return nom == autre.nom && spectre == autre.spectre && famille == autre.famille && origines == autre.origines
           && date == autre.date && secondes == autre.secondes;
}

std::optional<std::string> nomDeCible(std::string_view brut)
{
    if (!utf8::valide(brut))
        return std::nullopt;
    std::string nom = uneLigne(brut);
    // Coupé au caractère, jamais au milieu d'un.
    std::size_t octets = 0;
    for (std::size_t caracteres = 0; octets < nom.size() && caracteres < caracteresNomCibleMax; ++caracteres)
        octets += utf8::longueurCaractere(nom, octets);
    nom.resize(octets);
    const auto debut = nom.find_first_not_of(' ');
    if (debut == std::string::npos)
        return std::nullopt;
    return nom.substr(debut, nom.find_last_not_of(' ') - debut + 1);
}

std::string defautCible(const CiblePerso& c)
{
    if (nomDeCible(c.nom) != c.nom)
        return "nom vide, trop long, entouré d'espaces ou qui n'est pas de l'UTF-8";
    if (c.date.empty() || c.date.size() > dateMax || uneLigne(c.date) != c.date)
        return "date vide, trop longue ou sur plusieurs lignes";
    if (c.famille < 0 || c.famille >= nbFamilles)
        return "famille hors de 0 à " + std::to_string(nbFamilles - 1);
    if (!std::isfinite(c.secondes) || c.secondes < 0 || c.secondes > secondesCibleMax)
        return "secondes hors de la plage";
    for (const auto& o : c.origines)
        if (uneLigne(o) != o)
            return "origine sur plusieurs lignes ou qui n'est pas de l'UTF-8";
    for (const float v : c.spectre)
        if (!std::isfinite(v) || v < niveauAbsent || v > niveauEnregistreMax)
            return "spectre hors de -200 à 40 dB";
    return {};
}

std::string texteCible(const CiblePerso& c)
{
    std::string t;
    t += std::string(entete) + std::to_string(versionFormat) + '\n';
    t += std::string(explication) + '\n';
    t += "nom " + uneLigne(c.nom) + '\n';
    t += "famille " + std::to_string(c.famille) + ' ' + nomFamille(c.famille) + '\n';
    t += "date " + uneLigne(c.date) + '\n';
    t += "secondes " + nombre(c.secondes) + '\n';
    for (const auto& o : c.origines)
        t += "origine " + uneLigne(o) + '\n';
    for (int j = 0; j < nbBandes; ++j)
        t += "bande " + std::to_string(j) + ' ' + std::to_string(std::lround(frequenceBande(j))) + ' '
             + nombre(c.spectre[static_cast<size_t>(j)] > seuilAbsent ? c.spectre[static_cast<size_t>(j)] : niveauAbsent)
             + '\n';
    return t;
}

LectureCible lireTexteCible(std::string_view texte) { return Lecteur().lire(texte); }

} // namespace talve
