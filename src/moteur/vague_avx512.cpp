// Ordre rapide en registres de 8 doubles (AVX-512F) : 4 cloches × 2 canaux, ou 8 cloches en mono.
// Ce fichier seul est compilé avec -mavx512f ; le banc ne l'appelle que si le processeur l'offre.
#include "moteur/vague.h"

#ifdef __AVX512F__
#include "moteur/avx512.h"

namespace talve {

const Tranche trancheAvx512 = filtrerLarge<Avx512<2>, Avx512<1>>;

} // namespace talve

#else

namespace talve {
const Tranche trancheAvx512 = nullptr;
} // namespace talve

#endif
