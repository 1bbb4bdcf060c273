#pragma once
// Ce que les tests de l'éditeur partagent : événements synthétisés, journal des gestes, pixels.
#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "editeur/look.h"
#include "essai/appris.h"
#include "vues/valeurs_vues.h"
#include "familles/familles.h"
#include "hote/piste.h"
#include "processeur/match_processor.h"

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

// L'appris d'essai, reconnu comme cette famille par le nom de la piste.
inline Appris apprisReconnu(int famille)
{
    Appris appris = essai::apprisVoix();
    appris.reconnue = famille;
    return appris;
}

// Une référence d'essai : 25 s de bruit rose façonné (une bosse à 700 Hz, un creux à 3 kHz), en WAV.
inline juce::File ecrireReference(const juce::File& f, double frequence,
                                  const std::vector<hote::Bosse>& forme = {{700.0, 2.0, 8.0f}, {3000.0, 2.0, -6.0f}})
{
    juce::AudioBuffer<float> son(2, static_cast<int>(25.0 * frequence));
    hote::PisteInegale(frequence, 3, forme).remplir(son);
    auto flux = std::make_unique<juce::FileOutputStream>(f);
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> ecrivain(wav.createWriterFor(flux.get(), frequence, 2, 24, {}, 0));
    flux.release();
    EXPECT_TRUE(ecrivain->writeFromAudioSampleBuffer(son, 0, son.getNumSamples()));
    return f;
}

// Attend que le relevé du travailleur remplisse la condition (le travailleur a son fil), 10 s au plus.
template <typename Condition>
bool attendreReleve(const MatchProcessor& processeur, Condition condition)
{
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition(processeur.moteur.lireReleve())) {
        if (std::chrono::steady_clock::now() > fin)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Une voix apprise vue par les cartes : spectre penché, zone 100 Hz … 10 kHz, cœur 200 Hz … 5 kHz, ligne
// visée à −34 dB, correction posée.
inline Affichage voixApprise()
{
    Affichage a;
    auto& d = a.releve.dessin;
    d.valide = true;
    d.aVisee = true;
    d.zoneBas = 13;  // ≈ 101 Hz
    d.zoneHaut = 53; // ≈ 10,2 kHz
    d.coeurBas = 19;
    d.coeurHaut = 47;
    for (size_t j = 0; j < d.lisse.size(); ++j) {
        d.lisse[j] = -30.0f - 0.2f * static_cast<float>(j);
        d.visee[j] = -34.0f;
    }
    a.releve.copieAppris.appris = true;
    a.releve.copieAppris.aBruit = false;
    a.releve.reglage.nbClochesUtiles = nbCloches;
    a.releve.reglage.gains.fill(-1.0f);
    a.courbePresente = true;
    a.releve.numeroCourbe = 1;
    deriverValeurs(a, {1.0f, 0.0f, 1.0f});
    return a;
}

} // namespace talve::test
