#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dessin/cible.h"
#include "dessin/dessin.h"
#include "dessin/ecarts.h"
#include "dessin/lissage.h"
#include "essai/frequence.h"
#include "essai/spectres.h"
#include "familles/familles.h"
#include "moteur/courbe.h"

using namespace talve;

namespace {

constexpr double fs48 = essai::frequenceEssai;
constexpr double rose = -3.0;

// Un cas de dessin : le spectre, le bruit de fond éventuel et les choix.
struct Cas {
    std::string nom;
    Bandes spectre;
    Bandes bruit = essai::absent();
    bool aBruit = false;
    int famille = familleAuto;
    double confiance = 1.0;
    double pente = rose;
    double fs = fs48;

    EtapesDessin etapes() const { return dessinerEtapes(spectre, bruit, aBruit, famille, confiance, pente, fs); }
};

// Des spectres qui font travailler toutes les règles : pente, bosses, creux, aléa, bruit de fond proche.
std::vector<Cas> casVaries()
{
    using namespace essai;
    std::vector<Cas> cas;
    const Bandes bosselee = avecAlea(avecOndulation(spectreDroit(-24, -1.5), 5, 5), 2, 11);
    const int familles[] = {familleAuto, kick, charley, basse, voix, mix, familleIncertaine};
    for (int famille : familles) {
        cas.push_back({"bosselé, " + nomFamille(famille), bosselee, absent(), false, famille});
        cas.push_back({"creux profonds, " + nomFamille(famille),
                       avecBosse(avecBosse(avecOndulation(spectreDroit(-20, 1), 6, 7), 300, -12, 0.25), 3000, 16, 0.2),
                       absent(), false, famille, 0.5, -6});
    }
    Cas bruite{"bruit de fond proche du grave", bosselee, avecOndulation(spectreDroit(-30, -6), 4, 3), true};
    cas.push_back(bruite);
    bruite.famille = voix;
    bruite.nom = "bruit de fond proche, voix";
    cas.push_back(bruite);
    cas.push_back({"pente forte, 22,05 kHz", avecAlea(spectreDroit(-10, -8), 6, 3), absent(), false, charley, 0.35,
                   3, 22050});
    cas.push_back({"bosse dans l'aigu, voix", avecBosse(avecAlea(spectreDroit(-20, 0), 2, 17), 11000, 18, 0.12), absent(),
                   false, voix});
    cas.push_back({"brun visé sur du blanc", avecAlea(spectreDroit(-30, 3), 3, 5), absent(), false, piano, 0.9, -6});
    return cas;
}

double amincissement(const Dessin& d, int j)
{
    const int bord = std::min(j - d.zoneBas, d.zoneHaut - j);
    return bord == 0 ? 1.0 / 3.0 : (bord == 1 ? 2.0 / 3.0 : 1.0);
}

bool dansZone(const Dessin& d, int j) { return j >= d.zoneBas && j <= d.zoneHaut; }

void attendreCorrectionNulle(const Dessin& d, const std::string& nom)
{
    for (int j = 0; j < nbBandes; ++j) {
        EXPECT_EQ(d.correction[static_cast<size_t>(j)], 0.0f) << nom << ", bande " << j;
        EXPECT_EQ(d.visee[static_cast<size_t>(j)], 0.0f) << nom << ", bande " << j;
    }
}

double maxAbs(const Bandes& b)
{
    double m = 0.0;
    for (float v : b)
        m = std::max(m, std::abs(static_cast<double>(v)));
    return m;
}

} // namespace

TEST(Dessin, SansZonePasDeCorrection)
{
    using namespace essai;
    const Cas cas[] = {
        {"silence", absent()},
        {"pic sous −140 dB", bandesUniformes(-150.0f)},
        {"tout sous le bas de la recherche", limite(spectreDroit(-20, 0), 20, 150), absent(), false, charley},
        {"tout au-dessus de 0,42 fs", limite(spectreDroit(-20, 0), 4000, 20000), absent(), false, charley, 1.0, rose,
         8000},
    };
    for (const auto& c : cas) {
        const Dessin d = c.etapes().dessin;
        EXPECT_FALSE(d.valide) << c.nom;
        EXPECT_EQ(d.zoneBas, 0) << c.nom;
        EXPECT_EQ(d.zoneHaut, -1) << c.nom;
        EXPECT_EQ(d.coeurBas, 0) << c.nom;
        EXPECT_EQ(d.coeurHaut, -1) << c.nom;
        attendreCorrectionNulle(d, c.nom);
        EXPECT_EQ(std::memcmp(d.lisse.data(), lisser3(c.spectre).data(), sizeof(Bandes)), 0) << c.nom;
    }
}

