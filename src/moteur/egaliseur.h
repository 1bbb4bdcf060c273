#pragma once
// Le côté audio du moteur : reprise des courbes publiées, Amount lissé, contournement, fondu
// enchaîné, banc de cloches et compensation de sonie. Tout ici tourne sur le fil audio : rien
// n'alloue, ne verrouille, n'attend ni ne lance d'exception.
#include <atomic>
#include <cstdint>
#include <limits>

#include "moteur/banc_cloches.h"
#include "moteur/courbe_publiee.h"
#include "moteur/fondu.h"
#include "moteur/lissage_quantite.h"

namespace talve {

class Egaliseur {
public:
    explicit Egaliseur(Ordre ordre = Ordre::rapide);

    // Hors du fil audio, jamais pendant traiter. Rend la fréquence retenue.
    double preparer(double frequenceEchantillonnage);
    void reinitialiser() { banc.reinitialiser(); }

    // droite nulle : signal mono. Avant la première courbe, l'audio n'est pas touché.
    void traiter(float* gauche, float* droite, int n, double quantite, bool contourne,
                 const CourbePubliee& publication);

    double frequence() const { return frequenceEchantillonnage; }
    int nbClochesUtiles() const { return utiles; }
    int nbClochesActives() const { return actives; }
    bool courbeRecue() const { return aUneCourbe; }
    const BancCloches& cloches() const { return banc; }
    BancCloches& cloches() { return banc; }

    // Pour l'éditeur, lus sans verrou.
    std::atomic<float> affichageFondu{0.0f};          // progression du fondu mise en forme, 0..1
    std::atomic<float> affichageQuantite{0.0f};       // Amount effectif, 0..2
    std::atomic<float> affichageCompensationDb{0.0f}; // compensation appliquée

private:
    void reprendreCourbe(const CourbePubliee& publication);
    // Le bloc `bloc` de la tranche en cours : avance lissage et fondu, fixe ce que visent les
    // cloches, rend le gain de sortie.
    double calculerBloc(int bloc, int n, double quantite, bool contourne);
    void oublierVisees();

    double frequenceEchantillonnage;
    int utiles;
    int actives = 0;
    int deLaCourbe = 0;
    BancCloches banc;
    Fondu fondu;
    LissageQuantite lissage;
    double gainSortie = 1.0;
    // Mélange et Amount effectif pour lesquels les cloches ont visé leurs gains la dernière fois.
    double melangeVise = std::numeric_limits<double>::quiet_NaN();
    double quantiteVisee = std::numeric_limits<double>::quiet_NaN();
    double compensationCalculee = 0.0; // en dB, et son gain linéaire
    double gainCompensation = 1.0;
    bool aUneCourbe = false;
    std::uint32_t sequenceLue = 0;

    static_assert(std::atomic<float>::is_always_lock_free, "le fil audio ne doit jamais prendre de verrou");
};

} // namespace talve
