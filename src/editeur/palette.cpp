#include "editeur/palette.h"

namespace talve {

namespace {
juce::Colour c(juce::uint32 argb) { return juce::Colour(argb); }
}

const Palette Palette::sombre{
    c(0xff08080c), c(0xff14141d), c(0xff0d0d14), c(0xff0a0a11), c(0xff23232f),
    c(0xfff1f0f6), c(0xffb9b7c8), c(0xff7c7a8e),
    c(0xfff7a8cc), c(0xff9cc9ff), c(0xffa3f0d6), c(0xff8ee6b0), c(0xffffcf8a),
    c(0xff07070b), c(0xff12121a), c(0xff2c1e29),
    c(0xff101018), c(0xff171722), c(0xff2a1d26), c(0xff1b1b26), c(0xff15151e),
    c(0xff1f1f2b), c(0xff0c0c13), c(0xff0e0e16),
    c(0xff474751), c(0xff4f4f58), c(0xff55555f), c(0xff6c6c74),
    c(0xffffffff), c(0x00263238), c(0xff8e989b), c(0x6642a2c8),
    c(0xffffffff),
    1.0f,
    1.0f,
};

// Traits sombres sur carte claire : grilles et zones plus opaques pour se lire autant.
const Palette Palette::clair{
    c(0xfff4f3f8), c(0xffffffff), c(0xfffaf9fc), c(0xfffdfdff), c(0xffdddbe6),
    c(0xff17151f), c(0xff4b485e), c(0xff6d6a80),
    c(0xffcc3f80), c(0xff2f6fc4), c(0xff0b9474), c(0xff1d8f50), c(0xffad650a),
    c(0xffffffff), c(0xffffffff), c(0xfffae4ef),
    c(0xffffffff), c(0xfff5f3f9), c(0xfffbe6f0), c(0xffe6e4ee), c(0xffffffff),
    c(0xffffffff), c(0xffeceaf2), c(0xffffffff),
    c(0xffd0cddc), c(0xffcbc8d8), c(0xffc6c3d3), c(0xffa8a5ba),
    c(0xff17151f), c(0x00ffffff), c(0xffa8a5ba), c(0x4ccc3f80),
    c(0xff17151f),
    1.6f,
    1.6f,
};

namespace {
const Palette* enVigueur = &Palette::sombre;
}

const Palette& paletteCourante() { return *enVigueur; }

void choisirPalette(bool themeSombre) { enVigueur = themeSombre ? &Palette::sombre : &Palette::clair; }

} // namespace talve
