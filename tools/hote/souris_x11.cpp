/*
 * Opens its own X connection, converts the window point to root window coordinates and has the
 * XTest extension move the pointer, then press and release the left button.
 */
#include "hote/souris.h"

#include <X11/extensions/XTest.h>

#include "hote/connexion_x11.h"

namespace talve::hote::souris {

bool cliquer(void* fenetreNative, int x, int y)
{
    constexpr unsigned int boutonGauche = 1;
    const ConnexionX connexion;
    ::Display* d = connexion.d;
    int evenements = 0, erreurs = 0, majeure = 0, mineure = 0;
    if (d == nullptr || !XTestQueryExtension(d, &evenements, &erreurs, &majeure, &mineure))
        return false;
    const int ecran = DefaultScreen(d);
    int xEcran = 0, yEcran = 0;
    ::Window enfant = 0;
    XTranslateCoordinates(d, reinterpret_cast<::Window>(fenetreNative), DefaultRootWindow(d), x, y, &xEcran, &yEcran,
                          &enfant);
    // The upper bounds are exclusive: on a screen 1280 pixels wide, x goes from 0 to 1279.
    if (xEcran < 0 || yEcran < 0 || xEcran >= DisplayWidth(d, ecran) || yEcran >= DisplayHeight(d, ecran))
        return false;
    // The motion must come first, since the button requests carry no position and act wherever the
    // pointer is. The last argument is a delay in milliseconds; CurrentTime is 0, so there is
    // none.
    XTestFakeMotionEvent(d, ecran, xEcran, yEcran, CurrentTime);
    XTestFakeButtonEvent(d, boutonGauche, True, CurrentTime);
    XTestFakeButtonEvent(d, boutonGauche, False, CurrentTime);
    // Le serveur a tout reçu avant que l'hôte ne pompe sa boucle.
    XSync(d, False);
    return true;
}

} // namespace talve::hote::souris
