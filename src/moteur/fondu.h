#pragma once
// Fondu enchaîné d'une courbe à la suivante : la correction et sa compensation glissent ensemble,
// la sonie reste donc égale pendant le fondu.
#include "moteur/courbe.h"

namespace talve {

class Fondu {
public:
    // Nouvelle courbe d'arrivée. depuisLeMelange : elle part du mélange entendu à cet instant,
    // sinon (toute première courbe) d'une courbe plate sans compensation.
    void reprendre(const Courbe& gains, const TableCompensation& compensation, double duree, bool depuisLeMelange);

    void avancer(double secondes);

    // Position du mélange, 0 au départ, 1 à l'arrivée, en douce (smoothstep).
    double position() const;

    // Gain en dB à 100 % de la cloche, au mélange m ; appelé pour chaque cloche à chaque bloc.
    double gainDb(int cloche, double m) const
    {
        const size_t b = static_cast<size_t>(cloche);
        return melanger(courbeDepart[b], courbeArrivee[b], m);
    }

    // Compensation en dB pour l'Amount effectif quantite (0..2), au mélange m.
    double compensationDb(double quantite, double m) const;

    // De depart (m = 0) à arrivee (m = 1).
    static double melanger(double depart, double arrivee, double m) { return depart + (arrivee - depart) * m; }

private:
    Courbe courbeDepart{};
    Courbe courbeArrivee{};
    TableCompensation compensationDepart{};
    TableCompensation compensationArrivee{};
    double dureeFondu = 0.0;
    double tempsFondu = 0.0;
};

} // namespace talve
