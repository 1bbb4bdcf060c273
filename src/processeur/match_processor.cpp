#include "processeur/match_processor.h"

#include <algorithm>

#include "editeur/match_editor.h"
#include "moteur/quantite.h"
#include "processeur/etat.h"
#include "processeur/parametres.h"
#include "processeur/reference_fichier.h"

namespace talve {

namespace {
constexpr double traineSecondes = 0.3;
constexpr int canauxTraites = 2;
}

MatchProcessor::MatchProcessor()
    : AudioProcessor(BusesProperties()
                         .withInput("Input", juce::AudioChannelSet::stereo(), true)
                         .withOutput("Output", juce::AudioChannelSet::stereo(), true)),
      parametres(*this, nullptr, typeEtat, creerParametres())
{
    amountBrut = parametres.getRawParameterValue(idParametre::amount);
    bypassBrut = parametres.getRawParameterValue(idParametre::bypass);
    parametreBypass = parametres.getParameter(idParametre::bypass);
    moteur.brancherParametres({parametres.getRawParameterValue(idParametre::famille),
                               parametres.getRawParameterValue(idParametre::cible),
                               parametres.getRawParameterValue(idParametre::pente),
                               parametres.getRawParameterValue(idParametre::reference)});
}

MatchProcessor::~MatchProcessor() = default;

const juce::String MatchProcessor::getName() const { return "Talve"; }

void MatchProcessor::prepareToPlay(double sampleRate, int)
{
    moteur.preparer(sampleRate);
    setLatencySamples(0);
}

void MatchProcessor::releaseResources() {}

void MatchProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    traiterBloc(buffer, bypassBrut->load(std::memory_order_relaxed) > seuilInterrupteur);
}

void MatchProcessor::processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    traiterBloc(buffer, true);
}

void MatchProcessor::traiterBloc(juce::AudioBuffer<float>& buffer, bool bypasse)
{
    const juce::ScopedNoDenormals sansDenormaux;
    const int entrees = getTotalNumInputChannels();
    const int echantillons = buffer.getNumSamples();
    for (int canal = entrees; canal < buffer.getNumChannels(); ++canal)
        buffer.clear(canal, 0, echantillons);

    const int canaux = std::min({entrees, canauxTraites, buffer.getNumChannels()});
    if (canaux < 1 || echantillons < 1)
        return;
    const float quantite =
        juce::jlimit(0.0f, static_cast<float>(quantiteMax), amountBrut->load(std::memory_order_relaxed) / pourcentParUnite);
    // Un rendu hors ligne de l'hôte : le moteur peut y attendre son travailleur, rien ne se perd.
    moteur.traiter(buffer.getArrayOfWritePointers(), canaux, echantillons, quantite, bypasse,
                   isNonRealtime() ? Rendu::horsLigne : Rendu::tempsReel);
}

double MatchProcessor::getTailLengthSeconds() const { return traineSecondes; }
bool MatchProcessor::acceptsMidi() const { return false; }
bool MatchProcessor::producesMidi() const { return false; }
void MatchProcessor::reset() { moteur.reinitialiser(); }
juce::AudioProcessorParameter* MatchProcessor::getBypassParameter() const { return parametreBypass; }
juce::AudioProcessorEditor* MatchProcessor::createEditor() { return new MatchEditor(*this); }
bool MatchProcessor::hasEditor() const { return true; }
int MatchProcessor::getNumPrograms() { return 1; }
int MatchProcessor::getCurrentProgram() { return 0; }
void MatchProcessor::setCurrentProgram(int) {}
const juce::String MatchProcessor::getProgramName(int) { return {}; }
void MatchProcessor::changeProgramName(int, const juce::String&) {}

void MatchProcessor::getStateInformation(juce::MemoryBlock& destination)
{
    // Le verrou des paramètres (dans copyState) puis celui du moteur, l'un après l'autre.
    const auto arbre = parametres.copyState();
    destination = etat::ecrireEtat(arbre, moteur.apprisAEnregistrer(), moteur.referenceAEnregistrer());
}

void MatchProcessor::setStateInformation(const void* data, int sizeInBytes)
{
    const auto lu = etat::lireEtat(data, sizeInBytes, parametres.state.getType());
    if (!lu)
        return;
    // Les paramètres, dans l'ordre où le framework les range : un paramètre que l'état ne donne
    // pas, ou pas lisible, garde sa valeur.
    std::vector<std::string> ids;
    for (auto* p : getParameters())
        if (const auto* r = dynamic_cast<const juce::RangedAudioParameter*>(p))
            ids.push_back(r->paramID.toStdString());
    std::sort(ids.begin(), ids.end());
    parametres.replaceState(etat::arbreParametres(parametres.state.getType(), *lu, ids, [this](const std::string& id) {
        return static_cast<double>(parametres.getRawParameterValue(juce::String(id))->load());
    }));
    // L'appris et la référence d'un coup : la courbe restaurée vise déjà la référence restaurée.
    moteur.restaurerProjet(lu->appris, lu->reference);
}

std::string MatchProcessor::chargerReference(const juce::File& fichier)
{
    SourceReference source;
    auto erreur = ouvrirReference(fichier, source);
    if (erreur.empty())
        moteur.demanderReference(std::move(source));
    return erreur;
}

void MatchProcessor::updateTrackProperties(const TrackProperties& properties)
{
    if (properties.name.isNotEmpty())
        moteur.definirNomPiste(properties.name.toStdString());
}

bool MatchProcessor::isBusesLayoutSupported(const BusesLayout& layouts) const
{
    const auto entree = layouts.getMainInputChannelSet();
    if (entree != layouts.getMainOutputChannelSet())
        return false;
    return entree == juce::AudioChannelSet::mono() || entree == juce::AudioChannelSet::stereo();
}

} // namespace talve

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new talve::MatchProcessor();
}