TEST(Dessin, MarcheDeLaZone)
{
    // Premières et dernières bandes dans [bas, min(haut, 0,42 fs)].
    const auto premiere = [](double f) { int j = 0; while (frequenceBande(j) < f) ++j; return j; };
    const auto derniere = [](double f) { int j = nbBandes - 1; while (frequenceBande(j) > f) --j; return j; };
    // Une entaille brute de n bandes à −60 dB laisse n − 2 bandes lissées à plus de 30 dB sous le pic.
    const auto entaille = [](int debut, int n) {
        Bandes s = essai::spectreDroit(-10, -0.5);
        for (int j = debut; j < debut + n; ++j)
            s[static_cast<size_t>(j)] = -60.0f;
        return s;
    };
    // Deux plateaux égaux séparés d'un trou : le premier pic l'emporte, la zone reste autour de lui.
    Bandes deuxPlateaux = bandesUniformes(-80.0f);
    for (int j = 20; j <= 45; ++j)
        deuxPlateaux[static_cast<size_t>(j)] = (j <= 30 || j >= 39) ? -10.0f : -80.0f;
    struct Cas { const char* nom; Bandes spectre; int famille; double fs; int bas, haut; };
    const Cas cas[] = {
        {"plat, bornes de la famille", essai::spectreDroit(-10, 0), familleAuto, fs48, premiere(60), derniere(12000)},
        {"haut borné à 0,42 fs", essai::spectreDroit(-10, 0), charley, 24000, premiere(250), derniere(0.42 * 24000)},
        {"deux ratés franchis", entaille(40, 4), familleAuto, fs48, premiere(60), derniere(12000)},
        {"arrêt au troisième raté", entaille(40, 5), familleAuto, fs48, premiere(60), 40},
        {"deux pics égaux", deuxPlateaux, familleAuto, fs48, 19, 31},
        {"arrêt sur une bande absente", essai::limite(essai::spectreDroit(-10, 0), 20, 2000), familleAuto, fs48,
         premiere(60), derniere(2000) + 1},
    };
    for (const auto& c : cas) {
        const Dessin d = dessiner(c.spectre, essai::absent(), false, c.famille, 1.0, rose, c.fs);
        ASSERT_TRUE(d.valide) << c.nom;
        EXPECT_EQ(d.zoneBas, c.bas) << c.nom;
        EXPECT_EQ(d.zoneHaut, c.haut) << c.nom;
    }
}

TEST(Dessin, CoeurADixHuitDecibelsSousLePic)
{
    // Une droite qui descend de 1,47 dB par bande : le cœur s'arrête à la dernière bande à 18 dB ou moins
    // sous le pic (poids 0,5), la zone à la dernière à moins de 30 dB.
    const Bandes spectre = essai::spectreDroit(0, -6 * 1.47);
    const Dessin d = dessiner(spectre, essai::absent(), false, familleAuto, 1.0, rose, fs48);
    ASSERT_TRUE(d.valide);
    const float pic = d.lisse[static_cast<size_t>(d.zoneBas)];
    EXPECT_EQ(d.coeurBas, d.zoneBas);
    EXPECT_GE(d.lisse[static_cast<size_t>(d.coeurHaut)], pic - 18.0f);
    EXPECT_LT(d.lisse[static_cast<size_t>(d.coeurHaut + 1)], pic - 18.0f);
    EXPECT_GT(d.lisse[static_cast<size_t>(d.zoneHaut)], pic - 30.0f);
    EXPECT_LE(d.lisse[static_cast<size_t>(d.zoneHaut + 1)], pic - 30.0f);
}

