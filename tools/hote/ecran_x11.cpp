/*
 * Reads the screen back through the X server: one path copies the pixels shown where a window
 * stands, the other counts the windows below the root. Each call opens its own connection through
 * ConnexionX and closes it on return, so no state is kept between calls. A display that can't be
 * opened gives a null image or -1.
 */
#include "hote/ecran.h"

#include <X11/Xutil.h>

#include "hote/connexion_x11.h"

namespace talve::hote::ecran {

namespace {

// Une composante d'un pixel, quel que soit l'emplacement de son masque.
juce::uint8 composante(unsigned long pixel, unsigned long masque)
{
    // Shifts by the mask's trailing zeros: with mask 0xff0000 and pixel 0x123456, 0x120000 >> 16
    // gives 0x12. An empty mask is handled first because __builtin_ctzl(0) is undefined.
    return masque == 0 ? 0 : static_cast<juce::uint8>((pixel & masque) >> __builtin_ctzl(masque));
}

// Counts the descendants without the window itself: two children, one of them with three of its
// own, give 2 + 3 = 5. A failed query adds 0.
int compterSous(::Display* d, ::Window fenetre)
{
    ::Window racine = 0, parent = 0;
    ::Window* enfants = nullptr;
    unsigned int nb = 0;
    if (XQueryTree(d, fenetre, &racine, &parent, &enfants, &nb) == 0)
        return 0;
    int total = static_cast<int>(nb);
    for (unsigned int i = 0; i < nb; ++i)
        total += compterSous(d, enfants[i]);
    if (enfants != nullptr)
        XFree(enfants);
    return total;
}

} // namespace

juce::Image lire(void* fenetreNative, int largeur, int hauteur)
{
    const ConnexionX x;
    if (x.d == nullptr)
        return {};
    const auto fenetre = reinterpret_cast<::Window>(fenetreNative);
    const auto racine = DefaultRootWindow(x.d);
    int gauche = 0, haut = 0;
    ::Window enfant = 0;
    XTranslateCoordinates(x.d, fenetre, racine, 0, 0, &gauche, &haut, &enfant);
    // L'écran composé, lu sur la racine : il contient la fenêtre du plug-in enchâssée dans la nôtre.
    const auto ecran = juce::Rectangle<int>(DisplayWidth(x.d, DefaultScreen(x.d)), DisplayHeight(x.d, DefaultScreen(x.d)));
    // XGetImage fails if the rectangle leaves the screen, so a window partly outside is cropped
    // and the image is smaller than asked.
    const auto zone = juce::Rectangle<int>(gauche, haut, largeur, hauteur).getIntersection(ecran);
    if (zone.isEmpty())
        return {};
    XImage* pixels = XGetImage(x.d, racine, zone.getX(), zone.getY(), static_cast<unsigned>(zone.getWidth()),
                               static_cast<unsigned>(zone.getHeight()), AllPlanes, ZPixmap);
    if (pixels == nullptr)
        return {};
    juce::Image image(juce::Image::RGB, zone.getWidth(), zone.getHeight(), false);
    for (int y = 0; y < zone.getHeight(); ++y)
        for (int xx = 0; xx < zone.getWidth(); ++xx) {
            const auto p = XGetPixel(pixels, xx, y);
            image.setPixelAt(xx, y, juce::Colour(composante(p, pixels->red_mask), composante(p, pixels->green_mask),
                                                 composante(p, pixels->blue_mask)));
        }
    XDestroyImage(pixels);
    return image;
}

int nombreFenetres()
{
    const ConnexionX x;
    return x.d == nullptr ? -1 : compterSous(x.d, DefaultRootWindow(x.d));
}

} // namespace talve::hote::ecran
