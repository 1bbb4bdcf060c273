#include "processeur/parametres.h"

#include "dessin/cible.h"
#include "familles/familles.h"
#include "moteur/quantite.h"

namespace talve {

namespace {
// Version hint that JUCE attaches to each identifier and uses to order Audio Unit parameters;
// changing it for an existing parameter can upset the order hosts know.
constexpr int versionIdentifiants = 1;

// Le nombre que la fenêtre ou l'hôte a écrit, tel qu'il l'écrit : virgule ou point décimal, signe moins
// en trait d'union, en vrai moins (U+2212, celui des textes de la fenêtre) ou en tiret demi-cadratin (U+2013,
// celui que donnent bien des claviers et des correcteurs), avec ou sans unité.
float nombreSaisi(const juce::String& texte)
{
    return texte.replace(juce::String::fromUTF8("−"), "-")
        .replace(juce::String::fromUTF8("–"), "-")
        .retainCharacters("0123456789.,-")
        .replaceCharacter(',', '.')
        .getFloatValue();
}

juce::StringArray nomsFamillesParametre()
{
    // The parameter's value is a position in this list, so the order of the names fixes the
    // meaning of stored choices.
    juce::StringArray noms;
    for (int i = 0; i < nbFamillesParametre; ++i)
        noms.add(juce::String::fromUTF8(nomFamille(i).c_str()));
    return noms;
}
}

juce::String texteAmount(float pourcent)
{
    return juce::String(juce::roundToInt(pourcent)) + " %";
}

float amountDepuisTexte(const juce::String& texte)
{
    return juce::jlimit(0.0f, amountMaxPourcent, nombreSaisi(texte));
}

juce::String textePente(float dbParOctave)
{
    // One decimal is enough to show each 0.5 step exactly: -4.5 becomes "-4,5 dB/oct".
    return juce::String(dbParOctave, 1).replaceCharacter('.', ',') + " dB/oct";
}

float penteDepuisTexte(const juce::String& texte)
{
    return juce::jlimit(static_cast<float>(penteLibreMin), static_cast<float>(penteLibreMax), nombreSaisi(texte));
}

bool interrupteurDepuisTexte(const juce::String& texte)
{
    const auto t = texte.trim();
    for (const char* oui : {"oui", "on", "true", "yes", "vrai"})
        if (t.equalsIgnoreCase(oui))
            return true;
    return t.getIntValue() != 0;
}

juce::StringArray nomsCibles()
{
    // The position is the value, and 0 is the default. Changing the number of entries also moves
    // normalised values: choice 1 of four is 1/3, but 1 of five would be 1/4.
    return {"Bruit rose", "Bruit blanc", "Bruit brun", "Pente libre"};
}

juce::AudioProcessorValueTreeState::ParameterLayout creerParametres()
{
    using namespace juce;
    AudioProcessorValueTreeState::ParameterLayout layout;
    layout.add(std::make_unique<AudioParameterFloat>(
        ParameterID{idParametre::amount, versionIdentifiants}, "Amount",
        NormalisableRange<float>(0.0f, amountMaxPourcent, amountPas, 1.0f), amountDefautPourcent,
        AudioParameterFloatAttributes()
            .withLabel("%")
            .withStringFromValueFunction([](float v, int) { return texteAmount(v); })
            .withValueFromStringFunction([](const String& t) { return amountDepuisTexte(t); })));
    layout.add(std::make_unique<AudioParameterBool>(ParameterID{idParametre::bypass, versionIdentifiants},
                                                    "Bypass", false));
    layout.add(std::make_unique<AudioParameterChoice>(ParameterID{idParametre::famille, versionIdentifiants},
                                                      "Famille", nomsFamillesParametre(), 0));
    layout.add(std::make_unique<AudioParameterChoice>(ParameterID{idParametre::cible, versionIdentifiants},
                                                      "Cible", nomsCibles(), 0));
    layout.add(std::make_unique<AudioParameterFloat>(
        ParameterID{idParametre::pente, versionIdentifiants}, "Pente",
        NormalisableRange<float>(static_cast<float>(penteLibreMin), static_cast<float>(penteLibreMax), pentePas, 1.0f),
        penteParDefaut,
        AudioParameterFloatAttributes()
            .withLabel("dB/oct")
            .withStringFromValueFunction([](float v, int) { return textePente(v); })
            .withValueFromStringFunction([](const String& t) { return penteDepuisTexte(t); })));
    // Viser la référence chargée plutôt que la pente : un interrupteur à part, pour que les choix de
    // « cible », que les hôtes gardent en valeurs normalisées, restent où ils sont.
    layout.add(std::make_unique<AudioParameterBool>(
        ParameterID{idParametre::reference, versionIdentifiants}, String::fromUTF8("Référence"), false,
        AudioParameterBoolAttributes()
            .withStringFromValueFunction([](bool v, int) { return v ? "oui" : "non"; })
            .withValueFromStringFunction([](const String& t) { return interrupteurDepuisTexte(t); })));
    return layout;
}

} // namespace talve
