#pragma once
// Huit doubles AVX-512 et les quatre opérations que la cellule et les contre-réactions de
// cloche.h emploient, chacune seule, sans contraction. Inclus seulement par les fichiers compilés
// avec -mavx512f : l'espace anonyme garde chaque copie dans le fichier qui la compile.
#include <immintrin.h>

namespace talve {
namespace {

struct Paquet {
    __m512d v;
};
inline Paquet operator+(Paquet a, Paquet b) { return {_mm512_add_pd(a.v, b.v)}; }
inline Paquet operator-(Paquet a, Paquet b) { return {_mm512_sub_pd(a.v, b.v)}; }
inline Paquet operator*(Paquet a, Paquet b) { return {_mm512_mul_pd(a.v, b.v)}; }
inline Paquet operator/(Paquet a, Paquet b) { return {_mm512_div_pd(a.v, b.v)}; }

} // namespace
} // namespace talve
