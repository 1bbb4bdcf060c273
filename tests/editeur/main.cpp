// Les tests de l'éditeur partagent une session JUCE, comme un hôte qui vit le temps du programme.
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "erreurs_x.h"
#include "essai/bibliotheque_essai.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Les cibles que les tests apprennent ne vont jamais dans la bibliothèque de l'utilisateur.
    const talve::essai::BibliothequeDEssai bibliotheque;
    talve::test::ignorerErreursX();
    const juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
