#include "ecoute/analyseur.h"

#include <algorithm>
#include <cmath>

#include "ecoute/son_absurde.h"
#include "moteur/courbe.h"

namespace talve {

namespace {
// La trame de 8192 échantillons vaut à 44,1 et 48 kHz et en dessous ; elle double avec la fréquence.
constexpr double frequenceReference = frequenceParDefaut;
constexpr int trameReference = 8192;
constexpr long doublementsMaximum = 2; // 32768 à 176,4 kHz et au-delà
constexpr double dureeBloc = 0.01;
constexpr double periodeStatutSecondes = 0.25;

// Module au carré sans passer par std::norm, qui calcule une racine puis la remet au carré.
inline double carre(std::complex<double> z) { return z.real() * z.real() + z.imag() * z.imag(); }

bool budgetAtteint(const Mesure& m)
{
    return m.secondes >= budgetEcouteSecondes || (m.secondes >= budgetTardif && m.ecoule >= delaiBudgetTardif);
}
} // namespace

int tailleTramePour(double frequence)
{
    const long r = std::lround(std::log2(frequence / frequenceReference));
    return trameReference << std::clamp(r, 0L, doublementsMaximum);
}

void Analyseur::preparerAnalyse(double frequence)
{
    frequenceAnalyse = frequence;
    tailleTrame = tailleTramePour(frequence);
    pas = tailleTrame / 2;
    periodeStatut = std::max<std::int64_t>(1, static_cast<std::int64_t>(periodeStatutSecondes * frequence));
    const int echantillonsParBloc = std::max(1, static_cast<int>(std::lround(frequence * dureeBloc)));
    blocs.preparer(echantillonsParBloc);

    const double deuxPi = 2.0 * std::acos(-1.0);
    fenetre.resize(static_cast<size_t>(tailleTrame));
    double sommeCarres = 0.0;
    for (int i = 0; i < tailleTrame; ++i) {
        const double w = 0.5 - 0.5 * std::cos(deuxPi * i / tailleTrame); // Hann périodique
        fenetre[static_cast<size_t>(i)] = w;
        sommeCarres += w * w;
    }
    // Échelle commune au niveau-mètre : un sinus plein pot donne une puissance totale de 0,5.
    normeFenetre = 2.0 / (tailleTrame * sommeCarres);

    fft.preparer(tailleTrame);
    carte.preparer(frequence, tailleTrame);
    trameGauche.assign(static_cast<size_t>(tailleTrame), 0.0f);
    trameDroite.assign(static_cast<size_t>(tailleTrame), 0.0f);
    absurdes.assign(static_cast<size_t>(tailleTrame), 0);
    bufferFft.assign(static_cast<size_t>(tailleTrame), {});
    puissances.assign(static_cast<size_t>(tailleTrame / 2), 0.0);
    suiviTimbre.preparer(frequence, tailleTrame, echantillonsParBloc);
    effacer();
}

void Analyseur::effacerEcoute(AnneauCapture& anneau)
{
    anneau.sauterArriere();
    effacer();
}

void Analyseur::effacer()
{
    positionTrame = 0;
    remplissage = 0;
    compteurPas = 0;
    compteurStatut = 0;
    std::fill(trameGauche.begin(), trameGauche.end(), 0.0f);
    std::fill(trameDroite.begin(), trameDroite.end(), 0.0f);
    std::fill(absurdes.begin(), absurdes.end(), 0);
    absurdesDansTrame = 0;
    energieMilieu = 0;
    energieCotes = 0;
    blocs.effacer();
    classes.effacer();
    suiviTimbre.effacer();
}

FinConsommation Analyseur::consommer(AnneauCapture& anneau)
{
    if (tailleTrame == 0)
        return FinConsommation::epuise; // rien n'est préparé : on ne lit rien
    const std::uint64_t fin = anneau.finDisponible();
    for (std::uint64_t n = anneau.debutNonLu(); n < fin; ++n) {
        if (avancer(anneau.gauche(n), anneau.droite(n))) {
            anneau.marquerLu(n + 1);
            return budgetAtteint(mesurer()) ? FinConsommation::budgetAtteint : FinConsommation::statut;
        }
    }
    anneau.marquerLu(fin);
    return FinConsommation::epuise;
}

bool Analyseur::avancer(float gauche, float droite)
{
    const std::uint8_t absurde = echantillonAbsurde(gauche) || echantillonAbsurde(droite) ? 1 : 0;
    gauche = zeroSiAbsurde(gauche);
    droite = zeroSiAbsurde(droite);
    const auto place = static_cast<size_t>(positionTrame);
    absurdesDansTrame += absurde - absurdes[place]; // la marque de l'échantillon qui sort de la trame s'en va
    absurdes[place] = absurde;
    trameGauche[place] = gauche;
    trameDroite[place] = droite;
    positionTrame = positionTrame + 1 == tailleTrame ? 0 : positionTrame + 1;
    remplissage = std::min(remplissage + 1, tailleTrame);

    const double milieu = (static_cast<double>(gauche) + droite) * 0.5;
    const double cotes = (static_cast<double>(gauche) - droite) * 0.5;
    energieMilieu += milieu * milieu;
    energieCotes += cotes * cotes;
    blocs.ajouter(milieu * milieu, absurde != 0);
    suiviTimbre.ajouter(milieu * milieu);

    if (++compteurPas >= pas && remplissage >= tailleTrame)
        analyserTrame();
    if (++compteurStatut < periodeStatut)
        return false;
    compteurStatut = 0;
    return true;
}

void Analyseur::analyserTrame()
{
    compteurPas = 0;
    if (tropAbsurde(absurdesDansTrame, tailleTrame)) {
        classes.ecarter();
        suiviTimbre.rompre();
    } else {
        rangerTrame();
    }
    energieMilieu = 0;
    energieCotes = 0;
}

void Analyseur::rangerTrame()
{
    // Les deux voies passent par une seule FFT complexe : la gauche en partie réelle, la droite en imaginaire.
    const int n = tailleTrame;
    for (int i = 0; i < n; ++i) {
        const int source = positionTrame + i < n ? positionTrame + i : positionTrame + i - n; // le plus ancien d'abord
        const double w = fenetre[static_cast<size_t>(i)];
        bufferFft[static_cast<size_t>(i)] = {trameGauche[static_cast<size_t>(source)] * w,
                                             trameDroite[static_cast<size_t>(source)] * w};
    }
    fft.transformer(bufferFft.data());

    // |X_k|² + |X_(N−k)|² vaut deux fois la somme des spectres gauche et droit : le quart en est la moyenne.
    double total = 0.0;
    for (int k = 1; k < n / 2; ++k) {
        const double somme = carre(bufferFft[static_cast<size_t>(k)]) + carre(bufferFft[static_cast<size_t>(n - k)]);
        const double p = 0.25 * somme * normeFenetre;
        puissances[static_cast<size_t>(k)] = p;
        total += p;
    }
    const PuissancesBandes bandes = carte.sommer(puissances);
    classes.ranger({niveauDb(total), total, bandes, energieMilieu, energieCotes});
    suiviTimbre.trame(niveauDb(total), puissances, bandes);
}

Mesure Analyseur::mesurer() const
{
    return classes.mesurer(frequenceAnalyse > 0.0 ? pas / frequenceAnalyse : 0.0);
}

} // namespace talve
