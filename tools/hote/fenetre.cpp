#include "hote/fenetre.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace talve::hote {

namespace {

// Connexion X à soi, pour lire l'écran sans passer par la boucle de JUCE.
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

// Une composante d'un pixel, quel que soit l'emplacement de son masque.
juce::uint8 composante(unsigned long pixel, unsigned long masque)
{
    return masque == 0 ? 0 : static_cast<juce::uint8>((pixel & masque) >> __builtin_ctzl(masque));
}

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

// La fenêtre de premier niveau : elle suit la taille de l'éditeur, comme le cadre d'un hôte.
class Fenetre::Cadre : public juce::Component, private juce::ComponentListener {
public:
    void porter(juce::Component& editeur)
    {
        suivi = &editeur;
        editeur.addComponentListener(this);
        addAndMakeVisible(editeur);
        setSize(editeur.getWidth(), editeur.getHeight());
    }

    ~Cadre() override { lacher(); }

    void lacher()
    {
        if (suivi != nullptr)
            suivi->removeComponentListener(this);
        suivi = nullptr;
    }

private:
    void componentMovedOrResized(juce::Component& c, bool, bool redimensionne) override
    {
        if (redimensionne)
            setSize(c.getWidth(), c.getHeight());
    }

    juce::Component* suivi = nullptr;
};

std::unique_ptr<Fenetre> Fenetre::ouvrir(HoteSansTete& hote)
{
    std::unique_ptr<juce::AudioProcessorEditor> editeur(hote.instance().createEditorIfNeeded());
    if (editeur == nullptr)
        return nullptr;
    auto cadre = std::make_unique<Cadre>();
    // Le plug-in ne s'attache qu'à une fenêtre qui existe : le cadre va sur le bureau avant d'être montré.
    cadre->addToDesktop(juce::ComponentPeer::windowAppearsOnTaskbar);
    cadre->porter(*editeur);
    cadre->setVisible(true);
    return std::unique_ptr<Fenetre>(new Fenetre(std::move(cadre), std::move(editeur)));
}

Fenetre::Fenetre(std::unique_ptr<Cadre> c, std::unique_ptr<juce::AudioProcessorEditor> e)
    : cadre(std::move(c)), editeur(std::move(e))
{
}

Fenetre::~Fenetre()
{
    cadre->lacher();
    editeur.reset();
    cadre->removeFromDesktop();
    cadre.reset();
}

void Fenetre::redimensionner(int largeur, int hauteur) { editeur->setSize(largeur, hauteur); }

juce::Rectangle<int> Fenetre::taille() const { return editeur->getLocalBounds(); }

juce::Image Fenetre::capturer() const
{
    const ConnexionX x;
    auto* pair = cadre->getPeer();
    if (x.d == nullptr || pair == nullptr)
        return {};
    const auto fenetre = reinterpret_cast<::Window>(pair->getNativeHandle());
    const auto racine = DefaultRootWindow(x.d);
    int gauche = 0, haut = 0;
    ::Window enfant = 0;
    XTranslateCoordinates(x.d, fenetre, racine, 0, 0, &gauche, &haut, &enfant);
    // L'écran composé, lu sur la racine : il contient la fenêtre du plug-in enchâssée dans la nôtre.
    const auto ecran = juce::Rectangle<int>(DisplayWidth(x.d, DefaultScreen(x.d)), DisplayHeight(x.d, DefaultScreen(x.d)));
    const auto zone = juce::Rectangle<int>(gauche, haut, cadre->getWidth(), cadre->getHeight()).getIntersection(ecran);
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

int nombreFenetresX()
{
    const ConnexionX x;
    return x.d == nullptr ? -1 : compterSous(x.d, DefaultRootWindow(x.d));
}

bool enregistrerPng(const juce::Image& image, const juce::File& fichier)
{
    if (!image.isValid() || !fichier.getParentDirectory().createDirectory())
        return false;
    fichier.deleteFile();
    juce::FileOutputStream flux(fichier);
    juce::PNGImageFormat png;
    return flux.openedOk() && png.writeImageToStream(image, flux);
}

} // namespace talve::hote
