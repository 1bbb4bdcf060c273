#include "ecoute/classes_niveau.h"

#include <cmath>

#include "ecoute/niveaux.h"
#include "ecoute/son_absurde.h"

namespace talve {

namespace {

constexpr double niveauSilenceNumerique = -119.0; // strictement en dessous, la trame est ignorée
constexpr double decalageClasses = 120.0;         // la classe 0 prend tout sous −118 dB
constexpr double classesParDb = 0.5;              // 2 dB par classe
constexpr double ecartSeuil = 20.0;               // le seuil est 20 dB sous le niveau moyen
constexpr double seuilSansSon = 1000.0;           // rien ne passe
constexpr double ecartBruit = 8.0;                // le bruit de fond est à plus de 8 dB sous le seuil
constexpr double planBruit = -115.0;              // et au-dessus de −115 dB
constexpr double tramesBruitMinimum = 8.0;

double niveauClasse(const ClasseNiveau& c) { return 10.0 * std::log10(c.puissance / c.trames); }

template <typename Condition, typename Action>
void pourLesClasses(const std::array<ClasseNiveau, nbClasses>& classes, Condition condition, Action action)
{
    for (const auto& c : classes)
        if (c.trames > 0.0 && condition(niveauClasse(c)))
            action(c);
}

// Moyenne par trame des sommes de bandes des classes retenues ; −200 où elle n'est pas positive.
template <typename Condition>
Bandes moyenneBandes(const std::array<ClasseNiveau, nbClasses>& classes, Condition condition, double& trames)
{
    PuissancesBandes sommes{};
    trames = 0.0;
    pourLesClasses(classes, condition, [&](const ClasseNiveau& c) {
        trames += c.trames;
        for (int j = 0; j < nbBandes; ++j)
            sommes[static_cast<size_t>(j)] += c.sommes[static_cast<size_t>(j)];
    });
    Bandes moyenne = bandesUniformes(niveauAbsent);
    for (int j = 0; j < nbBandes; ++j) {
        const double s = sommes[static_cast<size_t>(j)];
        if (trames > 0.0 && s > 0.0)
            moyenne[static_cast<size_t>(j)] = static_cast<float>(10.0 * std::log10(s / trames));
    }
    return moyenne;
}

} // namespace

int classeDuNiveau(double niveau) { return caseBornee((niveau + decalageClasses) * classesParDb, nbClasses); }

void ClassesNiveau::effacer()
{
    classes = {};
    tramesAnalysees = 0;
    tramesEcartees = 0;
    premiereTrame = -1;
}

void ClassesNiveau::ranger(const TrameAnalysee& trame)
{
    tramesAnalysees += 1.0;
    if (trame.niveau < niveauSilenceNumerique)
        return;
    if (premiereTrame < 0.0 && trame.niveau > niveauPremierSon)
        premiereTrame = tramesAnalysees;
    auto& c = classes[static_cast<size_t>(classeDuNiveau(trame.niveau))];
    c.trames += 1.0;
    c.puissance += trame.puissance;
    c.milieu += trame.milieu;
    c.cotes += trame.cotes;
    for (int j = 0; j < nbBandes; ++j)
        c.sommes[static_cast<size_t>(j)] += trame.bandes[static_cast<size_t>(j)];
}

Mesure ClassesNiveau::mesurer(double dureeTrame) const
{
    double puissance = 0.0, trames = 0.0;
    pourLesClasses(classes, [](double niveau) { return niveau > niveauPremierSon; }, [&](const ClasseNiveau& c) {
        puissance += c.puissance;
        trames += c.trames;
    });
    const double seuil = trames > 0.0 ? 10.0 * std::log10(puissance / trames) - ecartSeuil : seuilSansSon;

    double tramesDeSon = 0.0;
    pourLesClasses(classes, [seuil](double niveau) { return niveau >= seuil; },
                   [&](const ClasseNiveau& c) { tramesDeSon += c.trames; });
    const double ecoule = premiereTrame >= 0.0 ? (tramesAnalysees - premiereTrame) * dureeTrame : 0.0;
    return {seuil, tramesDeSon * dureeTrame, ecoule, presqueToutAbsurde(tramesEcartees, tramesDeSon)};
}

Bandes ClassesNiveau::spectreFiltre(double seuil) const
{
    double trames = 0.0;
    return moyenneBandes(classes, [seuil](double niveau) { return niveau >= seuil; }, trames);
}

BruitDeFond ClassesNiveau::bruitDeFond(double seuil) const
{
    double trames = 0.0;
    const Bandes bruit =
        moyenneBandes(classes, [seuil](double niveau) { return niveau < seuil - ecartBruit && niveau > planBruit; },
                      trames);
    if (trames < tramesBruitMinimum)
        return {bandesUniformes(niveauAbsent), false};
    return {bruit, true};
}

EnergiesStereo ClassesNiveau::energiesStereo(double seuil) const
{
    EnergiesStereo e{0.0, 0.0};
    pourLesClasses(classes, [seuil](double niveau) { return niveau >= seuil; }, [&](const ClasseNiveau& c) {
        e.milieu += c.milieu;
        e.cotes += c.cotes;
    });
    return e;
}

std::array<bool, nbClasses> ClassesNiveau::retenues(double seuil) const
{
    std::array<bool, nbClasses> r{};
    for (int i = 0; i < nbClasses; ++i) {
        const auto& c = classes[static_cast<size_t>(i)];
        r[static_cast<size_t>(i)] = c.trames > 0.0 && niveauClasse(c) >= seuil;
    }
    return r;
}

} // namespace talve
