#pragma once
// Les deux étages analogiques de la pondération K (UIT-R BS.1770) : la réponse en puissance des spectres
// et les filtres de la sonie intégrée des fichiers partent des mêmes valeurs.
namespace talve::ponderation_k {

// Étage 1 : plateau haut d'environ +4 dB vers 1,68 kHz.
constexpr double plateauDb = 3.99984;
constexpr double exposantPlateau = 0.4996;
constexpr double omegaPlateau = 10568.129191116848; // rad/s
constexpr double qualitePlateau = 0.7071;

// Étage 2 : passe-haut vers 38 Hz.
constexpr double omegaPasseHaut = 239.57785576275765; // rad/s
constexpr double qualitePasseHaut = 0.5003;

} // namespace talve::ponderation_k
