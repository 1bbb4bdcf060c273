#include "moteur/courbe_publiee.h"

namespace talve {

void CourbePubliee::publier(const Courbe& g, const TableCompensation& table, float duree, int nombre)
{
    const std::uint32_t s = sequence.load(std::memory_order_relaxed);
    sequence.store(s + 1, std::memory_order_release);
    // Sans cette barrière, les champs pourraient devenir visibles avant la séquence impaire.
    std::atomic_thread_fence(std::memory_order_release);
    for (int i = 0; i < nbCloches; ++i)
        gains[static_cast<size_t>(i)].store(i < nombre ? g[static_cast<size_t>(i)] : 0.0f,
                                            std::memory_order_relaxed);
    for (size_t j = 0; j < table.size(); ++j)
        compensation[j].store(table[j], std::memory_order_relaxed);
    fondu.store(duree, std::memory_order_relaxed);
    nbClochesUtiles.store(nombre, std::memory_order_relaxed);
    sequence.store(s + 2, std::memory_order_release);
}

bool CourbePubliee::lire(std::uint32_t& sequenceLue, Publication& sortie) const
{
    const std::uint32_t s = sequence.load(std::memory_order_acquire);
    if (s == sequenceLue || (s & 1u) != 0)
        return false;
    for (size_t i = 0; i < gains.size(); ++i)
        sortie.gains[i] = gains[i].load(std::memory_order_relaxed);
    for (size_t j = 0; j < compensation.size(); ++j)
        sortie.compensation[j] = compensation[j].load(std::memory_order_relaxed);
    sortie.fondu = fondu.load(std::memory_order_relaxed);
    sortie.nbClochesUtiles = nbClochesUtiles.load(std::memory_order_relaxed);
    // Sans cette barrière, les copies pourraient se faire après la relecture de la séquence.
    std::atomic_thread_fence(std::memory_order_acquire);
    if (sequence.load(std::memory_order_acquire) != s)
        return false;
    sequenceLue = s;
    return true;
}

} // namespace talve
