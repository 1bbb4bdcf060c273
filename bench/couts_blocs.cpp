// Coût de chaque bloc du fil audio, en temps de calcul du fil, sur des minutes de son : courbes
// qui arrivent (fondus de 0,12 s, 0,8 s et 3 s), Amount qui saute et qu'on automatise,
// contournement, silences. Rend p50, p99, p99,9 et le maximum en ns par trame, et le pire bloc
// rapporté à la moyenne en régime établi.
// L'égaliseur est déterministe : la même séance passe trois fois, et le coût propre d'un bloc est
// le plus petit des trois ; ce qui ne dépasse que dans une passe vient de la machine (autres fils,
// interruptions, hyperviseur). Une dernière passe fait tourner le moteur entier, son travailleur
// écoutant et publiant pendant ce temps. Jamais un test : lancé à la main (voir docs/performances.md).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <thread>
#include <vector>

#include "coeur/moteur.h"
#include "mesures.h"
#include "moteur/egaliseur.h"

using namespace talve;

namespace {

constexpr int blocHote = 512;
constexpr int passes = 3;
constexpr double secondesRegime = 20.0;
// Les silences de la séance : une seconde toutes les vingt-trois.
constexpr double periodeSilence = 23.0;
constexpr double dureeSilence = 1.0;
constexpr double amplitudeSon = 0.7;
// Le moteur entier tourne dix fois plus vite que le temps réel : son travailleur suit encore.
constexpr double accelerationMoteur = 10.0;
int publications = 0;

// Ce que l'hôte et le travailleur font à l'instant t (secondes) de la séance.
struct Instant {
    double quantite;
    bool contourne;
    bool publier; // une courbe arrive à ce bloc
    float fondu;
    int numero;   // quelle courbe
};

Instant seance(double t, double tPrecedent)
{
    constexpr double periodeCourbe = 11.0;
    constexpr float fondus[] = {0.12f, 0.8f, 3.0f};
    const int courbe = static_cast<int>(t / periodeCourbe);
    const bool publier = tPrecedent < 0.0 || courbe != static_cast<int>(tPrecedent / periodeCourbe);
    // L'Amount : des paliers qui sautent toutes les 7 s, et 2 s d'automatisation toutes les 17 s.
    const double palier = static_cast<int>(t / 7.0) % 2 == 0 ? 1.0 : 0.5;
    const double phase = std::fmod(t, 17.0);
    const double quantite = phase < 2.0 ? 1.0 + 0.8 * std::sin(2.0 * 3.14159265358979 * phase) : palier;
    const bool contourne = std::fmod(t, 13.0) > 12.0;
    return {quantite, contourne, publier, fondus[courbe % 3], courbe};
}

Courbe courbeNumero(int numero)
{
    Courbe c = mesure::courbe();
    for (size_t i = 0; i < c.size(); ++i)
        c[i] = static_cast<float>(c[i] * std::cos(0.7 * numero + 0.1 * static_cast<double>(i)));
    return c;
}

std::vector<float> son(size_t trames, unsigned graine)
{
    std::vector<float> x = mesure::bruit(trames, graine);
    for (size_t i = 0; i < trames; ++i) {
        const double t = static_cast<double>(i) / mesure::fs;
        x[i] = std::fmod(t, periodeSilence) < dureeSilence ? 0.0f : static_cast<float>(x[i] * amplitudeSon);
    }
    return x;
}

// Ce que coûte la mesure elle-même : deux lectures de l'horloge de suite, la plus rapide.
double coutHorloge()
{
    double meilleur = 1.0;
    for (int i = 0; i < 1000; ++i) {
        const double a = mesure::tempsFil();
        meilleur = std::min(meilleur, mesure::tempsFil() - a);
    }
    return meilleur;
}

// ns par trame de chaque bloc de la séance. Avec une accélération, chaque bloc attend son heure
// comme chez un hôte, hors de la mesure ; sans, ils s'enchaînent.
template <class Traiter, class Publier>
std::vector<double> passe(const std::vector<float>& g, const std::vector<float>& d, Traiter traiter,
                          Publier publier, double horloge, double acceleration = 0.0)
{
    std::vector<float> bg(blocHote), bd(blocHote);
    std::vector<double> couts;
    double tPrecedent = -1.0;
    const auto depart = std::chrono::steady_clock::now();
    for (size_t debut = 0; debut + blocHote <= g.size(); debut += blocHote) {
        const double t = static_cast<double>(debut) / mesure::fs;
        const Instant i = seance(t, tPrecedent);
        tPrecedent = t;
        if (i.publier)
            publier(courbeNumero(i.numero), i.fondu);
        if (acceleration > 0.0)
            std::this_thread::sleep_until(depart + std::chrono::duration<double>(t / acceleration));
        std::copy_n(g.begin() + static_cast<long>(debut), blocHote, bg.begin());
        std::copy_n(d.begin() + static_cast<long>(debut), blocHote, bd.begin());
        const double avant = mesure::tempsFil();
        traiter(bg.data(), bd.data(), i.quantite, i.contourne);
        const double cout = mesure::tempsFil() - avant - horloge;
        couts.push_back(cout * mesure::nsParSeconde / blocHote);
    }
    return couts;
}

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

void afficher(const char* nom, const std::vector<double>& couts, double regime)
{
    const double pire = *std::max_element(couts.begin(), couts.end());
    std::printf("%-34s %8.1f %8.1f %8.1f %9.1f %10.1f\n", nom, quantile(couts, 0.5), quantile(couts, 0.99),
                quantile(couts, 0.999), pire, pire / regime);
}

} // namespace

