#pragma once
// Surveillance du fil qui l'arme : chaque allocation, libération, prise de verrou, attente ou
// mise en sommeil y est comptée. Sert à vérifier que le fil audio n'en fait aucune. Remplace
// l'allocateur : jamais construit sous un sanitizer, qui le remplace lui-même.
namespace talve::essai {

struct Compte {
    long allocations = 0;
    long attentes = 0;
};

void armer();
Compte desarmer();

} // namespace talve::essai
