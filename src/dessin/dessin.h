#pragma once
// Le dessin de la correction sur les bandes d'analyse.
#include "dessin/cible.h"
#include "ecoute/bandes.h"

namespace talve {

// Ce que la correction vise dans la zone : la pente d'un bruit, ou le spectre d'une référence, placés
// au niveau moyen pondéré de la piste.
struct Visee {
    // Un nombre seul est une pente, en dB/octave.
    Visee(double penteDbParOctave) : pente(penteDbParOctave) {}
    static Visee versReference(const Bandes& spectreReference)
    {
        Visee v(penteRose);
        v.reference = &spectreReference;
        return v;
    }

    double pente;
    const Bandes* reference = nullptr; // sinon nul : le spectre de la référence, à la place de la pente
};

struct Dessin {
    bool valide = false;   // une zone a été trouvée
    bool aVisee = false;   // la zone est assez large : ligne visée et correction sont dessinées
    Bandes correction{};   // à 100 % d'Amount, 0 hors de la zone
    Bandes lisse{};        // lisser3 du spectre
    Bandes visee{};        // ligne visée dans la zone, 0 ailleurs
    int zoneBas = 0, zoneHaut = -1;
    int coeurBas = 0, coeurHaut = -1;
};

// Le dessin et ses étapes intermédiaires, pour vérifier chaque règle là où elle agit.
struct EtapesDessin {
    Dessin dessin;
    Bandes brute{};        // correction brute après la protection des accentuations
    Bandes attenuee{};     // après la force et l'amincissement aux bords
    Bandes avantLissage{}; // v(y), avant le lissage final
    double decalage = 0.0; // y, dB
};

EtapesDessin dessinerEtapes(const Bandes& spectre, const Bandes& bruit, bool aBruit, int famille, double confiance,
                            const Visee& visee, double frequenceEchantillonnage);

Dessin dessiner(const Bandes& spectre, const Bandes& bruit, bool aBruit, int famille, double confiance,
                const Visee& visee, double frequenceEchantillonnage);

} // namespace talve
