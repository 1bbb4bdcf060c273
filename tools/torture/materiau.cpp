/*
 * Synthesises a random stereo signal frame by frame. When the current material runs out, remplir
 * has changer draw a new one, and echantillon then computes each value from oscillator and filter
 * state kept between calls. Every draw comes from one generator, so adding or reordering draws
 * changes the signal a seed gives.
 */
#include "torture/materiau.h"

#include <cmath>

namespace talve::torture {

namespace {
constexpr double deuxPi = 6.283185307179586;
constexpr double dureeMin = 0.3, dureeMax = 8.0; // secondes par matière
constexpr float souffle120dB = 1.0e-6f;
}

const char* Materiau::nom() const
{
    // Same order as Sorte, whose value is the index.
    static const char* const noms[] = {"rose", "blanc", "brun", "sinus", "salves", "silence", "continu", "carré", "souffle"};
    return noms[static_cast<int>(sorte)];
}

void Materiau::changer(double frequence)
{
    sorte = static_cast<Sorte>(aleatoire.nextInt(static_cast<int>(Sorte::nombre)));
    mono = aleatoire.nextBool();
    // A draw of 0.5 at 48000 Hz gives 4.15 s, or 199200 frames.
    restant = (dureeMin + (dureeMax - dureeMin) * aleatoire.nextDouble()) * frequence;
    // Logarithmic spread from 20 Hz to 20 kHz: a draw of 0.5 gives about 632 Hz.
    hz = 20.0 * std::pow(1000.0, aleatoire.nextDouble());
    // Between 0 and -40 dB: a draw of 0.5 gives -20 dB, a gain of 0.1.
    niveau = std::pow(10.0, -40.0 * aleatoire.nextDouble() / 20.0);
    t = 0;
}

float Materiau::echantillon(double frequence)
{
    // Drawn even for materials that ignore it, so each call consumes exactly one number.
    const float blanc = 2.0f * aleatoire.nextFloat() - 1.0f;
    t += 1.0 / frequence;
    switch (sorte) {
    case Sorte::rose:
        b0 = 0.99765f * b0 + blanc * 0.0990460f;
        b1 = 0.96300f * b1 + blanc * 0.2965164f;
        b2 = 0.57000f * b2 + blanc * 1.0526913f;
        return static_cast<float>(niveau) * 0.2f * (b0 + b1 + b2 + blanc * 0.1848f);
    case Sorte::blanc:
        return static_cast<float>(niveau) * blanc;
    case Sorte::brun:
        // The leak bounds the sum: a constant input of 1 would settle at 0.05 / 0.005 = 10.
        brun = 0.995f * brun + 0.05f * blanc;
        return static_cast<float>(niveau) * brun;
    case Sorte::sinus:
    case Sorte::salves: {
        phase = std::fmod(phase + deuxPi * hz / frequence, deuxPi);
        const bool actif = sorte == Sorte::sinus || std::fmod(t, 0.25) < 0.04;
        return actif ? static_cast<float>(niveau * std::sin(phase)) : 0.0f;
    }
    case Sorte::silence:
        return 0.0f;
    case Sorte::continu:
        return 0.5f;
    case Sorte::carre:
        phase = std::fmod(phase + deuxPi * hz / frequence, deuxPi);
        return phase < deuxPi / 2 ? 1.0f : -1.0f;
    case Sorte::souffle:
    case Sorte::nombre:
        break;
    }
    return souffle120dB * blanc;
}

void Materiau::remplir(float* gauche, float* droite, int n, double frequence)
{
    for (int i = 0; i < n; ++i) {
        if (restant <= 0)
            changer(frequence);
        restant -= 1;
        gauche[i] = echantillon(frequence);
        droite[i] = mono ? gauche[i] : echantillon(frequence);
    }
}

} // namespace talve::torture
