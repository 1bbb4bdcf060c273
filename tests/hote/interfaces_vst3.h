#pragma once
// Les interfaces VST3 du paquet chargé, prises sous l'hébergement de JUCE : pour ce qu'une station fait et que
// JUCE ne montre pas.
#include "hote/hote_sans_tete.h"

// Les en-têtes du SDK ne passent pas les avertissements des tests.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE("-Wshadow", "-Wshadow-field", "-Wnon-virtual-dtor")
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>
JUCE_END_IGNORE_WARNINGS_GCC_LIKE

namespace talve::hote {

inline Steinberg::Vst::IComponent* composantDe(juce::AudioPluginInstance& instance)
{
    struct Visiteur : juce::ExtensionsVisitor {
        void visitVST3Client(const VST3Client& client) override { composant = client.getIComponentPtr(); }
        Steinberg::Vst::IComponent* composant = nullptr;
    } visiteur;
    instance.getExtensions(visiteur);
    return visiteur.composant;
}

// L'interface, à relâcher ; nullptr si l'objet ne l'a pas.
template <typename Interface>
Interface* interfaceDe(Steinberg::FUnknown* objet)
{
    void* resultat = nullptr;
    if (objet == nullptr || objet->queryInterface(Interface::iid, &resultat) != Steinberg::kResultOk)
        return nullptr;
    return static_cast<Interface*>(resultat);
}

template <typename Interface>
void relacher(Interface* i)
{
    if (i != nullptr)
        i->release();
}

} // namespace talve::hote
