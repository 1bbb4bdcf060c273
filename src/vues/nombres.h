#pragma once
// Les nombres montrés à l'utilisateur, dans la fenêtre comme dans l'outil : virgule décimale.
#include <string>

namespace talve {

// x avec d décimales en virgule fixe, virgule décimale, jamais de « -0,0 ».
std::string nombreFrancais(double x, int decimales);

} // namespace talve
