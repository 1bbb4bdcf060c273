#include "vues/valeurs_vues.h"

#include <algorithm>
#include <cmath>

#include "dessin/ecarts.h"
#include "moteur/reponse.h"

namespace talve {

namespace {
constexpr double frequenceBasse = 20.0;
constexpr double rapportAffichage = 1000.0; // 20 Hz à 20 kHz
constexpr double frequenceHaute = 20000.0;

// Sous ces écarts, le moteur n'a pas bougé de façon visible : rien à recalculer.
constexpr float toleranceQuantite = 0.0001f;
constexpr float toleranceCompensation = 0.001f;
constexpr float toleranceFondu = 0.0001f;

// Le relevé décrit une autre courbe que celle des valeurs calculées, ou la courbe a disparu.
bool autreCourbe(const Affichage& a)
{
    return a.courbeCalculee != static_cast<std::int64_t>(a.releve.numeroCourbe) || a.presenteCalculee != a.courbePresente;
}

bool aChange(const Affichage& a, const ValeursMoteur& v)
{
    return autreCourbe(a) || std::abs(v.quantite - a.quantite) > toleranceQuantite
           || std::abs(v.compensationDb - a.compensationDb) > toleranceCompensation
           || std::abs(v.fondu - a.fondu) > toleranceFondu || a.coeurHautCalcule != a.releve.dessin.coeurHaut;
}
}

double frequenceAffichage(int i)
{
    return frequenceBasse * std::pow(rapportAffichage, static_cast<double>(i) / (nbPointsAffichage - 1));
}

double placeFrequence(double f) { return std::log(f / frequenceBasse) / std::log(rapportAffichage); }

double frequenceAjustement(const Reglage& reglage)
{
    return reglage.frequence > 0.0 ? reglage.frequence : frequenceParDefaut;
}

double frequenceMaxAffichee(double frequenceEchantillonnage)
{
    return std::min(frequenceHaute, partNyquistCloches * frequenceEchantillonnage);
}

namespace {
// La réponse du banc à f, nulle là où aucune cloche n'agit.
float reponseAffichee(const Reglage& reglage, double f, double facteur)
{
    const double fs = frequenceAjustement(reglage);
    return f < partNyquistCloches * fs
               ? static_cast<float>(reponseBanc(reglage.gains, reglage.nbClochesUtiles, fs, f, facteur))
               : 0.0f;
}
} // namespace

Bandes correctionAuxBandes(const Reglage& reglage, double facteur)
{
    Bandes b;
    for (int j = 0; j < nbBandes; ++j)
        b[static_cast<size_t>(j)] = reponseAffichee(reglage, frequenceBande(j), facteur);
    return b;
}

bool deriverValeurs(Affichage& a, const ValeursMoteur& v)
{
    if (!aChange(a, v))
        return false;
    // Seuls une autre courbe ou un autre Amount changent les réponses : un fondu ou une compensation
    // qui bougent n'en font refaire aucune, ce qui garde le tic sous sa part de processeur.
    const bool nouvelle = autreCourbe(a);
    a.quantite = v.quantite;
    a.compensationDb = v.compensationDb;
    a.fondu = v.fondu;
    a.courbeCalculee = a.releve.numeroCourbe;
    a.coeurHautCalcule = a.releve.dessin.coeurHaut;
    a.presenteCalculee = a.courbePresente;

    const auto& reglage = a.releve.reglage;
    const float facteur = a.courbePresente ? a.quantite : 0.0f;
    if (nouvelle || facteur != a.facteurCalcule) {
        a.facteurCalcule = facteur;
        a.correctionBandes = correctionAuxBandes(reglage, facteur);
        for (int i = 0; i < nbPointsAffichage; ++i)
            a.courbeAppliquee[static_cast<size_t>(i)] = reponseAffichee(reglage, frequenceAffichage(i), facteur);
    }
    if (nouvelle)
        for (int i = 0; i < nbPointsAffichage; ++i)
            a.courbePleine[static_cast<size_t>(i)] =
                a.courbePresente ? reponseAffichee(reglage, frequenceAffichage(i), 1.0) : 0.0f;

    if (a.releve.dessin.valide) {
        const auto avant = ecarts(a.releve.dessin, bandesUniformes(0.0f));
        const auto apres = ecarts(a.releve.dessin, a.correctionBandes);
        a.ecartAvant = static_cast<float>(avant.ecart);
        a.bossesAvant = static_cast<float>(avant.bossesEtTrous);
        a.ecartApres = static_cast<float>(apres.ecart);
        a.bossesApres = static_cast<float>(apres.bossesEtTrous);
    }
    return true;
}

} // namespace talve
