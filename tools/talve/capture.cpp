#include "talve/capture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "hote/fenetre.h"
#include "talve/echec.h"
#include "talve/fichier_audio.h"
#include "talve/processus.h"

namespace talve::cli {

namespace {
// Taille de conception de l'éditeur, et le temps laissé à ses minuteries pour peindre le résultat.
constexpr int largeurEditeur = 920, hauteurEditeur = 668;
constexpr int peintureMs = 1500;
// Posée avant la relance : un xvfb-run qui ne donnerait pas d'écran ne relance pas en boucle.
const char* const marqueRelance = "TALVE_SOUS_XVFB";

// L'écran se lit tel qu'il est : deux éditeurs ouverts sur le même écran (les rendus d'un lot) se
// recouvrent, et chacun photographierait l'autre. Une photo à la fois par écran, d'un processus à l'autre :
// un verrou sur un fichier, rendu par le système si le processus meurt.
class TourDEcran {
public:
    TourDEcran()
    {
        auto nom = juce::String("talve-capture-") + juce::String(std::getenv("DISPLAY")).retainCharacters(
                                                        "0123456789abcdefghijklmnopqrstuvwxyz.") + ".lock";
        const auto chemin = juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile(nom);
        fd = open(chemin.getFullPathName().toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0 || flock(fd, LOCK_EX) != 0)
            throw Echec{Code::capture, "Le verrou des photos de l'écran ne se prend pas : " +
                                           chemin.getFullPathName().toStdString()};
    }
    ~TourDEcran() { close(fd); }
    TourDEcran(const TourDEcran&) = delete;
    TourDEcran& operator=(const TourDEcran&) = delete;

private:
    int fd = -1;
};
} // namespace

void exigerEcran(int argc, const char* const* argv)
{
    const char* ecran = std::getenv("DISPLAY");
    if (ecran != nullptr && *ecran != '\0')
        return;
    if (std::getenv(marqueRelance) == nullptr) {
        setenv(marqueRelance, "1", 1);
        std::vector<const char*> args{"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"};
        const auto chemin = cheminDuProgramme();
        args.push_back(chemin.empty() ? argv[0] : chemin.c_str());
        for (int i = 1; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp(args[0], const_cast<char* const*>(args.data()));
    }
    throw Echec{Code::capture, "--capture demande un écran X : aucun DISPLAY et xvfb-run n'a pas pu en donner un."};
}

void capturerEditeur(hote::HoteSansTete& h, const juce::File& png)
{
    const TourDEcran tour;
    auto fenetre = hote::Fenetre::ouvrir(h);
    if (fenetre == nullptr)
        throw Echec{Code::capture, "Le plug-in n'a pas donné d'éditeur."};
    fenetre->redimensionner(largeurEditeur, hauteurEditeur);
    hote::HoteSansTete::pomper(peintureMs);
    const auto image = fenetre->capturer();
    if (!image.isValid())
        throw Echec{Code::capture, "La fenêtre de l'éditeur n'a pas pu être lue sur l'écran."};
    ecrireAtomiquement(png, [&](const juce::File& f) { return hote::enregistrerPng(image, f); });
}

} // namespace talve::cli
