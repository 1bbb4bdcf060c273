#pragma once
// Le projet appris qu'un côté (Linux ou Windows) laisse à l'autre : l'état tel que l'hôte l'enregistre
// et ce qu'une instance rouverte en rend. Chaque programme de tests le dépose à côté de lui, dans
// « projets » ; TALVE_PROJETS_AUTRE désigne le dossier de l'autre plate-forme.
#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace talve::hote::projets {

struct Projet {
    juce::MemoryBlock etatHote;
    juce::MemoryBlock etatPlugin; // ce que le plug-in seul avait écrit dans l'état de l'hôte
    std::vector<float> son;
};

inline juce::File dossierLocal()
{
    return juce::File::getSpecialLocation(juce::File::currentExecutableFile).getParentDirectory().getChildFile("projets");
}

inline juce::File fichierEtat(const juce::File& dossier) { return dossier.getChildFile("lead-vox.projet"); }
inline juce::File fichierEtatPlugin(const juce::File& dossier) { return dossier.getChildFile("lead-vox.plugin"); }
inline juce::File fichierSon(const juce::File& dossier) { return dossier.getChildFile("lead-vox.son"); }

inline void garder(const Projet& p)
{
    const auto dossier = dossierLocal();
    dossier.createDirectory();
    fichierEtat(dossier).replaceWithData(p.etatHote.getData(), p.etatHote.getSize());
    fichierEtatPlugin(dossier).replaceWithData(p.etatPlugin.getData(), p.etatPlugin.getSize());
    // Des flottants petit-boutistes, comme sur les deux plates-formes.
    fichierSon(dossier).replaceWithData(p.son.data(), p.son.size() * sizeof(float));
}

// Le dossier de l'autre plate-forme, s'il est donné.
inline std::optional<juce::File> dossierAutre()
{
    const auto chemin = juce::SystemStats::getEnvironmentVariable("TALVE_PROJETS_AUTRE", {});
    if (chemin.isEmpty())
        return std::nullopt;
    return juce::File(chemin);
}

inline std::optional<Projet> lire(const juce::File& dossier)
{
    Projet p;
    juce::MemoryBlock son;
    if (!fichierEtat(dossier).loadFileAsData(p.etatHote) || !fichierEtatPlugin(dossier).loadFileAsData(p.etatPlugin)
        || !fichierSon(dossier).loadFileAsData(son))
        return std::nullopt;
    p.son.resize(son.getSize() / sizeof(float));
    son.copyTo(p.son.data(), 0, p.son.size() * sizeof(float));
    return p;
}

} // namespace talve::hote::projets
