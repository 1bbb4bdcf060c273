#include "cibles/date.h"

#include <cstdio>

namespace talve {

namespace {
constexpr long long secondesParJour = 86400;

struct Jour {
    long long annee;
    unsigned mois, jour;
};

// Le jour du calendrier grégorien, compté depuis le 1er janvier 1970 (algorithme de H. Hinnant, exact sur
// des millions d'années, sans gmtime : ni fuseau, ni tampon partagé entre fils).
Jour jourCivil(long long jours)
{
    jours += 719468;
    const long long ere = (jours >= 0 ? jours : jours - 146096) / 146097;
    const auto jourDEre = static_cast<unsigned>(jours - ere * 146097);
    const unsigned anDEre = (jourDEre - jourDEre / 1460 + jourDEre / 36524 - jourDEre / 146096) / 365;
    const unsigned jourDAn = jourDEre - (365 * anDEre + anDEre / 4 - anDEre / 100);
    const unsigned moisDecale = (5 * jourDAn + 2) / 153;
    const unsigned jour = jourDAn - (153 * moisDecale + 2) / 5 + 1;
    const unsigned mois = moisDecale < 10 ? moisDecale + 3 : moisDecale - 9;
    return {static_cast<long long>(anDEre) + ere * 400 + (mois <= 2 ? 1 : 0), mois, jour};
}
} // namespace

std::string texteDate(std::chrono::system_clock::time_point instant)
{
    return texteDate(std::chrono::duration_cast<std::chrono::seconds>(instant.time_since_epoch()));
}

std::string texteDate(std::chrono::seconds depuis1970)
{
    const long long secondes = depuis1970.count();
    long long jours = secondes / secondesParJour, reste = secondes % secondesParJour;
    if (reste < 0) {
        reste += secondesParJour;
        --jours;
    }
    const Jour j = jourCivil(jours);
    char texte[48];
    std::snprintf(texte, sizeof texte, "%04lld-%02u-%02uT%02lld:%02lld:%02lldZ", j.annee, j.mois, j.jour, reste / 3600,
                  reste / 60 % 60, reste % 60);
    return texte;
}

} // namespace talve
