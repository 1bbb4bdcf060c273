#pragma once
// Les issues de l'outil : un code de sortie distinct par sorte d'échec, et le message qui l'explique.
#include <string>

namespace talve::cli {

enum class Code : int {
    succes = 0,
    usage = 2,
    entreeIntrouvable = 3,
    entreeIllisible = 4,
    frequenceHorsPlage = 5,
    sortieEgaleEntree = 6,
    sortieImpossible = 7,
    etatRefuse = 8,
    pasDeSon = 9,
    plugin = 10,
    capture = 11,
    lotIncomplet = 12, // au moins un fichier du lot a échoué
    referenceRefusee = 13,
    sonAbsurde = 14, // presque tout le son est absurde (NaN, infinis, au-delà de +60 dBFS)
    cibleIntrouvable = 15, // aucune cible de ce nom dans la bibliothèque
    paquetIntrouvable = 20, // ni désigné, ni à côté de l'outil, ni dans les dossiers VST3
};

// Ce qui commence chaque ligne que l'outil écrit sur la sortie d'erreur, avis comme échec.
inline constexpr const char* prefixeMessage = "talve : ";

// Levé par les étapes de l'outil, attrapé par main qui l'affiche et sort avec le code.
struct Echec {
    Code code;
    std::string message;
};

} // namespace talve::cli
