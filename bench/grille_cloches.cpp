// La grille des cloches telle que le moteur l'a, pour les mesures qui la donnent à un autre égaliseur :
// une ligne par cloche, son centre en Hz et son Q.
#include <cstdio>

#include "moteur/constantes_cloche.h"
#include "moteur/courbe.h"

int main()
{
    for (int i = 0; i < talve::nbCloches; ++i)
        std::printf("%.17g %.17g\n", talve::frequenceCloche(i), talve::qualiteCloche);
}
