#pragma once
// Case de publication : le travailleur y dépose une courbe finie, le fil audio la reprend.
// Un seul écrivain (travailleur) et un seul lecteur (fil audio), verrou de séquence :
// l'écrivain rend la séquence impaire (release, puis barrière release), range les champs en
// relaxed, puis la rend paire (release). Le lecteur lit la séquence en acquire, copie les champs
// en relaxed, pose une barrière acquire et relit la séquence : une copie déchirée ou prise
// pendant l'écriture est ignorée, le bloc suivant réessaie. Aucun des deux n'attend l'autre.
#include <array>
#include <atomic>
#include <cstdint>

#include "moteur/courbe.h"

namespace talve {

// Ce que le lecteur copie hors de la case.
struct Publication {
    Courbe gains{};                // dB à 100 %, 0 au-delà de nbClochesUtiles
    TableCompensation compensation{};
    float fondu = 0.0f;            // durée du fondu enchaîné en secondes
    int nbClochesUtiles = 0;
};

class CourbePubliee {
public:
    // Travailleur.
    void publier(const Courbe& gains, const TableCompensation& compensation, float fondu, int nbClochesUtiles);

    // Fil audio : copie une publication complète plus récente que sequenceLue et la met à jour.
    bool lire(std::uint32_t& sequenceLue, Publication& sortie) const;

    // Éditeur : un changement signale une nouvelle courbe.
    std::uint32_t sequenceActuelle() const { return sequence.load(std::memory_order_acquire); }

private:
    std::array<std::atomic<float>, nbCloches> gains{};
    std::array<std::atomic<float>, nbCompensation> compensation{};
    std::atomic<float> fondu{0.0f};
    std::atomic<int> nbClochesUtiles{0};
    std::atomic<std::uint32_t> sequence{0};

    static_assert(std::atomic<float>::is_always_lock_free && std::atomic<int>::is_always_lock_free
                      && std::atomic<std::uint32_t>::is_always_lock_free,
                  "le fil audio ne doit jamais prendre de verrou");
};

} // namespace talve
