#pragma once
// Un état de projet qui porte une écoute finie, pour ne pas écouter vingt secondes de piste avant
// chaque test, et la lecture de l'appris dans un état enregistré.
#include <gtest/gtest.h>

#include "essai/appris.h"
#include "familles/familles.h"
#include "hote/hote_sans_tete.h"
#include "processeur/etat.h"
#include "processeur/identifiants.h"

namespace talve::hote {

inline const juce::Identifier& typeEtatTalve()
{
    static const juce::Identifier type(typeEtat);
    return type;
}

// L'état tel que le plug-in seul l'écrit (sans la fin de l'enveloppe VST3) : l'Amount et l'appris d'essai.
inline juce::MemoryBlock etatAppris(float amount)
{
    juce::ValueTree parametres(typeEtatTalve());
    juce::ValueTree p("PARAM");
    p.setProperty("id", "amount", nullptr).setProperty("value", amount, nullptr);
    parametres.appendChild(p, nullptr);
    return etat::ecrireEtat(parametres, essai::apprisVoix());
}

inline Appris apprisDe(const juce::MemoryBlock& bloc)
{
    const auto lu = etat::lireEtat(bloc.getData(), static_cast<int>(bloc.getSize()), typeEtatTalve());
    EXPECT_TRUE(lu.has_value());
    return lu ? lu->appris : Appris{};
}

// L'appris que l'instance enregistrerait maintenant avec le projet.
inline Appris apprisDe(HoteSansTete& h) { return apprisDe(h.etat()); }

} // namespace talve::hote
