#include "dessin/dessin.h"

#include <algorithm>
#include <cmath>

#include "dessin/cible.h"
#include "dessin/decalage.h"
#include "dessin/lissage.h"
#include "dessin/protection.h"
#include "dessin/sonie.h"
#include "dessin/tendance.h"
#include "dessin/zone.h"
#include "familles/familles.h"

namespace talve {

namespace {
// En dessous, la zone ou le cœur sont trop étroits pour qu'une correction ait un sens.
constexpr int ecartZoneMin = 6;
constexpr int ecartCoeurMin = 4;

constexpr double frequenceReference = 1000.0;
constexpr double sommePoidsMin = 1e-9;
// Aucune bande n'est ignorée par la tendance, même hors du cœur.
constexpr double poidsTendanceMin = 0.05;

// Force d'une courbe à confiance nulle ; le reste vient avec la confiance.
constexpr double forceMin = 0.4;
constexpr double forceConfiance = 0.6;
// Bords de la zone : un tiers puis deux tiers de la correction.
constexpr double amincissement[] = {1.0 / 3.0, 2.0 / 3.0};

constexpr double lissageVoisin = 0.15;
constexpr double lissageCentre = 0.7;

Bandes enFloat(const ValeursBandes& v)
{
    Bandes b;
    std::transform(v.begin(), v.end(), b.begin(), [](double x) { return static_cast<float>(x); });
    return b;
}
} // namespace

EtapesDessin dessinerEtapes(const Bandes& spectre, const Bandes& bruit, bool aBruit, int famille, double confiance,
                            const Visee& visee, double frequenceEchantillonnage)
{
    EtapesDessin etapes;
    Dessin& d = etapes.dessin;
    d.lisse = lisser3(spectre);
    const Bandes& s = d.lisse;
    const ZoneFamille& ligne = zoneFamille(famille);
    const ZoneSpectre zone = trouverZone(s, ligne, frequenceEchantillonnage);
    if (!zone.trouvee)
        return etapes;

    d.valide = true;
    d.zoneBas = zone.zoneBas;
    d.zoneHaut = zone.zoneHaut;
    d.coeurBas = zone.coeurBas;
    d.coeurHaut = zone.coeurHaut;
    const int bas = zone.zoneBas, haut = zone.zoneHaut;
    if (haut - bas < ecartZoneMin || zone.coeurHaut - zone.coeurBas < ecartCoeurMin) {
        d.coeurBas = bas;
        d.coeurHaut = haut;
        return etapes;
    }

    // Forme visée, à une constante près : la ligne de la pente (sur la grille des bandes le bruit rose est
    // plat, elle monte de (pente + 3) dB/octave), ou le spectre lissé de la référence. Elle passe par la
    // moyenne pondérée du spectre ; puis écart et tendance. Une bande où la référence n'a rien ne vise
    // rien : son écart est nul, elle n'est pas corrigée pour elle-même.
    const ValeursBandes& w = zone.poids;
    const double montee = visee.pente - penteRose;
    const bool versReference = visee.reference != nullptr;
    const Bandes reference = versReference ? lisser3(*visee.reference) : Bandes{};
    const auto visable = [&](size_t i) { return !versReference || reference[i] > seuilAbsent; };
    ValeursBandes x{}, forme{}, ecart{}, poidsTendance{};
    double somme = 0.0, sommePoids = 0.0;
    for (int j = bas; j <= haut; ++j) {
        const auto i = static_cast<size_t>(j);
        x[i] = std::log2(frequenceBande(j) / frequenceReference);
        forme[i] = versReference ? static_cast<double>(reference[i]) : montee * x[i];
        if (visable(i)) {
            somme += w[i] * (s[i] - forme[i]);
            sommePoids += w[i];
        }
    }
    const double a = somme / std::max(sommePoids, sommePoidsMin);
    d.aVisee = true;
    for (int j = bas; j <= haut; ++j) {
        const auto i = static_cast<size_t>(j);
        const double vise = visable(i) ? a + forme[i] : static_cast<double>(s[i]);
        d.visee[i] = static_cast<float>(vise);
        ecart[i] = s[i] - vise;
        poidsTendance[i] = w[i] + poidsTendanceMin;
    }

    // Vers une pente, la tendance de l'écart n'est suivie qu'en partie et une accentuation ne fait que combler
    // un creux : une pente n'est qu'une idée de l'équilibre. Vers une référence, l'équilibre est demandé :
    // l'écart entier est corrigé, pente comprise, et une accentuation va où la référence la veut, dans la
    // mesure où la piste y a du son au-dessus de son bruit de fond.
    ValeursBandes c{};
    if (versReference) {
        for (int j = bas; j <= haut; ++j)
            c[static_cast<size_t>(j)] = -ecart[static_cast<size_t>(j)];
    } else {
        const ValeursBandes q = tendanceQuadratique(x, ecart, poidsTendance, bas, haut);
        for (int j = bas; j <= haut; ++j) {
            const auto i = static_cast<size_t>(j);
            c[i] = -(ligne.detail * (ecart[i] - q[i]) + ligne.tendance * q[i]);
        }
    }
    if (ligne.protegeFondamentale)
        protegerFondamentale(c, s, bas, haut);
    const ValeursBandes accent = poidsAccentuation(w, s, bruit, aBruit, versReference ? nullptr : &ligne, bas, haut);
    if (versReference)
        pondererAccentuations(c, accent, bas, haut);
    else
        limiterAccentuations(c, accent, s, bas, haut);
    etapes.brute = enFloat(c);

    // Moins fort quand la reconnaissance doute, et amincie aux bords de la zone.
    const double force = forceMin + forceConfiance * std::clamp(confiance, 0.0, 1.0);
    ValeursBandes montees{}, descentes{};
    for (int j = bas; j <= haut; ++j) {
        const auto i = static_cast<size_t>(j);
        const int distanceBord = std::min(j - bas, haut - j);
        const double aminci = distanceBord < 2 ? amincissement[distanceBord] : 1.0;
        c[i] *= force * aminci;
        montees[i] = aminci * accent[i];
        descentes[i] = aminci * w[i];
    }
    etapes.attenuee = enFloat(c);

    const Decalage decalage = decalageNeutre(c, montees, descentes, sonieK(spectre, frequenceEchantillonnage));
    etapes.decalage = decalage.y;
    const ValeursBandes& v = decalage.niveaux;
    etapes.avantLissage = enFloat(v);

    for (int j = bas; j <= haut; ++j) {
        const auto i = static_cast<size_t>(j);
        const double gauche = j > bas ? v[i - 1] : v[i];
        const double droite = j < haut ? v[i + 1] : v[i];
        d.correction[i] = static_cast<float>(lissageVoisin * gauche + lissageCentre * v[i] + lissageVoisin * droite);
    }
    return etapes;
}

Dessin dessiner(const Bandes& spectre, const Bandes& bruit, bool aBruit, int famille, double confiance,
                const Visee& visee, double frequenceEchantillonnage)
{
    return dessinerEtapes(spectre, bruit, aBruit, famille, confiance, visee, frequenceEchantillonnage).dessin;
}

} // namespace talve
