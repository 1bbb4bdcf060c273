#include "editeur/match_editor.h"

#include "editeur/contenu.h"
#include "processeur/match_processor.h"

namespace talve {

namespace {
constexpr int intervalleMs = 66;
// Le thème est relu tous les 15 tics, environ une fois par seconde, même sans notification du système.
constexpr int ticsParVerification = 15;
// De deux tiers à deux fois la taille du dessin, toujours dans ses proportions.
constexpr int largeurMin = 613, hauteurMin = 445, largeurMax = 1840, hauteurMax = 1336;

// Le schéma sombre d'origine de JUCE, donné en clair pour que les bulles le gardent au thème sombre.
juce::LookAndFeel_V4::ColourScheme schemaSombreBulles()
{
    return {0xff323e44, 0xff263238, 0xff323e44, 0xff8e989b, 0xffffffff,
            0xff42a2c8, 0xffffffff, 0xff181f22, 0xffffffff};
}
}

MatchEditor::MatchEditor(MatchProcessor& processeur, belvane::theme::Suivi::Source sourceTheme)
    : AudioProcessorEditor(processeur),
      contenu(std::make_unique<Contenu>(processeur)),
      bulles(this),
      suivi([this](bool sombre) { appliquerTheme(sombre); }, std::move(sourceTheme))
{
    addAndMakeVisible(*contenu);
    setResizable(true, true);
    setResizeLimits(largeurMin, hauteurMin, largeurMax, hauteurMax);
    getConstrainer()->setFixedAspectRatio(static_cast<double>(Contenu::largeurDessin) / Contenu::hauteurDessin);
    setSize(Contenu::largeurDessin, Contenu::hauteurDessin);
    bulles.setLookAndFeel(&lookBulles);
    appliquerTheme(suivi.dernierEtat());
    contenu->rafraichir();
    startTimer(intervalleMs);
}

MatchEditor::~MatchEditor()
{
    stopTimer();
    bulles.setLookAndFeel(nullptr);
}

void MatchEditor::paint(juce::Graphics& g) { g.fillAll(contenu->palette().fond); }

void MatchEditor::resized()
{
    // Seule la largeur compte : les proportions fixes tiennent la hauteur.
    const float echelle = static_cast<float>(getWidth()) / Contenu::largeurDessin;
    contenu->setBounds(0, 0, Contenu::largeurDessin, Contenu::hauteurDessin);
    contenu->setTransform(juce::AffineTransform::scale(echelle));
}

void MatchEditor::timerCallback()
{
    if (++compteurTheme >= ticsParVerification) {
        compteurTheme = 0;
        suivi.verifie();
    }
    contenu->rafraichir();
}

void MatchEditor::appliquerTheme(bool sombre)
{
    const auto& p = sombre ? Palette::sombre : Palette::clair;
    if (sombre) {
        lookBulles.setColourScheme(schemaSombreBulles());
    } else {
        lookBulles.setColour(juce::TooltipWindow::backgroundColourId, p.bulleFond);
        lookBulles.setColour(juce::TooltipWindow::textColourId, p.texte);
        lookBulles.setColour(juce::TooltipWindow::outlineColourId, p.bulleContour);
    }
    bulles.sendLookAndFeelChange();
    contenu->appliquerPalette(p);
    repaint();
}

} // namespace talve
