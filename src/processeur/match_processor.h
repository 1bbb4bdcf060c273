#pragma once
// Le processeur que l'hôte instancie : une coquille mince autour du moteur.
#include <juce_audio_processors/juce_audio_processors.h>

#include "cibles/garder.h"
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
    // The editor is allocated with new and ownership passes to the caller.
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
    // Plusieurs fichiers d'un coup : le travailleur les écoute l'un après l'autre et en apprend la cible nomCible
    // (sur la famille choisie, Auto sinon), enregistrée dans la bibliothèque et en place ensuite comme une
    // référence chargée. Un seul fichier est une référence, comme chargerReference. Vide si tous sont acceptés.
    std::string chargerReferences(const juce::Array<juce::File>& fichiers, const std::string& nomCible);
    // Une cible de la bibliothèque, visée tout de suite comme une référence chargée.
    void viserCible(const CiblePerso& cible);
    // Le spectre appris de la piste, gardé dans la bibliothèque comme cible nommée.
    CibleGardee garderCommeCible(const std::string& nom);
    // Le side-chain, écouté par le travailleur comme un fichier de référence puis visé.
    void viserSideChain();
    // L'hôte a branché l'entrée du side-chain.
    bool sideChainBranche() const;
    void effacerReference() { moteur.effacerReference(); }

    // Must stay declared before moteur: members are destroyed in reverse order, and the engine is
    // given pointers to atomics this tree owns.
    juce::AudioProcessorValueTreeState parametres;
    Moteur moteur;

private:
    void traiterBloc(juce::AudioBuffer<float>& buffer, bool bypasse);
    // Les canaux du side-chain dans le tampon de l'hôte ; rien s'il n'est pas branché.
    SideChain sideChainDe(const juce::AudioBuffer<float>& buffer) const;
    static BusesProperties proprietesDesBus();
    // Le paramètre « reference » levé : la correction vise la référence qui arrive.
    void viser();

    // These three pointers are borrowed from parametres and must not be deleted here; the
    // constructor body fills them.
    std::atomic<float>* amountBrut = nullptr;
    std::atomic<float>* bypassBrut = nullptr;
    juce::AudioProcessorParameter* parametreBypass = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MatchProcessor)
};

} // namespace talve
