#include "hote/hote_sans_tete.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include "dessin/cible.h"
#if JUCE_PLUGINHOST_LV2
#include "hote/format_lv2.h"
#endif
#include "familles/familles.h"
#include "moteur/courbe.h"
#include "moteur/quantite.h"
#include "processeur/parametres.h"

#if JUCE_LINUX
#include <X11/Xlib.h>
#endif

namespace talve::hote {

namespace {

#if JUCE_LINUX
// JUCE n'installe son gestionnaire d'erreurs X que pour les applications graphiques ; sans lui,
// Xlib quitte le processus sur des erreurs bénignes quand aucun gestionnaire de fenêtres ne tourne.
int ignorerErreurX(::Display*, ::XErrorEvent*) { return 0; }
#endif

// Plages des paramètres du plug-in, pour passer des unités propres aux valeurs normalisées.
struct Plage {
    const char* id;
    float min, max;
};
constexpr Plage plages[] = {
    {idParametre::amount, 0.0f, amountMaxPourcent},
    {idParametre::bypass, 0.0f, 1.0f},
    {idParametre::famille, 0.0f, static_cast<float>(nbFamillesParametre - 1)},
    {idParametre::cible, 0.0f, static_cast<float>(nbCibles - 1)},
    {idParametre::pente, static_cast<float>(penteLibreMin), static_cast<float>(penteLibreMax)},
    {idParametre::reference, 0.0f, 1.0f},
};

const Plage& plageDe(const juce::String& id)
{
    for (const auto& p : plages)
        if (id == p.id)
            return p;
    jassertfalse;
    return plages[0];
}

// Identifiant VST3 que l'enveloppe JUCE dérive de l'identifiant texte du paramètre.
juce::String identifiantVst3(const juce::String& id)
{
    return juce::String(static_cast<juce::uint32>(id.hashCode()) & 0x7fffffffu);
}

// Identifiant que l'hébergement LV2 de JUCE donne à une propriété du plug-in (« patch:writable ») :
// son URI, celui du plug-in suivi de l'identifiant texte.
juce::String identifiantLv2(const juce::PluginDescription& d, const juce::String& id)
{
    return "des:" + d.fileOrIdentifier + ":" + id;
}

const char* const nomEtatHote = "VST3PluginState";
const char* const nomEtatComposant = "IComponent";

} // namespace

Session::Session()
{
#if JUCE_LINUX
    XSetErrorHandler(ignorerErreurX);
#endif
}

Session::~Session() = default;

std::unique_ptr<HoteSansTete> HoteSansTete::charger(const juce::String& cheminPaquet, juce::String& erreur)
{
    std::unique_ptr<juce::AudioPluginFormat> format;
    juce::String identifiant = cheminPaquet;
#if JUCE_PLUGINHOST_LV2
    const bool lv2 = lv2::estPaquet(cheminPaquet);
    if (lv2) {
        auto formatLv2 = std::make_unique<juce::LV2PluginFormat>();
        identifiant = lv2::preparer(*formatLv2, juce::File(cheminPaquet), erreur);
        if (identifiant.isEmpty())
            return nullptr;
        format = std::move(formatLv2);
    }
#else
    const bool lv2 = false;
#endif
    if (format == nullptr)
        format = std::make_unique<juce::VST3PluginFormat>();
    juce::OwnedArray<juce::PluginDescription> trouves;
    format->findAllTypesForFile(trouves, identifiant);
    if (trouves.isEmpty()) {
        erreur = "aucun plug-in " + format->getName() + " dans " + cheminPaquet;
        return nullptr;
    }
    const auto description = *trouves[0];
    auto instance = format->createInstanceFromDescription(description, frequenceParDefaut, 512, erreur);
    if (instance == nullptr)
        return nullptr;
    return std::unique_ptr<HoteSansTete>(new HoteSansTete(std::move(instance), description, lv2));
}

HoteSansTete::HoteSansTete(std::unique_ptr<juce::AudioPluginInstance> instance, juce::PluginDescription description,
                           bool enLv2)
    : plugin(std::move(instance)), desc(std::move(description)), lv2(enLv2)
{
}

HoteSansTete::~HoteSansTete()
{
    plugin->releaseResources();
    plugin.reset();
}

bool HoteSansTete::disposer(int canauxEntree, int canauxSortie, int canauxSideChain)
{
    auto ensemble = [](int canaux) {
        return canaux == 0 ? juce::AudioChannelSet::disabled() : juce::AudioChannelSet::canonicalChannelSet(canaux);
    };
    juce::AudioProcessor::BusesLayout disposition;
    disposition.inputBuses.add(ensemble(canauxEntree));
    // Les entrées de plus (le side-chain) : l'hôte donne une disposition à chacune.
    for (int bus = 1; bus < plugin->getBusCount(true); ++bus)
        disposition.inputBuses.add(ensemble(bus == 1 ? canauxSideChain : 0));
    disposition.outputBuses.add(ensemble(canauxSortie));
    // VST3 ne change la disposition que d'un composant inactif : l'hôte doit préparer de nouveau ensuite.
    plugin->releaseResources();
    return plugin->setBusesLayout(disposition);
}

void HoteSansTete::preparer(double frequence, int blocMax)
{
    plugin->setRateAndBufferSizeDetails(frequence, blocMax);
    plugin->prepareToPlay(frequence, blocMax);
}

juce::AudioProcessorParameter* HoteSansTete::parametre(const juce::String& id) const
{
    // En LV2, l'hôte tient le bypass par le port « enabled », que l'enveloppe de JUCE recopie dans le
    // paramètre à chaque bloc.
    if (lv2 && id == idParametre::bypass)
        return plugin->getBypassParameter();
    const auto identifiant = lv2 ? identifiantLv2(desc, id) : identifiantVst3(id);
    for (auto* p : plugin->getParameters())
        if (auto* hp = dynamic_cast<juce::HostedAudioProcessorParameter*>(p))
            if (hp->getParameterID() == identifiant)
                return p;
    return nullptr;
}

void HoteSansTete::definir(const juce::String& id, float valeur)
{
    const auto& plage = plageDe(id);
    auto* p = parametre(id);
    jassert(p != nullptr);
    p->setValueNotifyingHost(juce::jlimit(0.0f, 1.0f, (valeur - plage.min) / (plage.max - plage.min)));
}

float HoteSansTete::valeur(const juce::String& id) const
{
    const auto& plage = plageDe(id);
    return plage.min + parametre(id)->getValue() * (plage.max - plage.min);
}

juce::String HoteSansTete::texte(const juce::String& id) const
{
    return texteNormalise(id, parametre(id)->getValue());
}

juce::String HoteSansTete::texte(const juce::String& id, float valeurPropre) const
{
    const auto& plage = plageDe(id);
    return texteNormalise(id, (valeurPropre - plage.min) / (plage.max - plage.min));
}

juce::String HoteSansTete::texteNormalise(const juce::String& id, float normalisee) const
{
    constexpr int longueurMax = 1024;
    const auto t = parametre(id)->getText(normalisee, longueurMax);
#if JUCE_PLUGINHOST_LV2
    if (lv2)
        return lv2::texteDePoint(t);
#endif
    return t;
}

float HoteSansTete::depuisTexte(const juce::String& id, const juce::String& t) const
{
    const auto& plage = plageDe(id);
    return plage.min + parametre(id)->getValueForText(t) * (plage.max - plage.min);
}

void HoteSansTete::nommerPiste(const juce::String& nom)
{
    // Un nom de piste VST3 tient dans un String128. L'hébergement de JUCE 7.0.5 y copie autant de
    // caractères que la taille en octets que donne le plug-in, le double de la place : au-delà de
    // 127 caractères, il écraserait la pile du plug-in. On coupe comme le ferait un hôte soigneux.
    constexpr int caracteresMax = 127;
    juce::AudioProcessor::TrackProperties proprietes;
    proprietes.name = nom.substring(0, caracteresMax);
    plugin->updateTrackProperties(proprietes);
}

void HoteSansTete::traiter(juce::AudioBuffer<float>& tampon)
{
    midiVide.clear();
    plugin->processBlock(tampon, midiVide);
}

juce::MemoryBlock HoteSansTete::etatHote()
{
    juce::MemoryBlock bloc;
    plugin->getStateInformation(bloc);
    return bloc;
}

void HoteSansTete::restaurerHote(const juce::MemoryBlock& etat)
{
    plugin->setStateInformation(etat.getData(), static_cast<int>(etat.getSize()));
}

juce::MemoryBlock HoteSansTete::etat()
{
#if JUCE_PLUGINHOST_LV2
    if (lv2)
        return lv2::etatPlugin(etatHote());
#endif
    juce::MemoryBlock composant;
    const auto bloc = etatHote();
    if (const auto xml = juce::AudioProcessor::getXmlFromBinary(bloc.getData(), static_cast<int>(bloc.getSize())))
        if (const auto* enfant = xml->getChildByName(nomEtatComposant))
            composant.fromBase64Encoding(enfant->getAllSubText());
    return composant;
}

juce::MemoryBlock HoteSansTete::etatHoteAutour(const juce::MemoryBlock& etatPlugin)
{
    juce::XmlElement xml(nomEtatHote);
    xml.createNewChildElement(nomEtatComposant)->addTextElement(etatPlugin.toBase64Encoding());
    juce::MemoryBlock bloc;
    juce::AudioProcessor::copyXmlToBinary(xml, bloc);
    return bloc;
}

void HoteSansTete::restaurer(const juce::MemoryBlock& etatPlugin)
{
#if JUCE_PLUGINHOST_LV2
    if (lv2) {
        restaurerHote(lv2::remplacerEtatPlugin(etatHote(), etatPlugin));
        return;
    }
#endif
    restaurerHote(etatHoteAutour(etatPlugin));
}

void HoteSansTete::pomper(int millisecondes)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil(millisecondes);
}

} // namespace talve::hote
