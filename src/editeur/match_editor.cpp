#include "editeur/match_editor.h"

#include "processeur/match_processor.h"

namespace talve {

namespace {
constexpr int largeurDessin = 920;
constexpr int hauteurDessin = 668;
}

MatchEditor::MatchEditor(MatchProcessor& processeur) : AudioProcessorEditor(processeur)
{
    setSize(largeurDessin, hauteurDessin);
}

MatchEditor::~MatchEditor() = default;

void MatchEditor::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff08080c));
}

} // namespace talve
