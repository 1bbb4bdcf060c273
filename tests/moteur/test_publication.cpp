#include <gtest/gtest.h>

#include <thread>

#include "moteur/courbe_publiee.h"

using namespace talve;

TEST(CourbePubliee, LEcrivainMetZeroAuDelaDuNombreDeCloches)
{
    CourbePubliee p;
    Courbe gains;
    gains.fill(4.0f);
    TableCompensation table;
    table.fill(-1.0f);
    p.publier(gains, table, 0.8f, 20);
    std::uint32_t lue = 0;
    Publication sortie;
    ASSERT_TRUE(p.lire(lue, sortie));
    EXPECT_EQ(lue, 2u);
    for (int i = 0; i < nbCloches; ++i)
        EXPECT_EQ(sortie.gains[static_cast<size_t>(i)], i < 20 ? 4.0f : 0.0f) << i;
    EXPECT_EQ(sortie.compensation, table);
    EXPECT_EQ(sortie.fondu, 0.8f);
    EXPECT_EQ(sortie.nbClochesUtiles, 20);
    EXPECT_FALSE(p.lire(lue, sortie)) << "rien de nouveau";
    EXPECT_EQ(p.sequenceActuelle(), 2u);
}

// Un écrivain qui publie sans relâche : le lecteur ne rend jamais une copie mélangée de deux
// publications ni une copie prise pendant l'écriture ; il finit par voir la dernière.
TEST(CourbePubliee, UneCopieDechireeOuEnCoursEstIgnoree)
{
    constexpr int publications = 20000;
    CourbePubliee p;
    std::thread ecrivain([&p] {
        for (int v = 1; v <= publications; ++v) {
            Courbe gains;
            gains.fill(static_cast<float>(v));
            TableCompensation table;
            table.fill(static_cast<float>(-v));
            p.publier(gains, table, static_cast<float>(v), nbCloches);
        }
    });
    std::uint32_t lue = 0;
    Publication s;
    int derniere = 0;
    long incoherentes = 0;
    while (derniere < publications) {
        if (!p.lire(lue, s))
            continue;
        const float v = s.fondu;
        for (float g : s.gains)
            incoherentes += g != v;
        for (float c : s.compensation)
            incoherentes += c != -v;
        incoherentes += s.nbClochesUtiles != nbCloches;
        EXPECT_EQ(lue % 2, 0u);
        EXPECT_GT(static_cast<int>(v), derniere) << "jamais en arrière";
        derniere = static_cast<int>(v);
    }
    ecrivain.join();
    EXPECT_EQ(incoherentes, 0);
    EXPECT_EQ(lue, 2u * publications);
}
