/*
 * Runs xsettingsd as a child process on a temporary configuration file and ties both to the
 * lifetime of one object. lancer looks for the program, checks that the XSETTINGS selection is
 * free, writes the file, forks, then polls until the selection has an owner; the object is built
 * only after that. changerTheme rewrites the same file and signals the process to read it again.
 * The destructor stops the process before it deletes the file.
 */
#include "hote/reglages_x.h"

#include <X11/Xlib.h>
#include <csignal>
#include <string>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace talve::hote {

namespace {

constexpr int attenteMaxMs = 10000;
// The wait counts its own sleeps, so 10000 ms in steps of 20 ms means at most 500 looks at the
// selection.
constexpr int pasAttenteMs = 20;

bool ecrireConfiguration(const juce::File& fichier, const juce::String& theme)
{
    // The name goes between the quotes as it stands, so it must not contain a double quote itself.
    return fichier.replaceWithText("Net/ThemeName \"" + theme + "\"\n");
}

// Folders are tried in PATH order and the first match wins. The full path is returned so that
// execl, which does not search PATH, can use it; an empty string means not found.
juce::String trouverProgramme(const char* nom)
{
    juce::StringArray dossiers;
    dossiers.addTokens(juce::SystemStats::getEnvironmentVariable("PATH", "/usr/bin:/bin"), ":", {});
    for (const auto& dossier : dossiers) {
        const auto fichier = juce::File::createFileWithoutCheckingPath(dossier).getChildFile(nom);
        if (fichier.existsAsFile())
            return fichier.getFullPathName();
    }
    return {};
}

// Le propriétaire de la sélection XSETTINGS de l'écran par défaut, ou None.
::Window gestionnaireActuel(::Display* d)
{
    // The selection name carries the screen number: screen 0 gives _XSETTINGS_S0.
    const auto nom = "_XSETTINGS_S" + juce::String(DefaultScreen(d));
    return XGetSelectionOwner(d, XInternAtom(d, nom.toRawUTF8(), False));
}

// With WNOHANG, waitpid returns 0 while the child is still running. Once the child has ended, the
// call collects it and returns something else.
bool enVie(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

void arreter(pid_t pid)
{
    kill(pid, SIGTERM);
    // Blocks until the child has really ended, which also leaves no zombie behind.
    waitpid(pid, nullptr, 0);
}

} // namespace

std::unique_ptr<ReglagesX> ReglagesX::lancer(const juce::String& theme, juce::String& erreur)
{
    const auto programme = trouverProgramme("xsettingsd");
    if (programme.isEmpty()) {
        erreur = "xsettingsd introuvable (paquet Debian xsettingsd)";
        return nullptr;
    }
    ::Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) {
        erreur = "pas d'écran X";
        return nullptr;
    }
    // Must come before the fork: with another owner in place, the wait loop below would succeed at
    // once without our process having taken anything.
    if (gestionnaireActuel(d) != None) {
        XCloseDisplay(d);
        erreur = "un gestionnaire XSETTINGS tient déjà l'écran";
        return nullptr;
    }
    const auto configuration = juce::File::createTempFile(".conf");
    ecrireConfiguration(configuration, theme);
    // Rien à allouer après fork : les chaînes sont prêtes avant.
    const std::string cheminProgramme = programme.toStdString();
    const std::string cheminConfiguration = configuration.getFullPathName().toStdString();

    const pid_t pid = fork();
    if (pid == 0) {
        // Le démon ne survit pas au test, même interrompu.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int nul = open("/dev/null", O_WRONLY);
        dup2(nul, STDOUT_FILENO);
        dup2(nul, STDERR_FILENO);
        execl(cheminProgramme.c_str(), "xsettingsd", "-c", cheminConfiguration.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and destructors copied from
        // the parent, and the parent's loop sees through enVie that the child is gone instead of
        // waiting the full ten seconds.
        _exit(127);
    }
    if (pid < 0) {
        XCloseDisplay(d);
        configuration.deleteFile();
        erreur = "fork a échoué";
        return nullptr;
    }
    bool pret = false;
    for (int attendu = 0; attendu < attenteMaxMs && !pret && enVie(pid); attendu += pasAttenteMs) {
        pret = gestionnaireActuel(d) != None;
        if (!pret)
            juce::Thread::sleep(pasAttenteMs);
    }
    XCloseDisplay(d);
    if (!pret) {
        arreter(pid);
        configuration.deleteFile();
        erreur = "xsettingsd n'a pas pris la sélection XSETTINGS";
        return nullptr;
    }
    return std::unique_ptr<ReglagesX>(new ReglagesX(pid, configuration));
}

ReglagesX::ReglagesX(pid_t p, juce::File c) : pid(p), configuration(std::move(c)) {}

ReglagesX::~ReglagesX()
{
    arreter(pid);
    configuration.deleteFile();
}

bool ReglagesX::changerTheme(const juce::String& theme)
{
    // The signal is sent only once the new text is on disk. True means that it was sent, not that
    // the new theme is already published.
    return ecrireConfiguration(configuration, theme) && kill(pid, SIGHUP) == 0;
}

} // namespace talve::hote
