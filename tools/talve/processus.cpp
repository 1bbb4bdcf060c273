/*
 * Runs an external program to its end and returns its exit code with what it wrote on both output
 * streams; a second function finds the path of the running executable. The child writes straight
 * into two temporary files, which are read back only after the wait.
 */
#include "talve/processus.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <juce_core/juce_core.h>

extern char** environ;

namespace talve::cli {

namespace {
constexpr int cheminMax = 4096;
}

Lancement lancerProgramme(const std::string& programme, const std::vector<std::string>& arguments)
{
    // Les deux sorties vont dans des fichiers : le programme ne peut pas bloquer sur un tuyau plein.
    const juce::TemporaryFile sortie, erreurs;
    const auto cheminSortie = sortie.getFile().getFullPathName().toStdString();
    const auto cheminErreurs = erreurs.getFile().getFullPathName().toStdString();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, cheminSortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, cheminErreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    // argv borrows the strings' own buffers, so programme and arguments must stay untouched until
    // the spawn call returns.
    std::vector<char*> argv{const_cast<char*>(programme.c_str())};
    for (const auto& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Lancement l;
    pid_t pid = 0;
    // posix_spawnp returns an error number rather than -1; on failure the wait is skipped and code
    // keeps its initial -1.
    if (posix_spawnp(&pid, programme.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int etat = 0;
        // A signal caught here can interrupt the wait with EINTR, so it starts again.
        while (waitpid(pid, &etat, 0) < 0 && errno == EINTR) {
        }
        l.code = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    l.sortie = sortie.getFile().loadFileAsString().toStdString();
    l.erreurs = erreurs.getFile().loadFileAsString().toStdString();
    return l;
}

std::string cheminDuProgramme()
{
    char chemin[cheminMax];
    // readlink adds no terminating zero, hence the string built from the returned length.
    const auto n = readlink("/proc/self/exe", chemin, sizeof chemin - 1);
    return n > 0 ? std::string(chemin, static_cast<size_t>(n)) : std::string();
}

} // namespace talve::cli
