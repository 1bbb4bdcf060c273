#pragma once
// Un démon XSETTINGS (xsettingsd de Debian) dont on choisit le nom du thème : le mode sombre tel
// qu'un bureau le publie. Il doit tourner avant que le plug-in ne se charge, qui ne le cherche qu'une fois.
#include <juce_core/juce_core.h>

#include <memory>
#include <sys/types.h>

namespace talve::hote {

class ReglagesX {
public:
    // nullptr et un message si xsettingsd manque, échoue, ou si un autre gestionnaire tient déjà l'écran.
    static std::unique_ptr<ReglagesX> lancer(const juce::String& theme, juce::String& erreur);
    // Arrête le démon.
    ~ReglagesX();

    // Publie un autre nom de thème (le démon relit sa configuration).
    bool changerTheme(const juce::String& theme);

private:
    ReglagesX(pid_t pid, juce::File configuration);

    pid_t pid;
    juce::File configuration;
};

} // namespace talve::hote
