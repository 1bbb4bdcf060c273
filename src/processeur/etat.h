#pragma once
// L'état enregistré avec le projet : l'enveloppe autour du XML, les éléments « PARAM » des paramètres,
// l'élément « REFERENCE » s'il y a une référence, puis l'élément « APPRIS » ; ces deux derniers n'existent
// que dans la forme enregistrée. Ne dépend que de juce_core et
// juce_data_structures, pour que le chargeur se construise et se fuzze seul.
//
// Un projet vient d'ailleurs : d'un autre hôte, d'une autre machine, d'un disque abîmé. Le chargeur
// ne garde donc que ce que Talve écrit lui-même — la valeur de chaque paramètre, la référence et
// l'appris — et
// rien d'autre ne passe par les conversions du framework (qui décode par exemple de lui-même tout
// attribut « base64:… », en réservant la taille qu'il annonce).
#include <juce_data_structures/juce_data_structures.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "coeur/appris.h"
#include "processeur/appris_xml.h"
#include "processeur/enveloppe.h"
#include "processeur/reference_xml.h"
#include "processeur/texte_bandes.h"

namespace talve::etat {

juce::MemoryBlock ecrireEtat(const juce::ValueTree& parametres, const Appris& appris, const Reference& reference = {});

struct EtatLu {
    // La valeur de chaque élément PARAM dont l'identifiant et la valeur se lisent, une valeur finie ;
    // le premier l'emporte pour un même identifiant.
    std::map<std::string, double> valeurs;
    Appris appris;
    Reference reference; // absente si le projet n'en a pas, ou si elle est illisible
};
// Rien (l'état courant reste tel quel) si ce n'est pas une enveloppe de Talve lisible.
std::optional<EtatLu> lireEtat(const void* donnees, int taille, const juce::Identifier& typeEtat);

// L'arbre des paramètres qu'un état lu donne, pour ces identifiants : la valeur lue, ou celle de
// valeurActuelle quand l'état n'en donne pas de lisible.
juce::ValueTree arbreParametres(const juce::Identifier& typeEtat, const EtatLu& lu, const std::vector<std::string>& ids,
                                const std::function<double(const std::string&)>& valeurActuelle);

} // namespace talve::etat
