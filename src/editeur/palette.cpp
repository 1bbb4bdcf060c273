/*
 * Turns one table of paired dark and light values into the two constant palettes, Palette::sombre
 * and Palette::clair. Each row reaches its colour field through a member pointer, so one loop
 * fills either theme and both values of a colour are edited in the same place. The light palette
 * also raises the two alpha factors that the drawing code multiplies in. Both palettes are built
 * once, during static initialization, and are constant afterwards.
 */
#include "editeur/palette.h"

#include <iterator>

namespace talve {

namespace {
// Chaque couleur nommée avec ses deux thèmes côte à côte : l'ordre des champs ne compte pas.
struct Teinte {
    juce::Colour Palette::*champ;
    // Values are 0xAARRGGBB: 0x6642a2c8 has alpha 0x66, which is 102 of 255 or 40 %, while a
    // leading 0x00 makes the colour fully transparent.
    juce::uint32 sombre, clair;
};

constexpr Teinte teintes[] = {
    {&Palette::fond, 0xff08080c, 0xfff4f3f8},
    {&Palette::bandeauHaut, 0xff14141d, 0xffffffff},
    {&Palette::bandeauBas, 0xff0d0d14, 0xfffaf9fc},
    {&Palette::carte, 0xff0a0a11, 0xfffdfdff},
    {&Palette::bordure, 0xff23232f, 0xffdddbe6},
    {&Palette::texte, 0xfff1f0f6, 0xff17151f},
    {&Palette::texteDoux, 0xffb9b7c8, 0xff4b485e},
    {&Palette::texteDiscret, 0xff7c7a8e, 0xff6d6a80},
    {&Palette::rose, 0xfff7a8cc, 0xffcc3f80},
    {&Palette::bleu, 0xff9cc9ff, 0xff2f6fc4},
    {&Palette::vert, 0xffa3f0d6, 0xff0b9474},
    {&Palette::vertApplique, 0xff8ee6b0, 0xff1d8f50},
    {&Palette::ambre, 0xffffcf8a, 0xffad650a},
    {&Palette::listeFond, 0xff07070b, 0xffffffff},
    {&Palette::menuFond, 0xff12121a, 0xffffffff},
    {&Palette::menuSurvol, 0xff2c1e29, 0xfffae4ef},
    {&Palette::bouton, 0xff101018, 0xffffffff},
    {&Palette::boutonSurvol, 0xff171722, 0xfff5f3f9},
    {&Palette::boutonEnfonce, 0xff2a1d26, 0xfffbe6f0},
    {&Palette::glissiere, 0xff1b1b26, 0xffe6e4ee},
    {&Palette::bulleFond, 0xff15151e, 0xffffffff},
    {&Palette::moletteHaut, 0xff1f1f2b, 0xffffffff},
    {&Palette::moletteBas, 0xff0c0c13, 0xffeceaf2},
    {&Palette::pastille, 0xff0e0e16, 0xffffffff},
    {&Palette::contour, 0xff474751, 0xffd0cddc},
    {&Palette::boutonContour, 0xff4f4f58, 0xffcbc8d8},
    {&Palette::bulleContour, 0xff55555f, 0xffc6c3d3},
    {&Palette::contourSurvol, 0xff6c6c74, 0xffa8a5ba},
    {&Palette::champTexte, 0xffffffff, 0xff17151f},
    {&Palette::champFond, 0x00263238, 0x00ffffff},
    {&Palette::champContour, 0xff8e989b, 0xffa8a5ba},
    {&Palette::champSelection, 0x6642a2c8, 0x4ccc3f80},
    {&Palette::grille, 0xffffffff, 0xff17151f},
};

// Une couleur ajoutée à la palette sans sa ligne ci-dessus resterait noire transparente.
static_assert(sizeof(Palette) == std::size(teintes) * sizeof(juce::Colour) + 2 * sizeof(float),
              "chaque couleur de la palette a sa ligne dans teintes");

// Traits sombres sur carte claire : grilles et zones plus opaques pour se lire autant.
constexpr float forceTraitsClairs = 1.6f;

Palette construire(bool themeSombre)
{
    Palette p;
    for (const auto& t : teintes)
        p.*t.champ = juce::Colour(themeSombre ? t.sombre : t.clair);
    // The dark theme keeps the default factors of 1.0. With 1.6, a zone alpha of 0.035 becomes
    // 0.056 on the light card.
    if (!themeSombre) {
        p.forceGrille = forceTraitsClairs;
        p.forceZone = forceTraitsClairs;
    }
    return p;
}
} // namespace

// A static object in another source file must not read these palettes while it is being
// constructed, because the order of initialization between source files is not fixed.
const Palette Palette::sombre = construire(true);
const Palette Palette::clair = construire(false);

} // namespace talve
