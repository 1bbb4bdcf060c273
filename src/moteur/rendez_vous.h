#pragma once
// Rendez-vous du rendu hors ligne : le fil audio demande un passage complet du travailleur et l'attend,
// avec une borne ; le travailleur dort entre deux passages et se réveille à une demande ou à l'arrêt.
// Un seul demandeur (le fil audio, et seulement hors ligne : en temps réel il ne l'appelle jamais) et
// un seul servant (le travailleur). Tout passe sous le mutex : un passage commencé après la demande voit
// tout ce que le demandeur a écrit avant elle.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace talve {

class RendezVous {
public:
    using Horloge = std::chrono::steady_clock;

    // Fil audio hors ligne : vrai si un passage commencé après cette demande a fini avant la limite ;
    // faux tout de suite une fois l'arrêt demandé, puisque plus aucun passage ne viendra.
    bool demanderPassage(Horloge::time_point limite);
    // Fil audio hors ligne : des demandes attendent encore leur passage (après une borne dépassée).
    bool enRetard() const;

    // Travailleur : dort au plus attente, moins s'il y a une demande ou l'arrêt ; rend la dernière
    // demande, que le passage qui suit sert.
    std::uint64_t dormir(std::chrono::milliseconds attente);
    void passageFait(std::uint64_t demande);

    // Fil des messages : réveille le travailleur pour qu'il s'arrête, et libère un demandeur.
    void arreter();
    bool arrete() const;

private:
    mutable std::mutex verrou;
    std::condition_variable reveil, fait;
    std::uint64_t demandes = 0, servies = 0;
    bool arret = false;
};

} // namespace talve
