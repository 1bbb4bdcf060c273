#pragma once
// La relecture prudente des attributs d'un élément enregistré : nombres par from_chars (les conversions de
// JUCE débordent sur une suite de chiffres sans fin, et lisent « 0.5xyz » comme 0,5), booléens comme JUCE
// les écrit, textes bornés, bandes en base 64 strict, et une copie de l'élément XML qui ne garde que les
// attributs attendus.
#include <juce_data_structures/juce_data_structures.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "ecoute/bandes.h"

namespace talve::etat {

// Bornes communes des enregistrements relus. Un nom de piste VST3 tient en 128 caractères, un nom de
// fichier en 255 octets : bornés à la relecture, un nom démesuré ne ferait pas un projet que le chargeur
// refuserait en le rouvrant.
constexpr double secondesMax = 1000000.0;
constexpr int caracteresNomMax = 256;

// Le texte entier est un nombre fini (des espaces autour et un « + » devant sont tolérés) ; rien sinon.
std::optional<double> nombreStrict(const juce::String& texte);

// La lecture d'un élément enregistré. Un attribut absent prend sa valeur par défaut ; un attribut présent
// qui n'est pas ce que Talve écrit (un nombre coupé ou suivi d'autre chose, un texte vide, un nombre non fini
// ou démesuré, des bandes abîmées) abîme l'élément entier : qui le lit le laisse tomber plutôt que d'en garder
// des morceaux. Un nombre lisible hors de sa plage est borné.
class LectureElement {
public:
    explicit LectureElement(juce::ValueTree element) : e(std::move(element)) {}

    double nombre(const juce::Identifier& attribut, double defaut, double minimum, double maximum);
    // Le nombre tronqué vers zéro.
    int entier(const juce::Identifier& attribut, int defaut, int minimum, int maximum);
    // « 1 » ou « 0 » comme JUCE les écrit, tout nombre, ou true, yes, false, no ; faux s'il manque.
    bool booleen(const juce::Identifier& attribut);
    // Faux s'il manque ; sinon les bandes exactement (destination intacte si elles sont abîmées).
    bool bandes(const juce::Identifier& attribut, float minimum, float maximum, Bandes& destination);
    // Le texte, coupé à caracteresMax caractères ; vide s'il manque.
    std::string texte(const juce::Identifier& attribut, int caracteresMax) const;

    bool abime() const { return abimee; }

private:
    const juce::ValueTree e;
    bool abimee = false;
};

// L'élément en arbre, réduit aux attributs nommés, en textes : aucun autre attribut ne passe par les
// conversions de JUCE (qui décode par exemple de lui-même tout attribut « base64:… »).
juce::ValueTree copieReduite(const juce::XmlElement& xml, const juce::Identifier& type,
                             std::initializer_list<const juce::Identifier*> attributs);

} // namespace talve::etat
