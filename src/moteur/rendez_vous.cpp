#include "moteur/rendez_vous.h"

namespace talve {

bool RendezVous::demanderPassage(Horloge::time_point limite)
{
    std::unique_lock<std::mutex> garde(verrou);
    if (arret)
        return false;
    const std::uint64_t demande = ++demandes;
    reveil.notify_one();
    fait.wait_until(garde, limite, [&] { return servies >= demande || arret; });
    return servies >= demande;
}

bool RendezVous::enRetard() const
{
    const std::lock_guard<std::mutex> garde(verrou);
    return servies < demandes;
}

std::uint64_t RendezVous::dormir(std::chrono::milliseconds attente)
{
    std::unique_lock<std::mutex> garde(verrou);
    // The condition is tested before sleeping, so a request made while the worker was busy is not
    // missed.
    reveil.wait_for(garde, attente, [&] { return arret || demandes > servies; });
    return demandes;
}

void RendezVous::passageFait(std::uint64_t demande)
{
    const std::lock_guard<std::mutex> garde(verrou);
    // A pass started by the timer carries a number already served, so nobody is woken.
    if (demande <= servies)
        return;
    servies = demande;
    fait.notify_one();
}

void RendezVous::arreter()
{
    const std::lock_guard<std::mutex> garde(verrou);
    arret = true;
    reveil.notify_one();
    fait.notify_one();
}

bool RendezVous::arrete() const
{
    const std::lock_guard<std::mutex> garde(verrou);
    return arret;
}

} // namespace talve
