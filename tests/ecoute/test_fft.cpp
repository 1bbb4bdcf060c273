#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "ecoute/fft.h"

using namespace talve;

namespace {
std::vector<std::complex<double>> dftDirecte(const std::vector<std::complex<double>>& x)
{
    const double deuxPi = 2.0 * std::acos(-1.0);
    const size_t n = x.size();
    std::vector<std::complex<double>> X(n);
    for (size_t k = 0; k < n; ++k)
        for (size_t m = 0; m < n; ++m)
            X[k] += x[m] * std::polar(1.0, -deuxPi * static_cast<double>((k * m) % n) / static_cast<double>(n));
    return X;
}
} // namespace

class FftContreDft : public ::testing::TestWithParam<int> {};

TEST_P(FftContreDft, MemeTransformeeQueLaSommeDirecte)
{
    const int n = GetParam();
    std::mt19937 g(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<std::complex<double>> x(static_cast<size_t>(n));
    for (auto& v : x)
        v = {u(g), u(g)};
    const auto attendu = dftDirecte(x);

    Fft fft;
    fft.preparer(n);
    fft.transformer(x.data());
    for (int k = 0; k < n; ++k) {
        EXPECT_NEAR(x[static_cast<size_t>(k)].real(), attendu[static_cast<size_t>(k)].real(), 1e-9 * n) << k;
        EXPECT_NEAR(x[static_cast<size_t>(k)].imag(), attendu[static_cast<size_t>(k)].imag(), 1e-9 * n) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Tailles, FftContreDft, ::testing::Values(2, 4, 8, 16, 128, 1024),
                         [](const auto& info) { return "N" + std::to_string(info.param); });
