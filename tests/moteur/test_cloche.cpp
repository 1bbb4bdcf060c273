#include <gtest/gtest.h>

#include <complex>
#include <cstring>

#include "essai/frequence.h"
#include "essai/moteur.h"
#include "moteur/cloche.h"

using namespace talve;
using namespace talve::essai;

namespace {

constexpr double fs = essai::frequenceEssai;

// Oracle indépendant : le filtre en cloche du « cookbook » de R. Bristow-Johnson, Q = 3,
// module en dB à la fréquence f.
double cookbookDb(double fc, double gainDb, double f)
{
    // Divided by 40, not 20, because the factor acts twice at the centre, once in the numerator
    // and once in the denominator. For 12 dB, a is about 2 and the centre gain about 4, which is
    // 12 dB.
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w0 = 2.0 * pi * fc / fs;
    const double alpha = std::sin(w0) / (2.0 * 3.0);
    const double b0 = 1 + alpha * a, b1 = -2 * std::cos(w0), b2 = 1 - alpha * a;
    const double a0 = 1 + alpha / a, a1 = -2 * std::cos(w0), a2 = 1 - alpha / a;
    // One sample of delay at frequency f, a point on the unit circle; the response is the ratio of
    // the two polynomials there.
    const std::complex<double> z1 = std::polar(1.0, -2.0 * pi * f / fs);
    const auto h = (b0 + b1 * z1 + b2 * z1 * z1) / (a0 + a1 * z1 + a2 * z1 * z1);
    return enDb(std::abs(h));
}

// La cloche seule, en double, comme le banc l'applique entre deux floats.
std::vector<double> filtrer(const Cloche& c, const std::vector<float>& x)
{
    // Kept in double so that rounding to float doesn't blur the measured level.
    std::vector<double> y(x.size());
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < x.size(); ++i)
        y[i] = avancerCloche(static_cast<double>(x[i]), s1, s2, c);
    return y;
}

// Rounds each output to float while the states stay in double. The tests for exact identity and
// for undoing a boost depend on this rounding.
std::vector<float> filtrerEnFloat(const Cloche& c, const std::vector<float>& x)
{
    std::vector<float> y(x.size());
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < x.size(); ++i)
        y[i] = static_cast<float>(avancerCloche(static_cast<double>(x[i]), s1, s2, c));
    return y;
}

} // namespace

TEST(Cloche, ModuleMesureEgalAuCookbook)
{
    // Une seconde pour que même la cloche la plus grave et la plus pointue soit établie.
    const size_t etablissement = static_cast<size_t>(fs), mesure = static_cast<size_t>(fs);
    const double gains[] = {-15, -9, -4.5, -1, 1, 3, 6, 12};
    const int cloches[] = {0, 9, 16, 23, 28};
    const double rapports[] = {1.0 / 3.0, std::sqrt(0.5), 1.0, std::cbrt(2.0), 2.0};
    for (int cloche : cloches) {
        const double fc = frequenceCloche(cloche);
        for (double gain : gains) {
            const Cloche c = concevoirCloche(tangenteCloche(cloche, fs), gain);
            for (double r : rapports) {
                const double f = fc * r;
                if (f >= partNyquistCloches * fs)
                    continue;
                const auto x = sinus(etablissement + mesure, fs, f, amplitudeEssai);
                const double mesureDb = enDb(amplitudeSinus(filtrer(c, x), etablissement, f, fs)
                                             / amplitudeSinus(x, etablissement, f, fs));
                EXPECT_NEAR(mesureDb, cookbookDb(fc, gain, f), 0.01)
                    << "cloche " << cloche << ", " << gain << " dB, " << f << " Hz";
                if (r == 1.0) {
                    EXPECT_NEAR(mesureDb, gain, 0.01) << "au centre, cloche " << cloche << ", " << gain << " dB";
                }
            }
        }
    }
}

TEST(Cloche, UnGainNulEstLIdentiteExacte)
{
    for (int cloche : {0, 16, 28}) {
        const Cloche c = concevoirCloche(tangenteCloche(cloche, fs), 0.0);
        const auto x = bruitBlanc(4096, 7);
        const auto y = filtrerEnFloat(c, x);
        EXPECT_EQ(std::memcmp(x.data(), y.data(), x.size() * sizeof(float)), 0) << "cloche " << cloche;
    }
}

TEST(Cloche, LaCoupeDefaitLAccentuation)
{
    for (int cloche : {0, 12, 28}) {
        for (double gain : {3.0, 9.0, 15.0}) {
            const double g = tangenteCloche(cloche, fs);
            const auto x = bruitBlanc(48000, 11, 1.0f);
            const auto y = filtrerEnFloat(concevoirCloche(g, -gain), filtrerEnFloat(concevoirCloche(g, gain), x));
            double ecart = 0;
            for (size_t i = 0; i < x.size(); ++i)
                ecart = std::max(ecart, std::abs(static_cast<double>(y[i]) - x[i]));
            // Seuls les arrondis en float entre les deux cloches et à la sortie restent.
            EXPECT_LT(ecart, 1e-6) << "cloche " << cloche << ", ±" << gain << " dB";
        }
    }
}

TEST(Cloche, UneRampeFinitSurLesCoefficientsConcus)
{
    const double g = tangenteCloche(20, fs);
    const Cloche d = concevoirCloche(g, -7.3);
    const Cloche c = concevoirCloche(g, 4.1);
    for (int n : {1, 4, 31, 32}) {
        // Step n of n must give the target bytes exactly, so that no small jump remains when the
        // ramp hands over to the fixed coefficients. With n at 1 the ramp is that single step.
        const Cloche fin = clocheEnRampe(d, c, g, n, n);
        EXPECT_EQ(std::memcmp(&fin, &c, sizeof(Cloche)), 0) << n;
        // À mi-chemin, l'amortissement est à mi-chemin.
        if (n % 2 == 0) {
            // Step 2 of 4 must give the mean of the two k values. Lengths 1 and 31 have no whole
            // middle step and are left out.
            EXPECT_DOUBLE_EQ(clocheEnRampe(d, c, g, n / 2, n).k, (d.k + c.k) / 2) << n;
        }
    }
}
