#pragma once
// Ce que les tests de l'éditeur partagent : événements synthétisés, journal des gestes, pixels.
#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "editeur/look.h"

namespace talve::test {

// Le composant sous le look d'un éditeur au thème donné, le temps de l'objet.
class SousLook {
public:
    SousLook(juce::Component& c, const Palette& palette) : composant(c)
    {
        look.appliquePalette(palette);
        composant.setLookAndFeel(&look);
    }
    ~SousLook() { composant.setLookAndFeel(nullptr); }
    void changer(const Palette& palette)
    {
        look.appliquePalette(palette);
        composant.sendLookAndFeelChange();
    }

private:
    juce::Component& composant;
    Look look;
};

// Un événement de souris tel que JUCE le livrerait au composant.
inline juce::MouseEvent souris(juce::Component& c, float y, juce::ModifierKeys mods = {}, int clics = 1)
{
    const auto maintenant = juce::Time::getCurrentTime();
    const juce::Point<float> position{c.getWidth() / 2.0f, y};
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                            juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                            juce::MouseInputSource::defaultTiltY, &c, &c, maintenant, position, maintenant, clics,
                            false);
}

inline juce::ModifierKeys avec(int drapeaux) { return juce::ModifierKeys(drapeaux); }

// Ce que l'hôte voit d'un paramètre : « [ » début de geste, « v » valeur(s), « ] » fin.
class Journal : public juce::AudioProcessorListener {
public:
    Journal(juce::AudioProcessor& p, const juce::AudioProcessorParameter& parametre)
        : processeur(p), indice(parametre.getParameterIndex())
    {
        processeur.addListener(this);
    }
    ~Journal() override { processeur.removeListener(this); }

    const std::string& gestes() const { return trace; }
    void vider() { trace.clear(); }

    void audioProcessorParameterChanged(juce::AudioProcessor*, int i, float) override
    {
        // Une suite de valeurs dans un même geste compte pour une.
        if (i == indice && (trace.empty() || trace.back() != 'v'))
            trace += 'v';
    }
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int i) override
    {
        if (i == indice)
            trace += '[';
    }
    void audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int i) override
    {
        if (i == indice)
            trace += ']';
    }

private:
    juce::AudioProcessor& processeur;
    int indice;
    std::string trace;
};

inline float valeurPropre(const juce::RangedAudioParameter& p) { return p.convertFrom0to1(p.getValue()); }

// Comme une automation de l'hôte.
inline void automatiser(juce::RangedAudioParameter& p, float valeur)
{
    p.setValueNotifyingHost(p.convertTo0to1(valeur));
}

// Écart maximal entre deux couleurs, composante par composante (0..255).
inline int ecartCouleur(juce::Colour a, juce::Colour b)
{
    return std::max({std::abs(a.getRed() - b.getRed()), std::abs(a.getGreen() - b.getGreen()),
                     std::abs(a.getBlue() - b.getBlue())});
}

inline std::string hex(juce::Colour c) { return c.toDisplayString(false).toStdString(); }

} // namespace talve::test
