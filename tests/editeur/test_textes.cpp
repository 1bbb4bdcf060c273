// Les nombres montrés à l'utilisateur : virgule décimale, arrondi, jamais de zéro négatif.
#include <gtest/gtest.h>

#include "editeur/textes.h"

namespace talve {
namespace {

TEST(TexteNombre, VirguleArrondiEtZeroSansSigne)
{
    struct Cas { double x; int decimales; const char* attendu; };
    const Cas cas[] = {
        {3.14, 1, "3,1"},
        {-0.04, 1, "0,0"},
        {-0.049, 1, "0,0"},
        {-0.06, 1, "-0,1"},
        {2.75, 2, "2,75"},
        {12.0, 0, "12"},
        {-9.0, 0, "-9"},
        {6.4, 0, "6"},        // sans décimale aussi, la valeur est arrondie
        {-0.4, 0, "0"},
        {1234567.0, 1, "1234567,0"},
        {0.0, 3, "0,000"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(texteNombre(c.x, c.decimales), juce::String(c.attendu)) << c.x << " avec " << c.decimales;
}

} // namespace
} // namespace talve
