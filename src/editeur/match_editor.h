#pragma once
#include <juce_audio_processors/juce_audio_processors.h>

namespace talve {

class MatchProcessor;

class MatchEditor : public juce::AudioProcessorEditor {
public:
    explicit MatchEditor(MatchProcessor& processeur);
    ~MatchEditor() override;
    void paint(juce::Graphics& g) override;
};

} // namespace talve
