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
constexpr int busSideChain = 1; // l'entrée auxiliaire, après la principale

bool monoOuStereo(const juce::AudioChannelSet& s)
{
    return s == juce::AudioChannelSet::mono() || s == juce::AudioChannelSet::stereo();
}

}

// L'entrée side-chain, coupée par défaut : un hôte ou un projet qui l'ignore voit le plug-in d'avant. L'enveloppe
// LV2 ferait de chaque bus des ports toujours présents, que tout hôte verrait : en LV2, pas de side-chain.
juce::AudioProcessor::BusesProperties MatchProcessor::proprietesDesBus()
{
    auto bus = BusesProperties()
                   .withInput("Input", juce::AudioChannelSet::stereo(), true)
                   .withOutput("Output", juce::AudioChannelSet::stereo(), true);
    if (juce::PluginHostType::getPluginLoadedAs() != juce::AudioProcessor::wrapperType_LV2)
        bus = bus.withInput("Side-chain", juce::AudioChannelSet::stereo(), false);
    return bus;
}

MatchProcessor::MatchProcessor()
    : AudioProcessor(proprietesDesBus()),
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
    // Zero latency tells the host that it has no delay to compensate on other tracks.
    setLatencySamples(0);
}

void MatchProcessor::releaseResources() {}

void MatchProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // A switch parameter is stored as a float, 0 or 1, hence the comparison with the 0.5
    // threshold.
    traiterBloc(buffer, bypassBrut->load(std::memory_order_relaxed) > seuilInterrupteur);
}

void MatchProcessor::processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // Here the host has decided to bypass, whatever the bypass parameter says. The engine still
    // receives the block, with the flag forced on.
    traiterBloc(buffer, true);
}

void MatchProcessor::traiterBloc(juce::AudioBuffer<float>& buffer, bool bypasse)
{
    const juce::ScopedNoDenormals sansDenormaux;
    const int echantillons = buffer.getNumSamples();
    for (int canal = getTotalNumInputChannels(); canal < buffer.getNumChannels(); ++canal)
        buffer.clear(canal, 0, echantillons);

    // Seule l'entrée principale est traitée : le side-chain branché ou non, le son est le même.
    const int canaux = std::min({getMainBusNumInputChannels(), canauxTraites, buffer.getNumChannels()});
    if (canaux < 1 || echantillons < 1)
        return;
    const float quantite =
        juce::jlimit(0.0f, static_cast<float>(quantiteMax), amountBrut->load(std::memory_order_relaxed) / pourcentParUnite);
    // Un rendu hors ligne de l'hôte : le moteur peut y attendre son travailleur, rien ne se perd.
    moteur.traiter(buffer.getArrayOfWritePointers(), canaux, echantillons, quantite, bypasse,
                   isNonRealtime() ? Rendu::horsLigne : Rendu::tempsReel, sideChainDe(buffer));
}

SideChain MatchProcessor::sideChainDe(const juce::AudioBuffer<float>& buffer) const
{
    const auto* bus = getBus(true, busSideChain);
    if (bus == nullptr || !bus->isEnabled())
        return {};
    const int premier = bus->getChannelIndexInProcessBlockBuffer(0);
    const int n = std::min(bus->getNumberOfChannels(), buffer.getNumChannels() - premier);
    if (n < 1)
        return {};
    return {buffer.getReadPointer(premier), n >= 2 ? buffer.getReadPointer(premier + 1) : nullptr};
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
    // Only the opening happens here; samples are read later through source.lire, which shares
    // ownership of the reader and so keeps it alive after this function returns. If the file is
    // refused, the engine is not called.
    SourceReference source;
    auto erreur = ouvrirReference(fichier, source);
    if (erreur.empty())
        moteur.demanderReference(std::move(source));
    return erreur;
}

std::string MatchProcessor::chargerReferences(const juce::Array<juce::File>& fichiers, const std::string& nomCible)
{
    if (fichiers.size() == 1)
        return chargerReference(fichiers.getFirst());
    std::vector<SourceReference> sources;
    for (const auto& f : fichiers) {
        SourceReference source;
        if (auto erreur = ouvrirReference(f, source); !erreur.empty())
            return erreur;
        sources.push_back(std::move(source));
    }
    const auto famille = static_cast<Famille>(
        juce::roundToInt(parametres.getRawParameterValue(idParametre::famille)->load(std::memory_order_relaxed)));
    // Le moment de la demande est celui de l'apprentissage ; le dossier, celui de maintenant.
    moteur.apprendreCible(std::move(sources), [nomCible, famille, date = dateApprentissage().texte,
                                               dossier = dossierCibles()](const std::vector<EcouteCible>& ecoutes) {
        const auto g = apprendreEtGarder(dossier, nomCible, famille, ecoutes, date);
        if (!g.appris.cible)
            return SuiviReference::Conclusion{{}, g.appris.erreur, {}};
        return SuiviReference::Conclusion{referenceDeCible(*g.appris.cible), {}, g.message()};
    });
    return {};
}

void MatchProcessor::viserCible(const CiblePerso& cible)
{
    moteur.viserReference(referenceDeCible(cible));
    viser();
}

CibleGardee MatchProcessor::garderCommeCible(const std::string& nom)
{
    const auto releve = moteur.lireReleve();
    if (!releve.copieAppris.appris) {
        CibleGardee g;
        g.appris.erreur = "la piste n'a pas encore fini son écoute";
        return g;
    }
    return apprendreEtGarder(dossierCibles(), nom, releve.familleUtilisee,
                             {ecouteDeLaPiste(releve.copieAppris, releve.reglage.frequence)}, dateApprentissage().texte);
}

void MatchProcessor::viserSideChain()
{
    moteur.demanderSideChain();
    viser();
}

bool MatchProcessor::sideChainBranche() const
{
    const auto* bus = getBus(true, busSideChain);
    return bus != nullptr && bus->isEnabled();
}

void MatchProcessor::viser()
{
    parametres.getParameter(idParametre::reference)->setValueNotifyingHost(1.0f);
}

void MatchProcessor::updateTrackProperties(const TrackProperties& properties)
{
    // An empty name is not passed on, so it cannot replace one given earlier.
    if (properties.name.isNotEmpty())
        moteur.definirNomPiste(properties.name.toStdString());
}

bool MatchProcessor::isBusesLayoutSupported(const BusesLayout& layouts) const
{
    // L'entrée et la sortie principales identiques, mono ou stéréo ; le side-chain coupé, mono ou stéréo.
    const auto entree = layouts.getMainInputChannelSet();
    if (entree != layouts.getMainOutputChannelSet() || !monoOuStereo(entree))
        return false;
    if (layouts.inputBuses.size() <= busSideChain)
        return true;
    const auto sideChain = layouts.getChannelSet(true, busSideChain);
    return layouts.inputBuses.size() == busSideChain + 1 && (sideChain.isDisabled() || monoOuStereo(sideChain));
}

} // namespace talve

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new talve::MatchProcessor();
}
