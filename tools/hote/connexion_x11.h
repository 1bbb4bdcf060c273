#pragma once
// Une connexion X à soi : lire l'écran ou cliquer passe par le serveur, pas par la boucle de JUCE.
#include <X11/Xlib.h>

namespace talve::hote {

struct ConnexionX {
    ConnexionX() : d(XOpenDisplay(nullptr)) {}
    ~ConnexionX()
    {
        if (d != nullptr)
            XCloseDisplay(d);
    }
    ConnexionX(const ConnexionX&) = delete;
    ConnexionX& operator=(const ConnexionX&) = delete;
    ::Display* d;
};

} // namespace talve::hote
