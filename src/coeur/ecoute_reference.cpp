#include "coeur/ecoute_reference.h"

#include <algorithm>

namespace talve {

namespace {
// Ce qui passe de l'un à l'autre d'un coup : bien moins que l'anneau.
constexpr int morceau = 8192;
} // namespace

void EcouteReference::commencer(SourceReference s, double lectureMax)
{
    source = std::move(s);
    lusMax = static_cast<std::int64_t>(lectureMax * source.frequence);
    if (anneauPropre == nullptr)
        anneauPropre = std::make_unique<AnneauCapture>();
    anneau = anneauPropre.get();
    analyseur.preparerAnalyse(source.frequence);
    analyseur.effacerEcoute(*anneau);
    gauche.assign(morceau, 0.0f);
    droite.assign(morceau, 0.0f);
    lus = 0;
    etat = source.longueur > 0 && source.lire ? Etat::enCours : Etat::pasAssezDeSon;
}

EcouteReference::Etat EcouteReference::avancer(double secondes)
{
    const auto fin = std::min(lus + static_cast<std::int64_t>(secondes * source.frequence), lusMax);
    while (etat == Etat::enCours && lus < fin) {
        const auto position = lus % source.longueur;
        const int n = static_cast<int>(std::min<std::int64_t>({morceau, fin - lus, source.longueur - position}));
        source.lire(position, n, gauche.data(), droite.data());
        anneau->ecrire(gauche.data(), droite.data(), n);
        lus += n;
        avancerSurAnneau();
    }
    if (etat == Etat::enCours && lus >= lusMax)
        etat = Etat::pasAssezDeSon;
    return etat;
}

void EcouteReference::commencerSurAnneau(AnneauCapture& a, const std::string& nom, double frequence)
{
    source = SourceReference{};
    source.nom = nom;
    source.frequence = frequence;
    anneau = &a;
    analyseur.preparerAnalyse(frequence);
    analyseur.effacerEcoute(a);
    etat = Etat::enCours;
}

EcouteReference::Etat EcouteReference::avancerSurAnneau()
{
    FinConsommation f;
    while (etat == Etat::enCours && (f = analyseur.consommer(*anneau)) != FinConsommation::epuise)
        if (f == FinConsommation::budgetAtteint)
            etat = Etat::finie;
    return etat;
}

Reference EcouteReference::resultat() const
{
    const Mesure m = analyseur.mesurer();
    Reference r;
    r.presente = etat == Etat::finie;
    r.nom = source.nom;
    r.spectre = analyseur.spectreFiltre(m.seuil);
    r.secondes = m.secondes;
    return r;
}

EcouteCible EcouteReference::ecouteCible() const
{
    const auto r = resultat();
    return {source.origine, r.spectre, source.frequence, r.secondes};
}

std::optional<Reference> ecouterReference(SourceReference source)
{
    EcouteReference ecoute;
    ecoute.commencer(std::move(source));
    if (ecoute.avancer(lectureReferenceMaxSecondes) != EcouteReference::Etat::finie)
        return std::nullopt;
    return ecoute.resultat();
}

} // namespace talve
