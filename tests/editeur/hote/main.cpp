// Les tests de la fenêtre partagent une session JUCE, comme un hôte qui vit le temps du programme.
#include <gtest/gtest.h>

#include "hote/hote_sans_tete.h"
#include "essai/bibliotheque_essai.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Les cibles que les tests apprennent ne vont jamais dans la bibliothèque de l'utilisateur.
    const talve::essai::BibliothequeDEssai bibliotheque;
    talve::hote::Session session;
    return RUN_ALL_TESTS();
}
