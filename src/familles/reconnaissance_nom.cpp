#include "familles/reconnaissance_nom.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "familles/mots_cles.h"
#include "familles/mots_du_nom.h"

namespace talve {

namespace {

constexpr int sansFamille = -1; // rang d'un composé qui ne nomme rien

struct Compose {
    std::vector<std::string> mots;
    int rang;
};

// Le vocabulaire relu une fois : rang du groupe de chaque mot, composés, mots de liaison.
struct Vocabulaire {
    std::unordered_map<std::string, int> rangs;
    std::vector<Compose> composes; // les plus longs d'abord
    std::unordered_set<std::string> liaisons;

    Vocabulaire()
    {
        for (int g = 0; g < nbGroupesMots; ++g) {
            for (const char* m : groupesMots[static_cast<size_t>(g)].mots)
                rangs.emplace(m, g);
            for (const char* c : groupesMots[static_cast<size_t>(g)].composes)
                composes.push_back({motsDuNom(c), g});
        }
        for (const char* c : composesSansFamille)
            composes.push_back({motsDuNom(c), sansFamille});
        std::stable_sort(composes.begin(), composes.end(),
                         [](const Compose& a, const Compose& b) { return a.mots.size() > b.mots.size(); });
        liaisons.insert(motsDeLiaison.begin(), motsDeLiaison.end());
    }

    // Le mot tel quel, ou son singulier en « s » ; nullptr s'il n'est pas un mot d'instrument.
    const int* rang(const std::string& mot) const
    {
        auto i = rangs.find(mot);
        if (i == rangs.end() && mot.size() > 2 && mot.back() == 's')
            i = rangs.find(mot.substr(0, mot.size() - 1));
        return i == rangs.end() ? nullptr : &i->second;
    }
};

const Vocabulaire& vocabulaire()
{
    static const Vocabulaire v;
    return v;
}

bool memeMot(const std::string& duNom, const std::string& duVocabulaire)
{
    return duNom == duVocabulaire || (duNom.size() == duVocabulaire.size() + 1 && duNom.back() == 's'
                                      && duNom.compare(0, duVocabulaire.size(), duVocabulaire) == 0);
}

constexpr std::size_t morceauMinimum = 2;
constexpr std::size_t colleMinimum = 4;

// Un mot inconnu fait de mots connus collés (« leadvox », « snaretop »), en le moins de morceaux possible ;
// seulement si l'un d'eux est un mot d'instrument. Vide sinon.
std::vector<std::string> decoller(const std::string& mot, const Vocabulaire& v)
{
    const std::size_t n = mot.size();
    if (n < colleMinimum || !std::all_of(mot.begin(), mot.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return {};
    const auto connu = [&v](const std::string& m) { return v.rangs.count(m) > 0 || v.liaisons.count(m) > 0; };
    // debut[i] : où commence le dernier morceau du meilleur découpage de mot[0, i) ; morceaux[i] : leur nombre.
    constexpr std::size_t impossible = static_cast<std::size_t>(-1);
    std::vector<std::size_t> morceaux(n + 1, impossible), debut(n + 1, 0);
    morceaux[0] = 0;
    for (std::size_t fin = morceauMinimum; fin <= n; ++fin)
        for (std::size_t d = 0; d + morceauMinimum <= fin; ++d)
            if (morceaux[d] != impossible && morceaux[d] + 1 < morceaux[fin] && connu(mot.substr(d, fin - d))) {
                morceaux[fin] = morceaux[d] + 1;
                debut[fin] = d;
            }
    if (morceaux[n] == impossible)
        return {};
    std::vector<std::string> parts;
    for (std::size_t fin = n; fin > 0; fin = debut[fin])
        parts.insert(parts.begin(), mot.substr(debut[fin], fin - debut[fin]));
    const bool nommeUnInstrument =
        std::any_of(parts.begin(), parts.end(), [&v](const std::string& m) { return v.rangs.count(m) > 0; });
    return nommeUnInstrument ? parts : std::vector<std::string>{};
}

std::vector<std::string> motsDecolles(const std::string& nom, const Vocabulaire& v)
{
    std::vector<std::string> mots;
    for (const auto& m : motsDuNom(nom)) {
        const auto parts = v.rang(m) == nullptr ? decoller(m, v) : std::vector<std::string>{};
        if (parts.empty())
            mots.push_back(m);
        else
            mots.insert(mots.end(), parts.begin(), parts.end());
    }
    return mots;
}

// Le composé qui commence au mot i, s'il y en a un.
const Compose* composeA(const std::vector<std::string>& mots, std::size_t i, const Vocabulaire& v)
{
    for (const auto& c : v.composes) {
        if (i + c.mots.size() > mots.size())
            continue;
        bool egal = true;
        for (std::size_t k = 0; k < c.mots.size() && egal; ++k)
            egal = memeMot(mots[i + k], c.mots[k]);
        if (egal)
            return &c;
    }
    return nullptr;
}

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

Famille familleDuNom(const std::string& nom)
{
    const Vocabulaire& v = vocabulaire();
    const std::vector<std::string> mots = motsDecolles(nom, v);
    int meilleur = nbGroupesMots;
    for (std::size_t i = 0; i < mots.size();) {
        if (const Compose* c = composeA(mots, i, v)) {
            if (c->rang != sansFamille)
                meilleur = std::min(meilleur, c->rang);
            i += c->mots.size();
            continue;
        }
        if (const int* r = v.rang(mots[i]))
            meilleur = std::min(meilleur, *r);
        ++i;
    }
    return meilleur < nbGroupesMots ? groupesMots[static_cast<size_t>(meilleur)].famille : familleAuto;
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
