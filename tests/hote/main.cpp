// Les tests qui chargent le vrai paquet (l'hôte, le LV2, sous Linux et sous Windows) partagent une session JUCE,
// comme un hôte qui vit le temps du programme.
#include <gtest/gtest.h>

#include "hote/hote_sans_tete.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    talve::hote::Session session;
    return RUN_ALL_TESTS();
}