int main(int argc, char** argv)
{
    const double minutes = argc > 1 ? std::atof(argv[1]) : 3.0;
    if (minutes <= 0.0) {
        std::fprintf(stderr, "usage : %s [minutes de son]\n", argv[0]);
        return 2;
    }
    mesure::couperDenormaux();
    const double horloge = coutHorloge();
    const size_t trames = static_cast<size_t>(minutes * 60.0 * mesure::fs);
    const auto gauche = son(trames, 1), droite = son(trames, 2);

    // Le régime établi : une courbe, l'Amount fixe, rien qui bouge.
    double regime = 0.0;
    {
        Egaliseur e;
        e.preparer(mesure::fs);
        CourbePubliee p;
        p.publier(mesure::courbe(), mesure::compensation(), 0.0f, nbCloches);
        const std::vector<float> g(gauche.begin(), gauche.begin() + static_cast<long>(secondesRegime * mesure::fs));
        const auto couts = passe(
            g, g, [&](float* bg, float* bd, double, bool) { e.traiter(bg, bd, blocHote, 1.0, false, p); },
            [](const Courbe&, float) {}, horloge);
        // Passé la première seconde : le fondu et le lissage sont établis.
        const size_t etabli = static_cast<size_t>(mesure::fs / blocHote);
        regime = std::accumulate(couts.begin() + static_cast<long>(etabli), couts.end(), 0.0) /
                 static_cast<double>(couts.size() - etabli);
    }

    std::vector<std::vector<double>> parPasse;
    for (int k = 0; k < passes; ++k) {
        Egaliseur e;
        e.preparer(mesure::fs);
        CourbePubliee p;
        parPasse.push_back(passe(
            gauche, droite,
            [&](float* bg, float* bd, double q, bool c) { e.traiter(bg, bd, blocHote, q, c, p); },
            [&](const Courbe& courbe, float fondu) { p.publier(courbe, mesure::compensation(), fondu, nbCloches); },
            horloge));
    }
    std::vector<double> propre(parPasse[0].size());
    for (size_t b = 0; b < propre.size(); ++b)
        propre[b] = std::min({parPasse[0][b], parPasse[1][b], parPasse[2][b]});

    // Le moteur entier au rythme de l'hôte, accéléré : son travailleur écoute, puis publie seul ses
    // courbes ; à chaque courbe de la séance, la cible change (nouvelle courbe, fondu de 0,8 s), et
    // toutes les trois une réécoute est réclamée (fondu de 3 s, 20 s de son plus tard).
    std::vector<double> moteur;
    {
        std::atomic<float> famille{0.0f}, cible{0.0f}, pente{-3.0f}, reference{0.0f};
        Moteur m;
        m.brancherParametres({&famille, &cible, &pente, &reference});
        m.preparer(mesure::fs);
        moteur = passe(
            gauche, droite,
            [&](float* bg, float* bd, double q, bool c) {
                float* canaux[] = {bg, bd};
                m.traiter(canaux, 2, blocHote, q, c);
            },
            [&](const Courbe&, float) {
                cible = cible == 0.0f ? 1.0f : 0.0f;
                if (++publications % 3 == 0)
                    m.demanderReecoute();
            },
            horloge, accelerationMoteur);
    }

    std::printf("%g min de son stéréo à %g kHz, blocs de %d, dénormaux coupés comme par l'hôte.\n", minutes,
                mesure::fs / 1000.0, blocHote);
    std::printf("Temps de calcul du fil (CLOCK_THREAD_CPUTIME_ID) par bloc, en ns par trame ; mesure de "
                "l'horloge retirée (%.0f ns par bloc).\n",
                horloge * mesure::nsParSeconde);
    std::printf("Régime établi (%g s, Amount fixe) : %.1f ns par trame en moyenne.\n\n", secondesRegime, regime);
    std::printf("%-34s %8s %8s %8s %9s %10s\n", "", "p50", "p99", "p99,9", "max", "max/régime");
    afficher("égaliseur, passe 1", parPasse[0], regime);
    afficher("égaliseur, coût propre (min de 3)", propre, regime);
    afficher("moteur entier, travailleur actif", moteur, regime);

    // Les blocs les plus chers en propre, et ce que la séance y faisait.
    std::vector<size_t> ordre(propre.size());
    std::iota(ordre.begin(), ordre.end(), size_t{0});
    std::partial_sort(ordre.begin(), ordre.begin() + 5, ordre.end(),
                      [&](size_t a, size_t b) { return propre[a] > propre[b]; });
    std::printf("\nLes cinq blocs les plus chers en propre :\n");
    for (size_t k = 0; k < 5; ++k) {
        const size_t b = ordre[k];
        const double t = static_cast<double>(b * blocHote) / mesure::fs;
        const Instant i = seance(t, b == 0 ? -1.0 : static_cast<double>((b - 1) * blocHote) / mesure::fs);
        std::printf("  %7.3f s : %6.1f ns/trame (passes : %.1f, %.1f, %.1f) Amount %.2f%s%s\n", t, propre[b],
                    parPasse[0][b], parPasse[1][b], parPasse[2][b], i.quantite, i.contourne ? ", contourné" : "",
                    i.publier ? ", courbe qui arrive" : "");
    }
    return 0;
}