TEST(Dessin, ZoneOuCoeurTropEtroits)
{
    // Un bloc de n bandes présentes s'étend d'une bande de chaque côté au lissage : zone de n + 2 bandes.
    // Dans un épaulement à −20 dB, un plateau de n bandes à 0 dB donne un cœur de n + 2 bandes.
    struct Limite { const char* nom; int zoneAttendue, coeurAttendu; bool corrige; };
    const auto blocOndule = [](int n) {
        Bandes s = essai::absent();
        for (int i = 0; i < n; ++i)
            s[static_cast<size_t>(30 + i)] = (i % 2) ? -4.0f : 0.0f;
        return s;
    };
    const auto plateau = [](int n) {
        Bandes s = essai::limite(essai::spectreDroit(-20, 0), 100, 8000);
        for (int i = 0; i < n; ++i)
            s[static_cast<size_t>(30 + i)] = 0.0f;
        return s;
    };
    struct CasLimite { Limite l; Bandes spectre; };
    const CasLimite cas[] = {
        {{"zone de 7 bandes (écart 6)", 6, 6, true}, blocOndule(5)},
        {{"zone de 6 bandes (écart 5)", 5, 5, false}, blocOndule(4)},
        {{"cœur de 5 bandes (écart 4)", -1, 4, true}, plateau(3)},
        {{"cœur de 4 bandes (écart 3)", -1, 3, false}, plateau(2)},
    };
    for (const auto& c : cas) {
        const Dessin d = dessiner(c.spectre, essai::absent(), false, familleAuto, 1.0, rose, fs48);
        ASSERT_TRUE(d.valide) << c.l.nom;
        if (c.l.zoneAttendue >= 0) {
            EXPECT_EQ(d.zoneHaut - d.zoneBas, c.l.zoneAttendue) << c.l.nom;
        }
        // Le cœur tel que les poids le donnent (lisse ≥ pic − 18 dB), recompté ici.
        const float pic = *std::max_element(d.lisse.begin() + d.zoneBas, d.lisse.begin() + d.zoneHaut + 1);
        int coeurBas = d.zoneHaut, coeurHaut = d.zoneBas;
        for (int j = d.zoneBas; j <= d.zoneHaut; ++j)
            if (d.lisse[static_cast<size_t>(j)] >= pic - 18.0f) {
                coeurBas = std::min(coeurBas, j);
                coeurHaut = std::max(coeurHaut, j);
            }
        ASSERT_EQ(coeurHaut - coeurBas, c.l.coeurAttendu) << c.l.nom;
        EXPECT_EQ(d.aVisee, c.l.corrige) << c.l.nom << " : la vue ne dessine une ligne visée que s'il y en a une";
        if (c.l.corrige) {
            EXPECT_GT(maxAbs(d.correction), 0.1) << c.l.nom;
            EXPECT_EQ(d.coeurBas, coeurBas) << c.l.nom;
            EXPECT_EQ(d.coeurHaut, coeurHaut) << c.l.nom;
        } else {
            attendreCorrectionNulle(d, c.l.nom);
            EXPECT_EQ(d.coeurBas, d.zoneBas) << c.l.nom; // la zone reste montrée, cœur = zone
            EXPECT_EQ(d.coeurHaut, d.zoneHaut) << c.l.nom;
        }
    }
}

TEST(Dessin, PlafondEtRienHorsDeLaZone)
{
    bool plafondAtteint = false, plancherAtteint = false;
    for (const auto& c : casVaries()) {
        const EtapesDessin e = c.etapes();
        const Dessin& d = e.dessin;
        ASSERT_TRUE(d.valide) << c.nom;
        for (int j = 0; j < nbBandes; ++j) {
            const auto i = static_cast<size_t>(j);
            if (!dansZone(d, j)) {
                EXPECT_EQ(d.correction[i], 0.0f) << c.nom << ", bande " << j;
                EXPECT_EQ(d.visee[i], 0.0f) << c.nom << ", bande " << j;
                continue;
            }
            for (float v : {d.correction[i], e.avantLissage[i]}) {
                EXPECT_LE(v, correctionMax) << c.nom << ", bande " << j;
                EXPECT_GE(v, correctionMin) << c.nom << ", bande " << j;
            }
            plafondAtteint |= e.avantLissage[i] == static_cast<float>(correctionMax);
            plancherAtteint |= e.avantLissage[i] == static_cast<float>(correctionMin);
        }
    }
    EXPECT_TRUE(plafondAtteint && plancherAtteint); // les cas poussent bien jusqu'aux deux bornes
}

