#include "editeur/textes.h"

#include "vues/nombres.h"

namespace talve {

juce::String utf8(const char* texte) { return juce::String::fromUTF8(texte); }

juce::String texteNombre(double x, int decimales) { return utf8(nombreFrancais(x, decimales).c_str()); }

juce::String texteNiveau(float v)
{
    constexpr float seuilPlus = 0.5f;
    if (v == 0.0f)
        return "0";
    const auto nombre = texteNombre(v, 0);
    return v > seuilPlus ? "+" + nombre : nombre.replace("-", utf8("−"));
}

juce::String texteVersion(const juce::String& version, const juce::String& format)
{
    return "Talve " + version + (format.isEmpty() ? juce::String() : utf8(" · ") + format);
}

} // namespace talve
