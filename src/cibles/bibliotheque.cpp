#include "cibles/bibliotheque.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <system_error>

#include "cibles/utf8.h"

#ifdef _WIN32
#include <cwchar>
#endif

namespace talve {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t octetsNomFichierMax = 60; // avant le suffixe et l'extension
constexpr int suffixesMax = 1000;
constexpr const char* reservesWindows[] = {"con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4",
                                           "com5", "com6", "com7", "com8", "com9", "lpt1", "lpt2", "lpt3",
                                           "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};

// Un fichier temporaire du dossier, caché de la liste, que personne d'autre n'écrit en même temps.
fs::path fichierTemporaire(const fs::path& fichier)
{
    static std::atomic<unsigned> compteur{0};
    const auto instant = std::chrono::steady_clock::now().time_since_epoch().count();
    return fichier.parent_path()
           / cheminUtf8("." + texteChemin(fichier.filename()) + ".tmp-" + std::to_string(instant) + "-"
                        + std::to_string(compteur++));
}

// Là, même en lien mort ; dans le doute (un dossier qu'on ne peut pas lire), là aussi.
bool existe(const fs::path& p)
{
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

std::string nomCourt(const fs::path& p) { return texteChemin(p.filename()); }

} // namespace

std::optional<std::string> variableDuProcessus(const char* nom)
{
#ifdef _WIN32
    const std::wstring large(nom, nom + std::char_traits<char>::length(nom));
    const wchar_t* v = _wgetenv(large.c_str());
    if (v == nullptr)
        return std::nullopt;
    return texteChemin(fs::path(v));
#else
    const char* v = std::getenv(nom);
    if (v == nullptr)
        return std::nullopt;
    return std::string(v);
#endif
}

std::string FichierSaute::message() const { return nomCourt(fichier) + " : " + raison; }

fs::path cheminUtf8(const std::string& texte) { return fs::u8path(texte); }

std::string texteChemin(const fs::path& chemin) { return chemin.u8string(); }

fs::path dossierCibles(bool windows, const LireVariable& variable)
{
    const auto sousDossier = [](const fs::path& base) { return base / "Talve" / "cibles"; };
    if (windows) {
        const auto appdata = variable("APPDATA");
        return appdata && !appdata->empty() ? sousDossier(cheminUtf8(*appdata)) : fs::path();
    }
    if (const auto xdg = variable("XDG_CONFIG_HOME"); xdg && !xdg->empty() && xdg->front() == '/')
        return sousDossier(cheminUtf8(*xdg));
    if (const auto home = variable("HOME"); home && !home->empty() && home->front() == '/')
        return sousDossier(cheminUtf8(*home) / ".config");
    return {};
}

fs::path dossierCibles()
{
#ifdef _WIN32
    constexpr bool windows = true;
#else
    constexpr bool windows = false;
#endif
    return dossierCibles(windows, variableDuProcessus);
}

std::string nomDeFichier(const std::string& nomCible)
{
    std::string base;
    for (std::size_t i = 0; i < nomCible.size();) {
        const auto c = static_cast<unsigned char>(nomCible[i]);
        const std::size_t longueur = utf8::longueurCaractere(nomCible, i);
        const std::size_t n = longueur > 0 ? longueur : 1;
        if (base.size() + n > octetsNomFichierMax)
            break;
        if (c >= 0x80 && longueur > 0)
            base += nomCible.substr(i, n);
        else if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))
            base += static_cast<char>(c);
        else if (c >= 'A' && c <= 'Z')
            base += static_cast<char>(c - 'A' + 'a');
        else if (!base.empty() && base.back() != '-')
            base += '-';
        i += n;
    }
    while (!base.empty() && base.back() == '-')
        base.pop_back();
    if (base.empty())
        base = "cible";
    if (std::find(std::begin(reservesWindows), std::end(reservesWindows), base) != std::end(reservesWindows))
        base = "cible-" + base;
    return base + extensionCible;
}

LectureCible lireCible(const fs::path& fichier)
{
    if (texteChemin(fichier.extension()) != extensionCible)
        return {std::nullopt, std::string("pas une cible de Talve (nom en ") + extensionCible + " attendu)"};
    std::error_code ec;
    const auto etat = fs::status(fichier, ec);
    if (etat.type() == fs::file_type::not_found)
        return {std::nullopt, "introuvable (un lien vers un fichier absent ?)"};
    if (ec)
        return {std::nullopt, "illisible (" + ec.message() + ")"};
    // Un tube ou un périphérique ferait attendre la lecture : seul un fichier ordinaire est ouvert.
    if (!fs::is_regular_file(etat))
        return {std::nullopt, "pas un fichier ordinaire"};
    const auto taille = fs::file_size(fichier, ec);
    if (ec)
        return {std::nullopt, "illisible (" + ec.message() + ")"};
    const auto tropGros = [](std::uintmax_t octets) {
        return LectureCible{std::nullopt, "trop gros (" + std::to_string(octets) + " octets ; une cible en fait "
                                              "quelques milliers, " + std::to_string(octetsCibleMax) + " au plus)"};
    };
    if (taille > octetsCibleMax)
        return tropGros(taille);
    std::ifstream flux(fichier, std::ios::binary);
    if (!flux)
        return {std::nullopt, "illisible"};
    // Lu jusqu'à la borne et un octet de plus : un fichier qui grandit entre-temps reste borné.
    std::string texte(static_cast<std::size_t>(octetsCibleMax) + 1, '\0');
    flux.read(texte.data(), static_cast<std::streamsize>(texte.size()));
    texte.resize(static_cast<std::size_t>(flux.gcount()));
    if (texte.size() > octetsCibleMax)
        return tropGros(texte.size());
    return lireTexteCible(texte);
}