TEST(Dessin, LeDecalageGardeLaSonie)
{
    std::vector<Cas> cas = casVaries();
    // Bruit de fond à 5 dB partout : aucune accentuation possible, le décalage bute sur +6 dB.
    Cas bute{"sans accentuation possible", essai::avecBosse(essai::spectreDroit(-20, 0), 2000, 12, 0.3)};
    bute.bruit = essai::avecBosse(essai::spectreDroit(-25, 0), 2000, 12, 0.3);
    bute.aBruit = true;
    cas.push_back(bute);
    int libres = 0;
    for (const auto& c : cas) {
        const EtapesDessin e = c.etapes();
        const double avant = essai::sonieDb(c.spectre, c.fs, [](int) { return 0.0; });
        const double apres =
            essai::sonieDb(c.spectre, c.fs, [&](int j) { return e.avantLissage[static_cast<size_t>(j)]; });
        if (e.decalage >= correctionMax) {
            EXPECT_LE(apres, avant + 1e-6) << c.nom;
        } else if (e.decalage <= correctionMin) {
            EXPECT_GE(apres, avant - 1e-6) << c.nom;
        } else {
            EXPECT_NEAR(apres, avant, 1e-4) << c.nom;
            ++libres;
        }
    }
    EXPECT_EQ(cas.back().etapes().decalage, correctionMax);
    EXPECT_GT(libres, 10);
}

TEST(Dessin, GardeDeLaFondamentale)
{
    // Une fondamentale très saillante appelle une coupe profonde ; le kick et la basse la limitent à −1,5 dB
    // sur trois bandes de part et d'autre de la bande la plus forte sous 200 Hz.
    struct CasFamille { int famille; bool protege; };
    const CasFamille familles[] = {{kick, true}, {basse, true}, {mix, false}};
    for (double centre : {55.0, 170.0}) {
        const Bandes spectre = essai::avecBosse(essai::spectreDroit(-30, -2), centre, 18, 0.5);
        for (const auto& c : familles) {
            const std::string nom = nomFamille(c.famille) + ", " + std::to_string(int(centre)) + " Hz";
            const EtapesDessin e = dessinerEtapes(spectre, essai::absent(), false, c.famille, 1.0, rose, fs48);
            const Dessin& d = e.dessin;
            ASSERT_TRUE(d.valide) << nom;
            int f = -1;
            for (int j = d.zoneBas; j <= d.zoneHaut && frequenceBande(j) <= 200.0; ++j)
                if (f < 0 || d.lisse[static_cast<size_t>(j)] > d.lisse[static_cast<size_t>(f)])
                    f = j;
            ASSERT_GE(f, 0) << nom;
            float plusCreuse = 0.0f;
            for (int j = std::max(d.zoneBas, f - 3); j <= std::min(d.zoneHaut, f + 3); ++j)
                plusCreuse = std::min(plusCreuse, e.brute[static_cast<size_t>(j)]);
            if (c.protege) {
                EXPECT_EQ(plusCreuse, -1.5f) << nom;
            } else {
                EXPECT_LT(plusCreuse, -3.0f) << nom; // sans garde, la coupe serait bien plus creuse
            }
        }
    }
}

