#include "hote/souris.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace talve::hote::souris {

bool cliquer(void* fenetreNative, int x, int y)
{
    constexpr unsigned int boutonGauche = 1;
    // Une connexion à soi : le clic passe par le serveur, pas par la boucle de JUCE.
    ::Display* d = XOpenDisplay(nullptr);
    if (d == nullptr)
        return false;
    int evenements = 0, erreurs = 0, majeure = 0, mineure = 0;
    bool fait = false;
    if (XTestQueryExtension(d, &evenements, &erreurs, &majeure, &mineure)) {
        const int ecran = DefaultScreen(d);
        int xEcran = 0, yEcran = 0;
        ::Window enfant = 0;
        XTranslateCoordinates(d, reinterpret_cast<::Window>(fenetreNative), DefaultRootWindow(d), x, y, &xEcran,
                              &yEcran, &enfant);
        if (xEcran >= 0 && yEcran >= 0 && xEcran < DisplayWidth(d, ecran) && yEcran < DisplayHeight(d, ecran)) {
            XTestFakeMotionEvent(d, ecran, xEcran, yEcran, CurrentTime);
            XTestFakeButtonEvent(d, boutonGauche, True, CurrentTime);
            XTestFakeButtonEvent(d, boutonGauche, False, CurrentTime);
            // Le serveur a tout reçu avant que l'hôte ne pompe sa boucle.
            XSync(d, False);
            fait = true;
        }
    }
    XCloseDisplay(d);
    return fait;
}

} // namespace talve::hote::souris
