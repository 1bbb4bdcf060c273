// Ordre rapide en registres de 4 doubles (AVX2) : 2 cloches × 2 canaux, ou 4 cloches en mono.
// Ce fichier seul est compilé avec -mavx2 ; le banc ne l'appelle que si le processeur l'offre.
#include "moteur/vague.h"

#ifdef __AVX2__
#include <immintrin.h>

#include "moteur/vague_large.h"

namespace talve {

namespace {

struct Paquet {
    __m256d v;
};
Paquet operator+(Paquet a, Paquet b) { return {_mm256_add_pd(a.v, b.v)}; }
Paquet operator-(Paquet a, Paquet b) { return {_mm256_sub_pd(a.v, b.v)}; }
Paquet operator*(Paquet a, Paquet b) { return {_mm256_mul_pd(a.v, b.v)}; }
Paquet operator/(Paquet a, Paquet b) { return {_mm256_div_pd(a.v, b.v)}; }

template <int Canaux>
struct Avx2 {
    using V = Paquet;
    using Masque = __m256d;
    using Index = __m256i;
    static constexpr int largeur = 4;
    static constexpr int canaux = Canaux;
    static constexpr int cloches = largeur / canaux;

    static V charger(const double* p) { return {_mm256_loadu_pd(p)}; }
    static void ranger(double* p, V v) { _mm256_storeu_pd(p, v.v); }
    static V partout(double x) { return {_mm256_set1_pd(x)}; }
    static V diffuser(const double* p)
    {
        if constexpr (canaux == 2)
            return {_mm256_broadcast_pd(reinterpret_cast<const __m128d*>(p))};
        else
            return charger(p);
    }
    static V arrondirFloat(V v) { return {_mm256_cvtps_pd(_mm256_cvtpd_ps(v.v))}; }
    // Stéréo : [g0 g1 d0 d1] ; mono : [b0 b1 b2 b3].
    static V decaler(V courant, V precedent)
    {
        if constexpr (canaux == 2)
            return {_mm256_shuffle_pd(precedent.v, courant.v, 0b0101)};
        else
            return {_mm256_shuffle_pd(_mm256_permute2f128_pd(precedent.v, courant.v, 0x21), courant.v, 0b0101)};
    }
    static V decalerEntree(V courant, const float* echantillon)
    {
        const __m128d e = _mm_cvtps_pd(lireFloats<Avx2>(echantillon));
        if constexpr (canaux == 2)
            return {_mm256_shuffle_pd(_mm256_broadcast_pd(&e), courant.v, 0b0100)};
        else
            return {_mm256_shuffle_pd(_mm256_permute2f128_pd(_mm256_broadcastsd_pd(e), courant.v, 0x20), courant.v,
                                      0b0100)};
    }
    static Masque masque(unsigned bits)
    {
        return _mm256_castsi256_pd(_mm256_set_epi64x(bits & 8u ? -1 : 0, bits & 4u ? -1 : 0, bits & 2u ? -1 : 0,
                                                     bits & 1u ? -1 : 0));
    }
    static Masque auMoins(V a, V b) { return _mm256_cmp_pd(a.v, b.v, _CMP_GE_OQ); }
    static V garder(V ancien, V nouveau, Masque m) { return {_mm256_blendv_pd(ancien.v, nouveau.v, m)}; }
    // Par paires de mots de 32 bits : les doubles q et q + cloches en tête.
    static Index indexSortie(int q)
    {
        const int r = q + cloches;
        return _mm256_set_epi32(0, 0, 0, 0, 2 * r + 1, 2 * r, 2 * q + 1, 2 * q);
    }
    static void extraire(V v, Index index, float* destination)
    {
        const __m256 permute = _mm256_permutevar8x32_ps(_mm256_castpd_ps(v.v), index);
        ecrireFloats<Avx2>(destination, _mm_cvtpd_ps(_mm256_castpd256_pd128(_mm256_castps_pd(permute))));
    }
};

} // namespace

const Tranche trancheAvx2 = filtrerLarge<Avx2<2>, Avx2<1>>;

} // namespace talve

#else

namespace talve {
// Keeps the symbol defined, so a build without AVX2 still links.
const Tranche trancheAvx2 = nullptr;
} // namespace talve

#endif
