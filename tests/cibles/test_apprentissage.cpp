// Apprendre une cible de plusieurs écoutes : chacune pèse autant, quel que soit son niveau, et la cible vise
// comme visait chacune d'elles.
#include <gtest/gtest.h>

#include "essai/frequence.h"
#include "essai/spectres.h"
#include "dessin/dessin.h"
#include "dessin/lissage.h"
#include "dessin/zone.h"
#include "cibles/apprentissage.h"

using namespace talve;
using namespace talve::essai;

namespace {

constexpr double fs = essai::frequenceEssai;
const std::string date = "2027-01-03T05:41:41Z";

Bandes decale(Bandes s, float db)
{
    for (auto& v : s)
        if (v > seuilAbsent)
            v += db;
    return s;
}

double niveauDe(const Bandes& s, Famille famille)
{
    const Bandes lisse = lisser3(s);
    return niveauMoyenPondere(lisse, trouverZone(lisse, zoneFamille(famille), fs));
}

const Bandes formeA = avecBosse(spectreDroit(-20, -1), 400, 6, 0.5);
const Bandes formeB = avecBosse(spectreDroit(-20, 1), 3000, -5, 0.5);

} // namespace

TEST(ApprendreCible, ChaqueEcoutePeseAutant)
{
    // Le niveau ôté est le niveau moyen pondéré de chaque écoute, dans la zone que la famille lui donne.
    const auto apprise = [](float niveauA, float niveauB) {
        return apprendreCible("Mix client", mix,
                              {{"a.wav", decale(formeA, niveauA), fs, 20}, {"b.wav", decale(formeB, niveauB), fs, 21}},
                              date);
    };
    const Apprentissage a = apprise(0, 0);
    ASSERT_TRUE(a.cible) << a.erreur;
    const double niveauA = niveauDe(formeA, mix), niveauB = niveauDe(formeB, mix);
    for (size_t j = 0; j < nbBandes; ++j)
        EXPECT_NEAR(a.cible->spectre[j], 0.5 * ((formeA[j] - niveauA) + (formeB[j] - niveauB)), 1e-4) << j;
    EXPECT_NEAR(niveauDe(a.cible->spectre, mix), 0.0, 0.2);

    // Un fichier 24 dB plus fort ne tire pas la forme à lui.
    const Apprentissage fort = apprise(24, -6);
    ASSERT_TRUE(fort.cible);
    for (size_t j = 0; j < nbBandes; ++j)
        EXPECT_NEAR(fort.cible->spectre[j], a.cible->spectre[j], 1e-4) << j;

    EXPECT_EQ(a.cible->nom, "Mix client");
    EXPECT_EQ(a.cible->famille, mix);
    EXPECT_EQ(a.cible->origines, (std::vector<std::string>{"a.wav", "b.wav"}));
    EXPECT_EQ(a.cible->secondes, 41);
    EXPECT_EQ(a.cible->date, date);
    // Les mêmes écoutes et la même date : le même fichier, octet pour octet.
    EXPECT_EQ(texteCible(*apprise(0, 0).cible), texteCible(*a.cible));
}

TEST(ApprendreCible, LaCibleViseCommeLaReference)
{
    // Apprise d'une seule écoute, la cible ne diffère de son spectre que d'un niveau : la correction qui la
    // vise est celle qui visait la référence elle-même.
    const Bandes reference = decale(formeB, -17);
    const Apprentissage a = apprendreCible("Réf", familleAuto, {{"ref.wav", reference, fs, 20}}, date);
    ASSERT_TRUE(a.cible) << a.erreur;
    const Bandes piste = avecAlea(formeA, 1.5, 7);
    const Dessin parFichier = dessiner(piste, absent(), false, voix, 1.0, Visee::versReference(reference), fs);
    const Dessin parCible = dessiner(piste, absent(), false, voix, 1.0, Visee::versReference(a.cible->spectre), fs);
    for (size_t j = 0; j < nbBandes; ++j) {
        EXPECT_NEAR(parCible.correction[j], parFichier.correction[j], 1e-4) << j;
        EXPECT_NEAR(parCible.visee[j], parFichier.visee[j], 1e-4) << j;
    }
}

TEST(ApprendreCible, UneBandeSansSonQuelquePartNEstPasVisee)
{
    const Bandes sansAigus = limite(formeB, 20, 8000);
    const Apprentissage a = apprendreCible("Deux", mix, {{"a.wav", formeA, fs, 20}, {"b.wav", sansAigus, fs, 20}}, date);
    ASSERT_TRUE(a.cible) << a.erreur;
    for (int j = 0; j < nbBandes; ++j)
        EXPECT_EQ(a.cible->spectre[static_cast<size_t>(j)] == niveauAbsent, frequenceBande(j) > 8000) << j;
}

TEST(ApprendreCible, Refus)
{
    const struct {
        const char* nom;
        Apprentissage a;
        const char* raison;
    } cas[] = {
        {"aucune écoute", apprendreCible("X", mix, {}, date), "aucune"},
        {"silence", apprendreCible("X", mix, {{"muet.wav", absent(), fs, 20}}, date), "muet.wav"},
        {"nom vide", apprendreCible("  ", mix, {{"a.wav", formeA, fs, 20}}, date), "nom"},
        {"famille", apprendreCible("X", 99, {{"a.wav", formeA, fs, 20}}, date), "famille"},
        {"date vide", apprendreCible("X", mix, {{"a.wav", formeA, fs, 20}}, ""), "date"},
    };
    for (const auto& c : cas) {
        EXPECT_FALSE(c.a.cible) << c.nom;
        EXPECT_NE(c.a.erreur.find(c.raison), std::string::npos) << c.nom << " : " << c.a.erreur;
    }
}

// La date d'un apprentissage : maintenant, ou celle que fixe la variable des constructions reproductibles ; une
// variable illisible est dite, et maintenant reste la date.
TEST(ApprendreCible, DateFixeeParLEnvironnement)
{
    const auto maintenant = std::chrono::system_clock::time_point(std::chrono::seconds(1798954901));
    const struct {
        const char* nom;
        std::optional<std::string> variable;
        const char* date;
        bool refusee;
    } cas[] = {
        {"absente", std::nullopt, "2027-01-03T05:41:41Z", false},
        {"fixée", "0", "1970-01-01T00:00:00Z", false},
        {"fixée, 2030", "1893456000", "2030-01-01T00:00:00Z", false},
        {"dernière seconde de l'an 9999", "253402300799", "9999-12-31T23:59:59Z", false},
        {"vide", "", "2027-01-03T05:41:41Z", true},
        {"négative", "-1", "2027-01-03T05:41:41Z", true},
        {"pas entière", "12.5", "2027-01-03T05:41:41Z", true},
        {"du texte", "hier", "2027-01-03T05:41:41Z", true},
        {"au-delà de l'an 9999", "253402300800", "2027-01-03T05:41:41Z", true},
        {"démesurée", "99999999999999999999999", "2027-01-03T05:41:41Z", true},
    };
    for (const auto& c : cas) {
        const auto d = dateApprentissage(
            [&](const char* nom) { return std::string(nom) == variableDate ? c.variable : std::nullopt; }, maintenant);
        EXPECT_EQ(d.texte, c.date) << c.nom;
        EXPECT_EQ(!d.erreur.empty(), c.refusee) << c.nom;
        if (c.refusee) {
            EXPECT_NE(d.erreur.find(variableDate), std::string::npos) << d.erreur;
        }
    }
}
