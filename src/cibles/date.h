#pragma once
// La date d'une cible, en temps universel et dans une forme que tout le monde relit : AAAA-MM-JJTHH:MM:SSZ.
#include <chrono>
#include <string>

namespace talve {

std::string texteDate(std::chrono::system_clock::time_point instant);

} // namespace talve