Bibliotheque listerCibles(const fs::path& dossier)
{
    Bibliotheque b;
    std::error_code ec;
    if (dossier.empty() || !existe(dossier))
        return b;
    fs::directory_iterator it(dossier, ec);
    if (ec) {
        b.erreur = texteChemin(dossier) + " : illisible (" + ec.message() + ")";
        return b;
    }
    std::vector<fs::path> fichiers;
    std::size_t vus = 0;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) {
            b.erreur = texteChemin(dossier) + " : lecture interrompue (" + ec.message() + ")";
            break;
        }
        if (++vus > fichiersCiblesMax) {
            b.erreur = texteChemin(dossier) + " : plus de " + std::to_string(fichiersCiblesMax)
                       + " fichiers, les suivants ne sont pas lus";
            break;
        }
        // Les fichiers cachés (dont les temporaires d'une écriture en cours) et les sous-dossiers ne sont pas
        // des cibles, et personne ne les y a mis pour qu'on les lise.
        const std::string nom = nomCourt(it->path());
        std::error_code e;
        if (nom.empty() || nom.front() == '.' || it->is_directory(e))
            continue;
        fichiers.push_back(it->path());
    }
    std::sort(fichiers.begin(), fichiers.end());
    std::map<std::string, fs::path> parNom;
    for (const auto& f : fichiers) {
        auto lu = lireCible(f);
        if (!lu.cible) {
            b.sautes.push_back({f, lu.erreur});
            continue;
        }
        const auto [deja, neuf] = parNom.emplace(lu.cible->nom, f);
        if (!neuf) {
            b.sautes.push_back({f, "même nom que " + nomCourt(deja->second)});
            continue;
        }
        b.cibles.push_back({std::move(*lu.cible), f});
    }
    std::sort(b.cibles.begin(), b.cibles.end(),
              [](const CibleTrouvee& a, const CibleTrouvee& c) { return a.cible.nom < c.cible.nom; });
    return b;
}

Ecriture ecrireCible(const fs::path& dossier, const CiblePerso& cible)
{
    if (const auto defaut = defautCible(cible); !defaut.empty())
        return {{}, "cible refusée : " + defaut};
    if (dossier.empty())
        return {{}, "pas de dossier de configuration (ni APPDATA, ni XDG_CONFIG_HOME, ni HOME)"};
    std::error_code ec;
    fs::create_directories(dossier, ec);
    if (ec)
        return {{}, texteChemin(dossier) + " : impossible à créer (" + ec.message() + ")"};
    const Bibliotheque b = listerCibles(dossier);
    if (!b.erreur.empty())
        return {{}, b.erreur};
    fs::path fichier;
    for (const auto& t : b.cibles)
        if (t.cible.nom == cible.nom)
            fichier = t.fichier;
    const std::string base = nomDeFichier(cible.nom);
    const std::string sansExtension = base.substr(0, base.size() - std::char_traits<char>::length(extensionCible));
    for (int n = 1; fichier.empty(); ++n) {
        if (n > suffixesMax)
            return {{}, "plus de nom de fichier libre pour " + base};
        const auto candidat =
            dossier / cheminUtf8(n == 1 ? base : sansExtension + "-" + std::to_string(n) + extensionCible);
        if (!existe(candidat))
            fichier = candidat;
    }

    const fs::path temporaire = fichierTemporaire(fichier);
    {
        std::ofstream flux(temporaire, std::ios::binary | std::ios::trunc);
        const std::string texte = texteCible(cible);
        flux.write(texte.data(), static_cast<std::streamsize>(texte.size()));
        flux.close();
        if (!flux) {
            fs::remove(temporaire, ec);
            return {{}, texteChemin(fichier) + " : écriture impossible"};
        }
    }
    fs::rename(temporaire, fichier, ec);
    if (ec) {
        const std::string raison = ec.message();
        fs::remove(temporaire, ec);
        return {{}, texteChemin(fichier) + " : écriture impossible (" + raison + ")"};
    }
    return {fichier, {}};
}

Suppression supprimerCible(const fs::path& dossier, const std::string& nom)
{
    const Bibliotheque b = listerCibles(dossier);
    for (const auto& t : b.cibles) {
        if (t.cible.nom != nom)
            continue;
        std::error_code ec;
        if (!fs::remove(t.fichier, ec) || ec)
            return {true, texteChemin(t.fichier) + " : suppression impossible (" + ec.message() + ")"};
        return {true, {}};
    }
    return {false, b.erreur};
}

} // namespace talve