TEST(Dessin, ProtectionDesAccentuations)
{
    int accentuations = 0, protegees = 0;
    for (const auto& c : casVaries()) {
        const EtapesDessin e = c.etapes();
        const Dessin& d = e.dessin;
        const Bandes& s = d.lisse;
        const ZoneFamille& z = zoneFamille(c.famille);
        for (int j = d.zoneBas; j <= d.zoneHaut; ++j) {
            const auto i = static_cast<size_t>(j);
            const double f = frequenceBande(j);
            const bool presDuBruit = c.aBruit && c.bruit[i] > seuilAbsent && s[i] - c.bruit[i] <= 9.0f;
            const bool horsPlage = f < z.pleinBas * std::exp2(-1.0 / 3.0) || f > z.pleinHaut * std::exp2(1.0 / 3.0);
            double gauche = -1e9, droite = -1e9;
            for (int k = std::max(d.zoneBas, j - 6); k < j; ++k)
                gauche = std::max(gauche, static_cast<double>(s[static_cast<size_t>(k)]));
            for (int k = j + 1; k <= std::min(d.zoneHaut, j + 6); ++k)
                droite = std::max(droite, static_cast<double>(s[static_cast<size_t>(k)]));
            const double creux = std::max(0.0, std::min(gauche, droite) - s[i]);
            const std::string ou = c.nom + ", bande " + std::to_string(j);

            // Sur la correction brute : au plus 0,85 × min(3 dB, moitié du creux), rien sans creux ni là où c'est protégé.
            EXPECT_LE(e.brute[i], 0.85 * std::min(3.0, 0.5 * creux) + 1e-5) << ou;
            if (presDuBruit || horsPlage) {
                EXPECT_LE(e.brute[i], 0.0f) << ou;
            }
            // Sur v(y), avant le lissage final : le décalage ne relève pas une bande protégée ;
            // ailleurs, une bande sans accentuation à elle ne monte que du décalage.
            if (presDuBruit || horsPlage) {
                EXPECT_LE(e.avantLissage[i], 0.0f) << ou;
                ++protegees;
            } else if (creux == 0.0) {
                EXPECT_LE(e.avantLissage[i], std::max(0.0, e.decalage) * amincissement(d, j) + 1e-5) << ou;
            }
            accentuations += e.brute[i] > 0.0f;
        }
        EXPECT_LE(e.brute[static_cast<size_t>(d.zoneBas)], 0.0f) << c.nom;
        EXPECT_LE(e.brute[static_cast<size_t>(d.zoneHaut)], 0.0f) << c.nom;
    }
    EXPECT_GT(accentuations, 20);
    EXPECT_GT(protegees, 50);
}

TEST(Dessin, ForceSelonLaConfiance)
{
    const Cas base = casVaries().front();
    const EtapesDessin pleine = dessinerEtapes(base.spectre, base.bruit, false, base.famille, 1.0, rose, fs48);
    struct Force { double confiance, force; };
    for (const auto& f : {Force{0.35, 0.61}, Force{0.9, 0.94}, Force{0.0, 0.4}, Force{1.7, 1.0}, Force{-0.5, 0.4}}) {
        const EtapesDessin e = dessinerEtapes(base.spectre, base.bruit, false, base.famille, f.confiance, rose, fs48);
        for (size_t i = 0; i < nbBandes; ++i) {
            EXPECT_EQ(e.brute[i], pleine.brute[i]) << f.confiance << ", bande " << i;
            EXPECT_NEAR(e.attenuee[i], f.force * pleine.attenuee[i], 1e-5) << f.confiance << ", bande " << i;
        }
    }
    EXPECT_GT(maxAbs(pleine.attenuee), 1.0);
}

TEST(Dessin, SpectreDejaSurLaCible)
{
    // Une droite de la pente visée : aucune correction propre, il ne reste que le décalage (nul ici).
    for (int cible : {cibleRose, cibleBlanc, cibleBrun, ciblePenteLibre}) {
        const double pente = penteCible(cible, -1.5);
        const int familles[] = {familleAuto, voix, mix, charley, basse};
        for (int famille : familles) {
            const Bandes spectre = essai::spectreDroit(-18, pente + 3.0);
            const EtapesDessin e = dessinerEtapes(spectre, essai::absent(), false, famille, 1.0, pente, fs48);
            const std::string nom = "cible " + std::to_string(cible) + ", " + nomFamille(famille);
            ASSERT_TRUE(e.dessin.valide) << nom;
            EXPECT_LT(maxAbs(e.brute), 1e-4) << nom;
            EXPECT_LT(std::abs(e.decalage), 1e-4) << nom;
            EXPECT_LT(maxAbs(e.dessin.correction), 1e-4) << nom;
            const Ecarts avant = ecarts(e.dessin, Bandes{});
            EXPECT_LT(avant.ecart, 1e-4) << nom;
            EXPECT_LT(avant.bossesEtTrous, 1e-4) << nom;
        }
    }
}

