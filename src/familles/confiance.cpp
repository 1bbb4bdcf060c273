/*
 * Turns a confidence into words, testing inclusive thresholds from the top: 0.55 gives « assez sûr
 * ».
 */
#include "familles/confiance.h"

namespace talve {

const char* motConfiance(double confiance)
{
    if (confiance >= confianceSure)
        return "sûr";
    if (confiance >= confianceMoyenne)
        return "assez sûr";
    return "pas sûr, je corrige moins fort";
}

} // namespace talve
