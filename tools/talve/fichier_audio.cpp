#include "talve/fichier_audio.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "talve/echec.h"

namespace talve::cli {

namespace {

std::string chemin(const juce::File& f) { return f.getFullPathName().toStdString(); }

bool memeFichier(const juce::File& a, const juce::File& b)
{
    namespace fs = std::filesystem;
    std::error_code e;
    const fs::path pa(chemin(a)), pb(chemin(b));
    if (fs::exists(pa, e) && fs::exists(pb, e))
        return fs::equivalent(pa, pb, e);
    return fs::weakly_canonical(pa, e) == fs::weakly_canonical(pb, e);
}

// Une erreur du système en mots, pour les cas que l'on rencontre en écrivant un rendu.
std::string raisonSysteme(int erreur)
{
    switch (erreur) {
    case EACCES:
    case EPERM: return "permission refusée";
    case EROFS: return "système de fichiers en lecture seule";
    case ENOSPC: return "disque plein";
    case EDQUOT: return "quota du disque dépassé";
    case ENOENT: return "chemin introuvable";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    default: return std::strerror(erreur);
    }
}

} // namespace

std::string raisonDossierNonInscriptible(const juce::File& dossier, bool creer)
{
    const auto nom = chemin(dossier);
    std::error_code e;
    if (creer && !std::filesystem::create_directories(nom, e) && e)
        return "le dossier " + nom + " ne peut pas être créé (" + raisonSysteme(e.value()) + ")";
    if (!dossier.isDirectory())
        return "le dossier " + nom + " n'existe pas";
    // Un vrai fichier, créé puis effacé : les droits seuls ne disent rien d'un disque en lecture seule
    // ni d'un administrateur.
    auto essai = nom + "/.talve-essai-XXXXXX";
    const int f = mkstemp(essai.data());
    if (f < 0)
        return "le dossier " + nom + " n'est pas inscriptible (" + raisonSysteme(errno) + ")";
    close(f);
    unlink(essai.c_str());
    return {};
}

void verifierSortie(const juce::File& entree, const juce::File& sortie)
{
    if (memeFichier(entree, sortie))
        throw Echec{Code::sortieEgaleEntree,
                    "Refusé : la sortie " + chemin(sortie) + " est le fichier d'entrée, qui ne doit pas être écrasé."};
    if (sortie.isDirectory())
        throw Echec{Code::sortieImpossible, "Impossible d'écrire " + chemin(sortie) +
                                                " : c'est un dossier existant ; donne le nom du fichier à écrire."};
    const auto raison = raisonDossierNonInscriptible(sortie.getParentDirectory(), false);
    if (!raison.empty())
        throw Echec{Code::sortieImpossible, "Impossible d'écrire " + chemin(sortie) + " : " + raison + "."};
}

void ecrireAtomiquement(const juce::File& sortie, const std::function<bool(const juce::File&)>& ecrire)
{
    juce::TemporaryFile temporaire(sortie);
    errno = 0;
    if (!ecrire(temporaire.getFile()) || !temporaire.overwriteTargetFileWithTemporary())
        throw Echec{Code::sortieImpossible, "Impossible d'écrire " + chemin(sortie) + " : " +
                                                (errno != 0 ? raisonSysteme(errno) : "raison inconnue") + "."};
}

void ecrireOctets(const juce::File& sortie, const juce::MemoryBlock& octets)
{
    ecrireAtomiquement(sortie, [&](const juce::File& f) { return f.replaceWithData(octets.getData(), octets.getSize()); });
}

} // namespace talve::cli
