#pragma once
// Le registre de 8 doubles AVX-512 tel que la vague large l'emploie (vague_large.h) : le paquet et
// les quatre opérations de la cellule, chacune seule, sans contraction ; 4 cloches × 2 canaux, ou 8
// cloches en mono. Inclus seulement par les fichiers compilés avec -mavx512f : l'espace anonyme garde
// chaque copie dans le fichier qui la compile.
#include <immintrin.h>

#include "moteur/vague_large.h"

namespace talve {
namespace {

struct Paquet {
    __m512d v;
};
inline Paquet operator+(Paquet a, Paquet b) { return {_mm512_add_pd(a.v, b.v)}; }
inline Paquet operator-(Paquet a, Paquet b) { return {_mm512_sub_pd(a.v, b.v)}; }
inline Paquet operator*(Paquet a, Paquet b) { return {_mm512_mul_pd(a.v, b.v)}; }
inline Paquet operator/(Paquet a, Paquet b) { return {_mm512_div_pd(a.v, b.v)}; }

template <int Canaux>
struct Avx512 {
    using V = Paquet;
    using Masque = __mmask8;
    using Index = __m512i;
    static constexpr int largeur = 8;
    static constexpr int canaux = Canaux;
    static constexpr int cloches = largeur / canaux;

    static V charger(const double* p) { return {_mm512_loadu_pd(p)}; }
    static void ranger(double* p, V v) { _mm512_storeu_pd(p, v.v); }
    static V partout(double x) { return {_mm512_set1_pd(x)}; }
    static V diffuser(const double* p)
    {
        if constexpr (canaux == 2)
            return {_mm512_broadcast_f64x4(_mm256_loadu_pd(p))};
        else
            return charger(p);
    }
    static V arrondirFloat(V v) { return {_mm512_cvtps_pd(_mm512_cvtpd_ps(v.v))}; }
    // Index 8 à 15 : le second opérande.
    static V decaler(V courant, V precedent)
    {
        const __m512i index = canaux == 2 ? _mm512_set_epi64(6, 5, 4, 15, 2, 1, 0, 11)
                                          : _mm512_set_epi64(6, 5, 4, 3, 2, 1, 0, 15);
        return {_mm512_permutex2var_pd(courant.v, index, precedent.v)};
    }
    static V decalerEntree(V courant, const float* echantillon)
    {
        const __m512i index = canaux == 2 ? _mm512_set_epi64(6, 5, 4, 9, 2, 1, 0, 8)
                                          : _mm512_set_epi64(6, 5, 4, 3, 2, 1, 0, 8);
        const __m128d e = _mm_cvtps_pd(lireFloats<Avx512>(echantillon));
        return {_mm512_permutex2var_pd(courant.v, index, _mm512_zextpd128_pd512(e))};
    }
    static Masque masque(unsigned bits) { return static_cast<Masque>(bits); }
    static Masque auMoins(V a, V b) { return _mm512_cmp_pd_mask(a.v, b.v, _CMP_GE_OQ); }
    static V garder(V ancien, V nouveau, Masque m) { return {_mm512_mask_blend_pd(m, ancien.v, nouveau.v)}; }
    static Index indexSortie(int q) { return _mm512_set_epi64(0, 0, 0, 0, 0, 0, q + cloches, q); }
    static void extraire(V v, Index index, float* destination)
    {
        ecrireFloats<Avx512>(destination, _mm_cvtpd_ps(_mm512_castpd512_pd128(_mm512_permutexvar_pd(index, v.v))));
    }
};

} // namespace
} // namespace talve