TEST(Dessin, Determinisme)
{
    for (const auto& c : casVaries()) {
        const EtapesDessin a = c.etapes(), b = c.etapes();
        EXPECT_EQ(std::memcmp(&a.dessin.correction, &b.dessin.correction, sizeof(Bandes)), 0) << c.nom;
        EXPECT_EQ(std::memcmp(&a.dessin.visee, &b.dessin.visee, sizeof(Bandes)), 0) << c.nom;
        EXPECT_EQ(std::memcmp(&a.avantLissage, &b.avantLissage, sizeof(Bandes)), 0) << c.nom;
        EXPECT_EQ(a.dessin.zoneBas, b.dessin.zoneBas) << c.nom;
        EXPECT_EQ(a.dessin.zoneHaut, b.dessin.zoneHaut) << c.nom;
        EXPECT_EQ(a.decalage, b.decalage) << c.nom;
    }
}

// La référence visée : sa forme lissée, au niveau moyen pondéré de la piste, là où elle a du son ; la
// pente n'y compte plus. Un spectre qui a déjà la forme de la référence n'appelle aucune correction.
TEST(Dessin, VersUneReference)
{
    using namespace essai;
    const Bandes piste = avecAlea(avecOndulation(spectreDroit(-20, 0), 4, 6), 1, 23);
    const Bandes reference = avecBosse(avecOndulation(spectreDroit(-35, -2), 3, 9, 1.0), 2000, 6, 0.5);
    for (int famille : {voix, mix, basse}) {
        SCOPED_TRACE(nomFamille(famille));
        const auto e = dessinerEtapes(piste, absent(), false, famille, 1.0, Visee::versReference(reference), fs48);
        ASSERT_TRUE(e.dessin.valide);
        const Bandes lisseRef = lisser3(reference);
        const auto& d = e.dessin;
        const double decalage = d.visee[static_cast<size_t>(d.zoneBas)] - lisseRef[static_cast<size_t>(d.zoneBas)];
        for (int j = d.zoneBas; j <= d.zoneHaut; ++j)
            EXPECT_NEAR(d.visee[static_cast<size_t>(j)] - lisseRef[static_cast<size_t>(j)], decalage, 1e-3) << j;

        const auto pareille = dessinerEtapes(reference, absent(), false, famille, 1.0, Visee::versReference(reference), fs48);
        EXPECT_LT(maxAbs(pareille.brute), 1e-3) << "déjà la forme de la référence";
        // La pente n'y est pour rien.
        const auto autrePente = [&](double pente) {
            auto v = Visee::versReference(reference);
            v.pente = pente;
            return dessinerEtapes(piste, absent(), false, famille, 1.0, v, fs48).dessin.correction;
        };
        EXPECT_EQ(autrePente(-6), autrePente(3));
    }
    // Là où la référence n'a rien, la piste n'est pas tirée vers elle : l'écart y est nul.
    const Bandes sansAigus = limite(reference, 20, 2000);
    const auto e = dessinerEtapes(piste, absent(), false, mix, 1.0, Visee::versReference(sansAigus), fs48);
    for (int j = e.dessin.zoneBas; j <= e.dessin.zoneHaut; ++j) {
        if (frequenceBande(j) > 3000) {
            EXPECT_EQ(e.dessin.visee[static_cast<size_t>(j)], e.dessin.lisse[static_cast<size_t>(j)]) << j;
        }
    }
}

