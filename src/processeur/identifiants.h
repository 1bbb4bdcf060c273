#pragma once
// Les noms qu'un projet enregistré garde du plug-in : la racine de son état et les identifiants des
// paramètres. Ils ne changent jamais. Sans JUCE : la cible de fuzzing et les outils les lisent aussi.

namespace talve {

namespace idParametre {
inline constexpr const char* amount = "amount";
inline constexpr const char* bypass = "bypass";
inline constexpr const char* famille = "famille";
inline constexpr const char* cible = "cible";
inline constexpr const char* pente = "pente";
inline constexpr const char* reference = "reference";
}

// Type d'état de l'arbre des paramètres, racine du XML enregistré.
inline constexpr const char* typeEtat = "TALVE";

} // namespace talve
