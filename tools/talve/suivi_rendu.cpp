/*
 * A second thread measures and writes audio while the caller processes it in place. It measures
 * the whole input first, publishing a block count as it goes, then waits for processed blocks,
 * which it measures and writes in order. One mutex guards both counts, the abandon flag and the
 * stored exception. For each block the caller runs entreeMesuree, its processing, then traite;
 * finir comes last.
 */
#include "talve/suivi_rendu.h"

#include <algorithm>

namespace talve::cli {

namespace {
// Le suivi écrit les sorties par lots : un réveil pour tant de blocs rendus.
constexpr int blocsParLot = 64;
} // namespace

// The block count rounds up: 1000 samples in blocks of 512 give 2, the last holding 488. The
// thread can start here because fil is declared last, so every member it uses is already built.
SuiviRendu::SuiviRendu(float* const* canaux, int nbCanaux, int longueur, double frequence, int bloc,
                       EcrivainPiste& ecrivain)
    : vue(canaux, nbCanaux, 0, longueur), tailleBloc(bloc), nombreBlocs((longueur + bloc - 1) / bloc), sortie(ecrivain),
      sonieEntree(nbCanaux, frequence), sonieSortie(nbCanaux, frequence),
      fil([this] { suivre(); })
{
}

SuiviRendu::~SuiviRendu()
{
    {
        const std::lock_guard<std::mutex> l(verrou);
        abandon = true;
    }
    signal.notify_all();
    if (fil.joinable())
        fil.join();
}

bool SuiviRendu::publier(Compte& c, int valeur)
{
    bool reveiller = false, continuer = true;
    {
        const std::lock_guard<std::mutex> l(verrou);
        c.valeur = valeur;
        reveiller = c.attendu > 0 && valeur >= c.attendu;
        continuer = !abandon;
    }
    if (reveiller)
        signal.notify_all();
    return continuer;
}

int SuiviRendu::attendre(Compte& c, int seuil)
{
    std::unique_lock<std::mutex> l(verrou);
    while (c.valeur < seuil && !abandon && echec == nullptr) {
        c.attendu = seuil;
        signal.wait(l);
    }
    // Back to zero, so later publications on this count skip the notification until someone waits
    // again.
    c.attendu = 0;
    return abandon || echec != nullptr ? -1 : c.valeur;
}

bool SuiviRendu::entreeMesuree(int bloc) { return attendre(entrees, bloc + 1) >= 0; }

void SuiviRendu::traite(int bloc) { publier(traites, bloc + 1); }

void SuiviRendu::mesurerEtEcrireSortie(int bloc)
{
    const int debut = bloc * tailleBloc, n = std::min(tailleBloc, vue.getNumSamples() - debut);
    sonieSortie.ajouter(vue, debut, n);
    sortie.ecrire(vue, debut, n);
}

void SuiviRendu::suivre()
{
    try {
        // Toute l'entrée d'abord : sa mesure va bien plus vite que le plug-in, qui ne l'attend qu'au début.
        for (int k = 0; k < nombreBlocs; ++k) {
            const int debut = k * tailleBloc;
            sonieEntree.ajouter(vue, debut, std::min(tailleBloc, vue.getNumSamples() - debut));
            if (!publier(entrees, k + 1))
                return;
        }
        for (int ecrits = 0; ecrits < nombreBlocs;) {
            // With 100 blocks the thresholds are 64, then 100; without the min, the last wait
            // would never end.
            const int prets = attendre(traites, std::min(nombreBlocs, ecrits + blocsParLot));
            if (prets < 0)
                return;
            for (; ecrits < prets; ++ecrits)
                mesurerEtEcrireSortie(ecrits);
        }
    } catch (...) {
        {
            const std::lock_guard<std::mutex> l(verrou);
            echec = std::current_exception();
        }
        // Wakes a caller blocked in attendre, which then returns -1 instead of waiting for a count
        // that has stopped.
        signal.notify_all();
    }
}

Sonies SuiviRendu::finir()
{
    // Every block must have been passed to traite, or this join blocks. Once it returns, echec can
    // be read without the lock.
    fil.join();
    if (echec != nullptr)
        std::rethrow_exception(echec);
    return {sonieEntree.integree(), sonieSortie.integree()};
}

} // namespace talve::cli
