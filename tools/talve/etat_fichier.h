#pragma once
// Un état donné par --etat : les octets qu'un hôte enregistre pour Talve, ou ceux que le plug-in écrit lui-même.
#include <juce_core/juce_core.h>

#include "coeur/appris.h"
#include "coeur/reference.h"

namespace talve::cli {

// L'état tel que l'hôte l'enregistre ; les octets propres du plug-in y sont enveloppés. Lève Echec
// (etatRefuse) si le fichier est illisible ou n'est pas un état de Talve ; un état de Talve abîmé passe : le
// plug-in décide de ce qu'il en reprend.
juce::MemoryBlock lireEtatHote(const juce::File& fichier);

// L'état propre du plug-in dans l'état de l'hôte ; vide si l'hôte n'en a pas enregistré.
juce::MemoryBlock etatPluginDans(const juce::MemoryBlock& etatHote);

// L'appris que tient l'état de l'hôte, lu par le code du plug-in ; vide s'il n'y en a pas.
Appris apprisDans(const juce::MemoryBlock& etatHote);
// La référence que tient l'état de l'hôte ; absente s'il n'y en a pas.
Reference referenceDans(const juce::MemoryBlock& etatHote);

// L'état propre du plug-in, avec cette référence à la place de la sienne : le plug-in la reprend comme
// d'un projet, sans rien écouter de plus.
juce::MemoryBlock avecReference(const juce::MemoryBlock& etatPlugin, const Reference& reference);

} // namespace talve::cli
