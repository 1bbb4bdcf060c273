#pragma once
// Le processeur que l'hôte instancie : une coquille mince autour du moteur.
#include <juce_audio_processors/juce_audio_processors.h>

#include "coeur/moteur.h"

namespace talve {

class MatchProcessor : public juce::AudioProcessor {
public:
    MatchProcessor();
    ~MatchProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay(double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    void reset() override;
    juce::AudioProcessorParameter* getBypassParameter() const override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram(int index) override;
    const juce::String getProgramName(int index) override;
    void changeProgramName(int index, const juce::String& name) override;
    void getStateInformation(juce::MemoryBlock& destination) override;
    void setStateInformation(const void* data, int sizeInBytes) override;
    void updateTrackProperties(const TrackProperties& properties) override;
    bool isBusesLayoutSupported(const BusesLayout& layouts) const override;

    // Fil des messages : un fichier de référence que le travailleur écoutera ; vide s'il est accepté, sinon
    // ce qui ne va pas. L'effacer rend la pente visée.
    std::string chargerReference(const juce::File& fichier);
    void effacerReference() { moteur.effacerReference(); }

    juce::AudioProcessorValueTreeState parametres;
    Moteur moteur;

private:
    void traiterBloc(juce::AudioBuffer<float>& buffer, bool bypasse);

    std::atomic<float>* amountBrut = nullptr;
    std::atomic<float>* bypassBrut = nullptr;
    juce::AudioProcessorParameter* parametreBypass = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MatchProcessor)
};

} // namespace talve
