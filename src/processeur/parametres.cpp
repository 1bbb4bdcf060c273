#include "processeur/parametres.h"

#include "analyse/cible.h"
#include "familles/familles.h"
#include "moteur/quantite.h"

namespace talve {

namespace {
constexpr float amountPas = 0.1f;
constexpr float pentePas = 0.5f;
constexpr int versionIdentifiants = 1;

juce::StringArray nomsFamillesParametre()
{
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
    // Seuls les chiffres et les séparateurs comptent : le signe moins tombe, donc pas de valeur négative.
    const auto chiffres = texte.retainCharacters("0123456789.,").replaceCharacter(',', '.');
    return juce::jlimit(0.0f, amountMaxPourcent, chiffres.getFloatValue());
}

juce::String textePente(float dbParOctave)
{
    return juce::String(dbParOctave, 1).replaceCharacter('.', ',') + " dB/oct";
}

juce::StringArray nomsCibles()
{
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
            .withStringFromValueFunction([](float v, int) { return textePente(v); })));
    // Viser la référence chargée plutôt que la pente : un interrupteur à part, pour que les choix de
    // « cible », que les hôtes gardent en valeurs normalisées, restent où ils sont.
    layout.add(std::make_unique<AudioParameterBool>(
        ParameterID{idParametre::reference, versionIdentifiants}, String::fromUTF8("Référence"), false,
        AudioParameterBoolAttributes()
            .withStringFromValueFunction([](bool v, int) { return v ? "oui" : "non"; })
            .withValueFromStringFunction([](const String& t) { return t.trim().equalsIgnoreCase("oui") || t.getIntValue() != 0; })));
    return layout;
}

} // namespace talve