// Vers une référence, l'écart entier est corrigé, pente comprise : la correction brute est exactement ce qui
// sépare la piste de la référence, sauf là où une protection la retient (accentuation là où la piste a peu de son
// ou près de son bruit de fond, fondamentale d'une basse). La plage pleine de la famille n'y compte plus.
TEST(Dessin, VersUneReferenceLEcartEntier)
{
    using namespace essai;
    const Bandes piste = avecBosse(avecBosse(spectreDroit(-20, -1.5), 300, 5, 0.5), 2500, -6, 0.5);
    const Bandes reference = avecBosse(spectreDroit(-40, 1.0), 900, 6, 0.5);
    struct CasReference {
        const char* nom;
        Bandes piste;
        Bandes bruit;
        int famille;
        double sansAccentuationHz; // une bande où la protection retient tout (0 : aucune)
    };
    const CasReference cas[] = {
        {"mix", piste, absent(), mix, 0},
        {"voix, accentuée au-delà de sa plage pleine", piste, absent(), voix, 0},
        {"creux de 30 dB dans la piste", avecBosse(piste, 5000, -30, 0.12), absent(), mix, 5000},
        {"bruit de fond qui affleure", piste, avecBosse(spectreDroit(-80, 0), 1000, 56, 0.3), mix, 1000},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const bool aBruit = c.bruit[0] > seuilAbsent;
        const auto e = dessinerEtapes(c.piste, c.bruit, aBruit, c.famille, 1.0, Visee::versReference(reference), fs48);
        const Dessin& d = e.dessin;
        ASSERT_TRUE(d.valide && d.aVisee);
        const float pic = *std::max_element(d.lisse.begin() + d.zoneBas, d.lisse.begin() + d.zoneHaut + 1);
        bool auDelaDeLaPlage = false;
        for (int j = d.zoneBas; j <= d.zoneHaut; ++j) {
            const auto i = static_cast<size_t>(j);
            const double voulu = d.visee[i] - d.lisse[i];
            // Le poids d'accentuation est plein à 15 dB sous le pic et à 15 dB au-dessus du bruit de fond.
            const bool retenue = d.lisse[i] < pic - 15 || (aBruit && d.lisse[i] - c.bruit[i] < 15);
            if (retenue && voulu > 0) {
                EXPECT_GE(e.brute[i], 0.0f) << j;
                EXPECT_LT(e.brute[i], voulu) << j;
            } else {
                EXPECT_NEAR(e.brute[i], voulu, 1e-4) << j;
            }
            auDelaDeLaPlage |= frequenceBande(j) > 2 * zoneFamille(c.famille).pleinHaut && e.brute[i] > 1;
        }
        if (c.famille == voix) {
            EXPECT_TRUE(auDelaDeLaPlage);
        }
        if (c.sansAccentuationHz > 0) {
            const auto j = static_cast<size_t>(std::lround(bandesParOctave * std::log2(c.sansAccentuationHz / 20.0)));
            EXPECT_GT(d.visee[j] - d.lisse[j], 1.0f);
            EXPECT_EQ(e.brute[j], 0.0f);
        } else {
            EXPECT_LE(ecarts(d, d.correction).ecart, 0.25 * ecarts(d, Bandes{}).ecart);
        }
    }

    // Une basse garde sa fondamentale, même vers une référence qui en a bien moins ; plus loin, l'écart entier.
    const Bandes basse808 = avecBosse(spectreDroit(-30, -3), 55, 12, 0.3);
    const auto e = dessinerEtapes(basse808, absent(), false, basse, 1.0,
                                  Visee::versReference(avecBosse(basse808, 55, -12, 0.3)), fs48);
    const int fondamentale = static_cast<int>(std::lround(bandesParOctave * std::log2(55.0 / 20.0)));
    for (int j = e.dessin.zoneBas; j <= e.dessin.zoneHaut; ++j) {
        const auto i = static_cast<size_t>(j);
        const double voulu = e.dessin.visee[i] - e.dessin.lisse[i];
        if (std::abs(j - fondamentale) <= 3) {
            EXPECT_GE(e.brute[i], -1.5f) << j;
        } else if (voulu < 0) {
            EXPECT_NEAR(e.brute[i], voulu, 1e-4) << j;
        }
    }
    EXPECT_LT(e.dessin.visee[static_cast<size_t>(fondamentale)] - e.dessin.lisse[static_cast<size_t>(fondamentale)], -6);
}
