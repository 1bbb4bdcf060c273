#include "familles/reconnaissance_nom.h"

#include <algorithm>

#include "familles/mots_cles.h"

namespace talve {

namespace {

constexpr unsigned char octetLatin1 = 0xC3;    // préfixe UTF-8 de À..ÿ
constexpr unsigned char octetLigature = 0xC5;  // préfixe UTF-8 de Œ et œ
constexpr unsigned char suiteOeMinuscule = 0x93;
constexpr unsigned char suiteOeMajuscule = 0x92;
constexpr unsigned char debutNonAscii = 0x80;
constexpr unsigned char debutMinusculesLatin1 = 0xA0;
constexpr unsigned char ecartMinuscules = 0x20;

// Lettre de base d'un caractère 0xC3 suivi de « suite », une espace s'il n'en a pas.
char lettreLatin1(unsigned char suite)
{
    const auto majuscule = static_cast<unsigned char>(suite >= debutMinusculesLatin1 ? suite - ecartMinuscules : suite);
    struct Plage {
        unsigned char premier, dernier;
        char lettre;
    };
    static const Plage plages[] = {
        {0x80, 0x85, 'a'}, {0x87, 0x87, 'c'}, {0x88, 0x8B, 'e'}, {0x8C, 0x8F, 'i'},
        {0x91, 0x91, 'n'}, {0x92, 0x96, 'o'}, {0x99, 0x9C, 'u'},
    };
    for (const auto& p : plages)
        if (majuscule >= p.premier && majuscule <= p.dernier)
            return p.lettre;
    return ' ';
}

char caractereAscii(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return static_cast<char>(c);
    return ' ';
}

bool contient(const std::string& texte, const char* mot) { return texte.find(mot) != std::string::npos; }

// Au-delà de ces bornes, le son contredit le nom ; les autres familles ne sont jamais contredites.
constexpr double graveMinimumKickBasse = 0.12; // un kick ou une basse sans graves
constexpr double graveMaximumCharley = 0.5; // des cymbales surtout graves
constexpr double graveMaximumVoix = 0.7;    // une voix surtout grave

bool contreditParLeSon(Famille famille, double grave)
{
    switch (famille) {
    case kick:
    case basse:
        return grave < graveMinimumKickBasse;
    case charley:
        return grave > graveMaximumCharley;
    case voix:
        return grave > graveMaximumVoix;
    default:
        return false;
    }
}

constexpr double confianceNom = 0.9;
constexpr double confianceContredite = 0.5; // reste sous « assez sûr »

} // namespace

std::string normaliseNom(const std::string& nom)
{
    std::string sortie = " ";
    const size_t n = nom.size();
    for (size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(nom[i]);
        const bool suiteExiste = i + 1 < n;
        const auto suite = suiteExiste ? static_cast<unsigned char>(nom[i + 1]) : 0;
        if (c == octetLatin1) {
            // Les deux octets donnent un caractère, même une suite ASCII qui est alors avalée.
            sortie += suiteExiste ? lettreLatin1(suite) : ' ';
            ++i;
        } else if (c == octetLigature && suiteExiste && (suite == suiteOeMinuscule || suite == suiteOeMajuscule)) {
            sortie += "oe";
            ++i;
        } else if (c < debutNonAscii) {
            sortie += caractereAscii(c);
        } else {
            sortie += ' ';
        }
    }
    sortie += ' ';
    return sortie;
}

Famille familleDuNom(const std::string& nom)
{
    const std::string n = normaliseNom(nom);
    if (n.find_first_not_of(' ') == std::string::npos)
        return familleAuto;
    const auto present = [&n](const char* mot) { return contient(n, mot); };
    for (const auto& groupe : groupesMots) {
        if (!std::any_of(groupe.mots.begin(), groupe.mots.end(), present))
            continue;
        if (std::any_of(groupe.motsAutreFamille.begin(), groupe.motsAutreFamille.end(), present))
            return groupe.autreFamille;
        return groupe.famille;
    }
    return familleAuto;
}

Reconnaissance reconnaitFamille(const std::string& nom, const IndicesSon& son)
{
    const FamilleChoisie parLeSon = familleDuSon(son);
    const Famille k = familleDuNom(nom);
    if (k == familleAuto)
        return {parLeSon.famille, parLeSon.confiance, false, {}};
    if (!contreditParLeSon(k, son.grave))
        return {k, confianceNom, true, {}};
    return {parLeSon.famille, std::min(confianceContredite, parLeSon.confiance), false,
            "le nom dit « " + nomFamille(k) + " » mais le son ne colle pas : je me fie au son"};
}

} // namespace talve
