#pragma once
// Ce qui entoure le traitement pendant un rendu, sur un second fil : la sonie de chaque bloc d'entrée,
// mesurée avant que le plug-in ne le réécrive, puis la sonie du bloc rendu et son écriture. Le fil du
// plug-in ne fait que traiter ; sur deux cœurs, le rendu dure à peu près le temps du plug-in seul.
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "talve/fichier_audio.h"
#include "talve/mesure_sonie.h"
#include "talve/rapport.h"

namespace talve::cli {

class SuiviRendu {
public:
    // Les canaux de la piste, traités en place par blocs de tailleBloc ; rien d'autre que le traitement ne
    // doit les toucher tant que le suivi vit.
    SuiviRendu(float* const* canaux, int nbCanaux, int longueur, double frequence, int tailleBloc,
               EcrivainPiste& sortie);
    // Arrête le suivi là où il en est (un rendu abandonné n'écrit pas sa fin).
    ~SuiviRendu();

    // Attend que l'entrée du bloc soit mesurée ; false si le suivi a échoué (finir() dira pourquoi).
    bool entreeMesuree(int bloc);
    // Le bloc est traité : le suivi peut le mesurer et l'écrire.
    void traite(int bloc);
    // Attend la fin des mesures et des écritures. Relève l'échec du suivi (Echec).
    Sonies finir();

private:
    // Un compte qui avance sur un fil et qu'attend l'autre : on ne réveille que celui qui attend, et
    // seulement quand son seuil est atteint (un réveil par bloc coûte plus que la mesure du bloc).
    struct Compte {
        int valeur = 0;
        int attendu = 0; // seuil que l'autre fil attend, 0 s'il n'attend pas
    };
    // Faux si le suivi est abandonné.
    bool publier(Compte& c, int valeur);
    // Attend que c atteigne seuil ; rend sa valeur, ou −1 si le suivi s'arrête (abandon ou échec).
    int attendre(Compte& c, int seuil);
    void suivre();
    void mesurerEtEcrireSortie(int bloc);

    const juce::AudioBuffer<float> vue; // la piste, sans copie : le plug-in en écrit une autre vue
    int tailleBloc, nombreBlocs;
    EcrivainPiste& sortie;
    MesureSonie sonieEntree, sonieSortie;

    std::mutex verrou;
    std::condition_variable signal;
    Compte entrees, traites;
    bool abandon = false;
    std::exception_ptr echec;
    std::thread fil;
};

} // namespace talve::cli
