/*
 * Opens a plug-in's editor in a top-level frame, then resizes, photographs, clicks and closes it
 * as a host would. Fenetre owns both the frame and the editor; Cadre only watches the editor and
 * copies its size. Captures and clicks go through the frame's native window, while points of the
 * drawing are first scaled by the editor's current width.
 */
#include "hote/fenetre.h"

#include <cmath>

#include "hote/dessin_editeur.h"
#include "hote/ecran.h"
#include "hote/souris.h"

namespace talve::hote {

// La fenêtre de premier niveau : elle suit la taille de l'éditeur, comme le cadre d'un hôte.
class Fenetre::Cadre : public juce::Component, private juce::ComponentListener {
public:
    void porter(juce::Component& editeur)
    {
        suivi = &editeur;
        editeur.addComponentListener(this);
        addAndMakeVisible(editeur);
        // The listener reports only later changes, so the current size is copied once here.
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
    // The frame must drop its listener while the editor is alive. Left to the members' own
    // destruction, the editor would go first and ~Cadre would then call removeComponentListener on
    // a dead object.
    cadre->lacher();
    editeur.reset();
    cadre->removeFromDesktop();
    cadre.reset();
}

// Sizes the editor, not the frame; componentMovedOrResized then brings the frame to whatever size
// the editor took.
void Fenetre::redimensionner(int largeur, int hauteur) { editeur->setSize(largeur, hauteur); }

juce::Rectangle<int> Fenetre::taille() const { return editeur->getLocalBounds(); }

juce::Image Fenetre::capturer() const
{
    auto* pair = cadre->getPeer();
    return pair == nullptr ? juce::Image() : ecran::lire(pair->getNativeHandle(), cadre->getWidth(), cadre->getHeight());
}

bool Fenetre::cliquer(int x, int y)
{
    auto* pair = cadre->getPeer();
    return pair != nullptr && taille().contains(x, y) && souris::cliquer(pair->getNativeHandle(), x, y);
}

juce::Point<int> Fenetre::depuisDessin(juce::Point<float> pointDessin) const
{
    // Comme l'éditeur : la largeur donne l'échelle, ses proportions fixes tiennent la hauteur.
    const float echelle = static_cast<float>(taille().getWidth()) / dessin::largeur;
    // At a width of 1380 the scale is 1.5, so the drawing's point (594, 39) becomes (891, 58),
    // 58.5 being rounded down.
    return {static_cast<int>(std::floor(pointDessin.x * echelle)), static_cast<int>(std::floor(pointDessin.y * echelle))};
}

bool Fenetre::cliquerDessin(juce::Point<float> pointDessin)
{
    const auto point = depuisDessin(pointDessin);
    return cliquer(point.x, point.y);
}

int nombreFenetres() { return ecran::nombreFenetres(); }

bool enregistrerPng(const juce::Image& image, const juce::File& fichier)
{
    if (!image.isValid() || !fichier.getParentDirectory().createDirectory())
        return false;
    // FileOutputStream writes at the end of an existing file, so an older image must go first.
    fichier.deleteFile();
    juce::FileOutputStream flux(fichier);
    juce::PNGImageFormat png;
    return flux.openedOk() && png.writeImageToStream(image, flux);
}

} // namespace talve::hote
