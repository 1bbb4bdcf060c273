// Ce que le fil audio hors ligne attend du travailleur : une demande qu'un passage a prise reste attendue
// jusqu'à ce que sa courbe soit publiée, et un projet restauré avec sa référence ne pose qu'une courbe.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "essai/appris.h"
#include "essai/frequence.h"
#include "essai/travailleur_seul.h"

namespace talve {
namespace {

using essai::TravailleurSeul;

constexpr double frequence = essai::frequenceEssai;

Reference referenceEssai(const char* nom, float pente)
{
    Reference r;
    r.presente = true;
    r.nom = nom;
    for (int j = 0; j < nbBandes; ++j)
        r.spectre[static_cast<size_t>(j)] = -25.0f + pente * static_cast<float>(j);
    r.secondes = 20.0;
    return r;
}

Appris surReference(Appris a)
{
    a.surReference = true;
    return a;
}

// Pendant un passage lancé sur un autre fil, le fil audio interroge sans cesse attendDuTravail : il ne doit
// jamais lire « rien à attendre » avant que la courbe du changement soit publiée.
TEST(Attente, UneDemandePriseResteAttendueJusquASaCourbe)
{
    struct Cas {
        const char* nom;
        std::function<void(TravailleurSeul&)> changer;
    };
    const Cas cas[] = {
        {"famille", [](TravailleurSeul& e) { e.famille = static_cast<float>(cordes); }},
        {"pente libre", [](TravailleurSeul& e) { e.cible = 3.0f; e.pente = -4.5f; }},
        {"viser la référence", [](TravailleurSeul& e) { e.reference = 1.0f; }},
        {"un autre projet", [](TravailleurSeul& e) {
             auto a = essai::apprisVoix();
             a.spectre[40] += 5.0f;
             e.travailleur.restaurerAppris(a);
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TravailleurSeul e;
        e.preparer(frequence);
        e.travailleur.restaurerProjet(essai::apprisVoix(), referenceEssai("mix", -0.3f));
        e.travailleur.tic();
        ASSERT_FALSE(e.travailleur.attendDuTravail());

        c.changer(e);
        EXPECT_TRUE(e.travailleur.attendDuTravail());
        const auto avant = e.publication.sequenceActuelle();
        std::atomic<bool> fini{false};
        std::thread passage([&] {
            e.travailleur.tic();
            fini = true;
        });
        bool libreSansCourbe = false;
        while (!fini.load())
            // Dans cet ordre : « rien à attendre », puis la courbe encore absente juste après.
            if (!e.travailleur.attendDuTravail() && e.publication.sequenceActuelle() == avant)
                libreSansCourbe = true;
        passage.join();
        EXPECT_FALSE(libreSansCourbe) << "le fil audio aurait passé le bloc sans la courbe";
        EXPECT_NE(e.publication.sequenceActuelle(), avant);
        EXPECT_FALSE(e.travailleur.attendDuTravail());
    }
}

// Un projet qui tient un appris et une référence remplace ceux d'une instance qui visait déjà une autre
// référence : quel que soit le nombre de passages, une seule courbe part, en fondu de restauration, et
// c'est celle qu'une instance neuve poserait pour ce projet.
TEST(Attente, UnProjetEtSaReferencePosentUneSeuleCourbe)
{
    const auto projet = surReference(essai::apprisVoix());
    const auto referenceDuProjet = referenceEssai("projet", 0.4f);

    TravailleurSeul neuve;
    neuve.reference = 1.0f;
    neuve.preparer(frequence);
    neuve.travailleur.restaurerProjet(projet, referenceDuProjet);
    neuve.travailleur.tic();
    const auto attendue = neuve.travailleur.lireReleve();
    ASSERT_TRUE(viseLaReference(attendue));

    TravailleurSeul e;
    e.reference = 1.0f;
    e.preparer(frequence);
    auto ancien = surReference(essai::apprisVoix());
    ancien.spectre[12] -= 8.0f;
    e.travailleur.restaurerProjet(ancien, referenceEssai("ancienne", -0.6f));
    e.travailleur.tic();
    const auto numeroAvant = e.travailleur.lireReleve().numeroCourbe;

    e.travailleur.restaurerProjet(projet, referenceDuProjet);
    EXPECT_EQ(e.travailleur.reference().aEnregistrer().nom, "projet") << "enregistrer aussitôt garde le projet";
    for (int passage = 0; passage < 4; ++passage)
        e.travailleur.tic();
    const auto r = e.travailleur.lireReleve();
    EXPECT_EQ(r.numeroCourbe, numeroAvant + 1) << "pas de second fondu";
    EXPECT_EQ(r.reference.nom, "projet");
    EXPECT_EQ(r.reglage.gains, attendue.reglage.gains);
    Publication p;
    std::uint32_t lue = 0;
    ASSERT_TRUE(e.publication.lire(lue, p));
    EXPECT_FLOAT_EQ(p.fondu, static_cast<float>(fonduRestauration));
}

} // namespace
} // namespace talve
