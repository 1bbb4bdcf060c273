#pragma once
// Le XML d'un état, vérifié avant que l'analyseur de JUCE ne le voie : seule la forme que le plug-in
// écrit lui-même passe (déclaration, éléments aux attributs entre guillemets doubles, balises fermées
// dans l'ordre, peu profondes), en un seul passage. L'analyseur XML de JUCE peut mettre un temps
// exponentiel sur du XML mal formé (balises laissées ouvertes, guillemets désappariés) : un projet
// hostile figerait l'hôte au chargement.

namespace talve::etat {

bool structureSaine(const char* texte, int octets);

} // namespace talve::etat
