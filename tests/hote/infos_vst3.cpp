#include "infos_vst3.h"

#include "interfaces_vst3.h"

namespace talve::hote {

namespace {
using namespace Steinberg;

// The SDK and JUCE use different types for a UTF-16 unit, hence the cast. The length comes from
// the terminating zero.
juce::String texte(const Vst::String128 t)
{
    return juce::String(juce::CharPointer_UTF16(reinterpret_cast<const juce::CharPointer_UTF16::CharType*>(t)));
}

// Le module dans le paquet : sous Windows le chemin l'est déjà, sous Linux il est dans Contents/<arch>-linux.
juce::File moduleDuPaquet(const juce::File& paquet)
{
    if (!paquet.isDirectory())
        return paquet;
    // Neither search is recursive, and the first .so found is taken.
    for (const auto& dossier : paquet.getChildFile("Contents").findChildFiles(juce::File::findDirectories, false, "*-linux"))
        for (const auto& module : dossier.findChildFiles(juce::File::findFiles, false, "*.so"))
            return module;
    return {};
}

std::map<juce::String, InfoVst3> lire(Vst::IEditController& controleur)
{
    std::map<juce::String, InfoVst3> infos;
    for (int32 i = 0; i < controleur.getParameterCount(); ++i) {
        Vst::ParameterInfo info{};
        if (controleur.getParameterInfo(i, info) != kResultOk)
            continue;
        InfoVst3 lue;
        lue.liste = (info.flags & Vst::ParameterInfo::kIsList) != 0;
        lue.automatisable = (info.flags & Vst::ParameterInfo::kCanAutomate) != 0;
        lue.pas = info.stepCount;
        // Values are normalised: stepCount 4 asks for 0, 0.25, 0.5, 0.75 and 1, hence five names.
        // A continuous parameter has stepCount 0, which the second condition keeps away from the
        // division.
        for (int32 k = 0; k <= info.stepCount && info.stepCount > 0; ++k) {
            Vst::String128 nom{};
            controleur.getParamStringByValue(info.id, static_cast<Vst::ParamValue>(k) / info.stepCount, nom);
            lue.noms.push_back(texte(nom));
        }
        // The title is the key, so a second parameter with the same title would replace the first.
        infos[texte(info.title)] = lue;
    }
    return infos;
}
} // namespace

std::map<juce::String, InfoVst3> infosVst3(HoteSansTete& hote)
{
    std::map<juce::String, InfoVst3> infos;
    // Closed by its destructor on return, after the references taken below are released; the
    // controller's code must stay loaded until then.
    juce::DynamicLibrary module;
    auto* composant = composantDe(hote.instance());
    if (composant == nullptr || !module.open(moduleDuPaquet(juce::File(cheminPaquetParDefaut())).getFullPathName()))
        return infos;
    using Usine = IPluginFactory* (PLUGIN_API*)();
    const auto usineDuModule = reinterpret_cast<Usine>(module.getFunction("GetPluginFactory"));
    IPluginFactory* usine = usineDuModule != nullptr ? usineDuModule() : nullptr;
    TUID classe{};
    void* objet = nullptr;
    if (usine != nullptr && composant->getControllerClassId(classe) == kResultOk
        && usine->createInstance(classe, Vst::IEditController::iid, &objet) == kResultOk && objet != nullptr) {
        auto* controleur = static_cast<Vst::IEditController*>(objet);
        auto* pointControleur = interfaceDe<Vst::IConnectionPoint>(controleur);
        auto* pointComposant = interfaceDe<Vst::IConnectionPoint>(composant);
        // Only the controller's side is connected; connect is not called on the component, which
        // the host is still using.
        if (controleur->initialize(nullptr) == kResultOk && pointControleur != nullptr && pointComposant != nullptr
            && pointControleur->connect(pointComposant) == kResultOk) {
            infos = lire(*controleur);
            pointControleur->disconnect(pointComposant);
        }
        controleur->terminate();
        relacher(pointComposant);
        relacher(pointControleur);
        // Gives back the reference that createInstance handed over, separate from the one held by
        // pointControleur.
        controleur->release();
    }
    relacher(usine);
    return infos;
}

} // namespace talve::hote
