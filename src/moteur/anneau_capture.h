#pragma once
// Anneau de capture : le fil audio y copie la piste avant correction, le travailleur l'analyse.
// Un seul écrivain (fil audio) et un seul lecteur (travailleur). L'écrivain publie
// positionEcriture en ordre release après les échantillons, le lecteur la lit en acquire ;
// le lecteur publie positionLecture en release, l'écrivain la lit en acquire pour la place libre.
// Le fil des messages et celui de l'hôte ne font que lire positionEcriture (acquire), pour noter où une
// écoute qu'ils demandent commence.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

namespace talve {

class AnneauCapture {
public:
    static constexpr std::uint64_t taille = 131072; // 2^17, environ 2,7 s à 48 kHz
    static constexpr std::uint64_t masque = taille - 1;

    AnneauCapture() : anneauGauche(taille, 0.0f), anneauDroit(taille, 0.0f) {}

    // Fil audio. Ce qui ne tient pas est perdu : on n'attend jamais le lecteur. Rend le nombre écrit.
    int ecrire(const float* gauche, const float* droite, int nombre)
    {
        const std::uint64_t ecrit = positionEcriture.load(std::memory_order_relaxed);
        const std::uint64_t libre = positionLecture.load(std::memory_order_acquire) + taille - ecrit;
        const std::uint64_t compte = std::min<std::uint64_t>(libre, static_cast<std::uint64_t>(nombre));
        for (std::uint64_t t = 0; t < compte; ++t) {
            const std::uint64_t index = (ecrit + t) & masque;
            anneauGauche[index] = gauche[t];
            anneauDroit[index] = droite[t];
        }
        positionEcriture.store(ecrit + compte, std::memory_order_release);
        return static_cast<int>(compte);
    }

    // Travailleur : fin des échantillons disponibles, à relire une fois par vidange.
    std::uint64_t finDisponible() const { return positionEcriture.load(std::memory_order_acquire); }
    std::uint64_t debutNonLu() const { return positionLecture.load(std::memory_order_relaxed); }
    float gauche(std::uint64_t n) const { return anneauGauche[n & masque]; }
    float droite(std::uint64_t n) const { return anneauDroit[n & masque]; }
    void marquerLu(std::uint64_t position) { positionLecture.store(position, std::memory_order_release); }
    // Saute tout ce qui a été capturé jusqu'ici (début d'une écoute).
    void sauterArriere() { marquerLu(finDisponible()); }
    // Saute ce qui précède position (une valeur de finDisponible), sans revenir sur ce qui est déjà lu.
    void sauterJusqua(std::uint64_t position) { marquerLu(std::max(debutNonLu(), position)); }

private:
    std::vector<float> anneauGauche;
    std::vector<float> anneauDroit;
    std::atomic<std::uint64_t> positionEcriture{0};
    std::atomic<std::uint64_t> positionLecture{0};
};

} // namespace talve
