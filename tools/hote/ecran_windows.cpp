#include "hote/ecran.h"

#include <windows.h>

namespace talve::hote::ecran {

namespace {

// Le contexte d'affichage d'une fenêtre (nullptr : l'écran entier), rendu à sa sortie.
struct ContexteGdi {
    explicit ContexteGdi(HWND f) : fenetre(f), dc(GetDC(f)) {}
    ~ContexteGdi() { ReleaseDC(fenetre, dc); }
    ContexteGdi(const ContexteGdi&) = delete;
    ContexteGdi& operator=(const ContexteGdi&) = delete;
    HWND fenetre;
    HDC dc;
};

BOOL CALLBACK compterUne(HWND, LPARAM total)
{
    ++*reinterpret_cast<int*>(total);
    return TRUE;
}

BOOL CALLBACK compterAvecEnfants(HWND fenetre, LPARAM total)
{
    compterUne(fenetre, total);
    // EnumChildWindows parcourt déjà toute la descendance.
    EnumChildWindows(fenetre, compterUne, total);
    return TRUE;
}

} // namespace

juce::Image lire(void* fenetreNative, int largeur, int hauteur)
{
    const auto fenetre = static_cast<HWND>(fenetreNative);
    RECT client{};
    if (!GetClientRect(fenetre, &client))
        return {};
    const auto zone = juce::Rectangle<int>(largeur, hauteur)
                          .getIntersection({static_cast<int>(client.right), static_cast<int>(client.bottom)});
    if (zone.isEmpty())
        return {};

    // JUCE 7 ne repeint qu'au retour de trame que DXGI signale ; sous Wine, cette attente n'est
    // qu'une ébauche et les repeints restent en attente : l'hôte demande un dessin complet, comme
    // un compositeur qui découvre la fenêtre.
    RedrawWindow(fenetre, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const ContexteGdi contexte(fenetre);
    HDC memoire = CreateCompatibleDC(contexte.dc);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = zone.getWidth();
    format.bmiHeader.biHeight = -zone.getHeight(); // lignes de haut en bas
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP tampon = CreateDIBSection(memoire, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    juce::Image image;
    if (tampon != nullptr) {
        const auto ancien = SelectObject(memoire, tampon);
        // La surface de la fenêtre de l'hôte contient celle du plug-in, enchâssée dedans.
        if (BitBlt(memoire, 0, 0, zone.getWidth(), zone.getHeight(), contexte.dc, zone.getX(), zone.getY(), SRCCOPY)) {
            GdiFlush();
            image = juce::Image(juce::Image::RGB, zone.getWidth(), zone.getHeight(), false);
            const auto* pixels = static_cast<const juce::uint8*>(bits);
            for (int y = 0; y < zone.getHeight(); ++y)
                for (int x = 0; x < zone.getWidth(); ++x) {
                    const auto* p = pixels + 4 * (y * zone.getWidth() + x); // B, V, R, -
                    image.setPixelAt(x, y, juce::Colour(p[2], p[1], p[0]));
                }
        }
        SelectObject(memoire, ancien);
        DeleteObject(tampon);
    }
    DeleteDC(memoire);
    return image;
}

int nombreFenetres()
{
    int total = 0;
    return EnumWindows(compterAvecEnfants, reinterpret_cast<LPARAM>(&total)) ? total : -1;
}

} // namespace talve::hote::ecran
