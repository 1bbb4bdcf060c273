#pragma once
// La date d'une cible, en temps universel et dans une forme que tout le monde relit : AAAA-MM-JJTHH:MM:SSZ.
#include <chrono>
#include <string>

namespace talve {

std::string texteDate(std::chrono::system_clock::time_point instant);
// Le même, compté en secondes depuis le 1er janvier 1970 : au-delà de ce qu'une horloge en nanosecondes tient.
std::string texteDate(std::chrono::seconds depuis1970);

} // namespace talve
