#pragma once
// L'Amount effectif : deux lissages de 25 ms en série (pas de clic, pas de coin), puis le
// fondu de contournement de 30 ms mis en forme en douce.
namespace talve {

class LissageQuantite {
public:
    // Avance d'un bloc de secondes ; rend l'Amount effectif (0..2).
    double avancer(double secondes, double quantite, bool contourne);

private:
    double quantiteLissee = -1.0;        // négatif : pas encore fixée
    double quantiteIntermediaire = -1.0;
    double engagement = 1.0;             // 1 correction pleinement en place, 0 contournée
    double secondesCalculees = -1.0;     // durée du dernier bloc, et la part de l'écart qu'un étage y rattrape
    double suiteCalculee = 0.0;
};

} // namespace talve
