// Écrit les états hostiles du test d'hôte dans un dossier : graines du fuzzing, une par classe de projet hostile.
#include <fstream>
#include <iostream>

#include "etats_hostiles.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage : graines_etat DOSSIER\n";
        return 2;
    }
    int numero = 0;
    for (const auto& e : talve::hostiles::etatsHostiles())
        std::ofstream(std::string(argv[1]) + "/hostile-" + std::to_string(numero++) + ".bin", std::ios::binary)
            << e.octets;
    return 0;
}
