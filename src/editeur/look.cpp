#include "editeur/look.h"

#include "editeur/outils_dessin.h"
#include "editeur/polices.h"

namespace talve {

namespace {
constexpr float hauteurTexteBouton = 12.0f;
constexpr float hauteurTexteListe = 14.0f;
constexpr float hauteurTexteMenu = 14.5f;
constexpr float hauteurChiffresCurseur = 12.5f;
constexpr float arrondiListe = 9.0f;
constexpr float traitListe = 1.0f;
// 153 out of 255 is an opacity of 0.6. The uint8 type matters: it selects the 8-bit overload of
// withAlpha, while a float would be read on a 0 to 1 scale.
constexpr juce::uint8 alphaFocusListe = 153;
constexpr float opaciteFlecheInactive = 0.4f;
// Flèche de la liste : 9 de large, 5,5 de haut, centrée à 16 du bord droit.
constexpr float flecheGauche = 20.5f, flecheDroite = 11.5f, flecheCentre = 16.0f;
constexpr float flecheHaut = 2.0f, flecheBas = 3.5f;
// Texte de la liste : marges et place laissée à la flèche.
constexpr int texteListeX = 10, texteListeY = 1, texteListeReserve = 34, texteListeMargeV = 2;
}

Look::~Look() = default;

// The background colour handed over by JUCE is ignored, so setting buttonColourId on a single
// button does not change its fill.
void Look::drawButtonBackground(juce::Graphics& g, juce::Button& bouton, const juce::Colour&, bool survole,
                                bool enfonce)
{
    const auto& p = palette();
    // Pressed is tested before hovered, because a button under the mouse is usually both and the
    // hover fill would otherwise hide the pressed one.
    const auto fond = enfonce ? p.boutonEnfonce : (survole ? p.boutonSurvol : p.bouton);
    const auto contour = (survole || enfonce) ? p.rose : p.boutonContour;
    const float w = static_cast<float>(bouton.getWidth()), h = static_cast<float>(bouton.getHeight());
    dessinerFondBouton(g, w, h, fond, contour);
    if (bouton.hasKeyboardFocus(false))
        dessinerFocusBouton(g, p, w, h);
}

juce::Font Look::getTextButtonFont(juce::TextButton&, int) { return policeTitre(hauteurTexteBouton); }

void Look::drawButtonText(juce::Graphics& g, juce::TextButton& bouton, bool survole, bool enfonce)
{
    if (bouton.isEnabled()) {
        LookAndFeel_V4::drawButtonText(g, bouton, survole, enfonce);
        return;
    }
    // Grisé, un bouton l'est tout entier par son opacité : son texte n'est pas pâli une seconde fois. Les marges
    // sont celles du framework, pour que le texte ne bouge pas quand le bouton se grise.
    const auto police = getTextButtonFont(bouton, bouton.getHeight());
    g.setFont(police);
    g.setColour(bouton.findColour(juce::TextButton::textColourOffId));
    const int haut = juce::jmin(4, bouton.proportionOfHeight(0.3f));
    const int cote = juce::jmin(juce::roundToInt(police.getHeight() * 0.6f),
                                2 + juce::jmin(bouton.getHeight(), bouton.getWidth()) / 4);
    g.drawFittedText(bouton.getButtonText(), cote, haut, bouton.getWidth() - 2 * cote, bouton.getHeight() - 2 * haut,
                     juce::Justification::centred, 2);
}

void Look::drawComboBox(juce::Graphics& g, int largeur, int hauteur, bool, int, int, int, int, juce::ComboBox& liste)
{
    const float w = static_cast<float>(largeur);
    const float h = static_cast<float>(hauteur);
    const juce::Rectangle<float> r(0.5f, 0.5f, w - 1.0f, h - 1.0f);
    g.setColour(liste.findColour(juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle(r, arrondiListe);
    // Le champ de texte intérieur compte : la liste garde son contour de focus pendant la saisie.
    g.setColour(liste.findColour(liste.hasKeyboardFocus(true) ? juce::ComboBox::focusedOutlineColourId
                                                              : juce::ComboBox::outlineColourId));
    g.drawRoundedRectangle(r, arrondiListe, traitListe);

    juce::Path fleche;
    // In a list 100 wide and 30 high, the top edge runs from (79.5, 13) to (88.5, 13) and the tip
    // is at (84, 18.5).
    fleche.addTriangle(w - flecheGauche, h / 2 - flecheHaut, w - flecheDroite, h / 2 - flecheHaut,
                       w - flecheCentre, h / 2 + flecheBas);
    g.setColour(liste.findColour(juce::ComboBox::arrowColourId)
                    .withAlpha(liste.isEnabled() ? 1.0f : opaciteFlecheInactive));
    g.fillPath(fleche);
}

juce::Font Look::getComboBoxFont(juce::ComboBox&) { return policeSimple(hauteurTexteListe); }

void Look::positionComboBoxText(juce::ComboBox& liste, juce::Label& etiquette)
{
    // The reserve of 34 includes the left margin of 10. In a list 100 wide the text spans 10 to
    // 76, which stops short of the arrow starting at 79.5.
    etiquette.setBounds(texteListeX, texteListeY, liste.getWidth() - texteListeReserve,
                        liste.getHeight() - texteListeMargeV);
    etiquette.setFont(getComboBoxFont(liste));
}

juce::Font Look::getLabelFont(juce::Label& etiquette)
{
    // La case de valeur du curseur de pente est un Label enfant du Slider.
    if (dynamic_cast<juce::Slider*>(etiquette.getParentComponent()) != nullptr)
        return policeChiffres(hauteurChiffresCurseur);
    return etiquette.getFont();
}

void Look::drawLabel(juce::Graphics& g, juce::Label& etiquette)
{
    // Grisée, une commande l'est tout entière par son opacité : son texte n'est pas pâli une seconde fois.
    if (etiquette.isEnabled() || etiquette.isBeingEdited()) {
        LookAndFeel_V4::drawLabel(g, etiquette);
        return;
    }
    g.fillAll(etiquette.findColour(juce::Label::backgroundColourId));
    const auto police = getLabelFont(etiquette);
    const auto zone = getLabelBorderSize(etiquette).subtractedFrom(etiquette.getLocalBounds());
    g.setColour(etiquette.findColour(juce::Label::textColourId));
    g.setFont(police);
    g.drawFittedText(etiquette.getText(), zone, etiquette.getJustificationType(),
                     juce::jmax(1, static_cast<int>(static_cast<float>(zone.getHeight()) / police.getHeight())),
                     etiquette.getMinimumHorizontalScale());
    g.setColour(etiquette.findColour(juce::Label::outlineColourId));
    g.drawRect(etiquette.getLocalBounds());
}

juce::Label* Look::createSliderTextBox(juce::Slider& curseur)
{
    auto* caseValeur = LookAndFeel_V4::createSliderTextBox(curseur);
    // The slider owns the returned label, but the listener belongs to this Look and is shared by
    // the value boxes made here.
    caseValeur->addListener(&retourAuCurseur);
    return caseValeur;
}

void Look::RetourAuCurseur::editorHidden(juce::Label* caseValeur, juce::TextEditor& saisie)
{
    // The editor still exists during this callback, so its focus tells how the entry ended: still
    // held after Enter or Escape, already lost after a click on another control.
    if (saisie.hasKeyboardFocus(false))
        caseValeur->grabKeyboardFocus();
}

void Look::drawLinearSlider(juce::Graphics& g, int x, int y, int largeur, int hauteur, float position, float minimum,
                            float maximum, juce::Slider::SliderStyle style, juce::Slider& curseur)
{
    // JUCE paints first so that the ring lies on top of the track.
    LookAndFeel_V4::drawLinearSlider(g, x, y, largeur, hauteur, position, minimum, maximum, style, curseur);
    // Autour de toute la glissière, case de valeur à part (elle montre sa saisie elle-même).
    if (curseur.hasKeyboardFocus(true))
        dessinerFocus(g, palette(), curseur.getLocalBounds().withTrimmedRight(curseur.getTextBoxWidth()).toFloat(),
                      arrondiListe);
}

juce::Font Look::getPopupMenuFont() { return policeSimple(hauteurTexteMenu); }

void Look::appliquePalette(const Palette& nouvelle)
{
    // Only the address is kept, so the palette must outlive its use here. The colours set below
    // are copies and need a new call to change.
    enVigueur = &nouvelle;
    const auto& p = nouvelle;
    const auto transparent = juce::Colour(0x00000000);
    const std::pair<int, juce::Colour> couleurs[] = {
        {juce::ComboBox::backgroundColourId, p.listeFond},
        {juce::ComboBox::outlineColourId, p.contour},
        {juce::ComboBox::textColourId, p.texte},
        {juce::ComboBox::arrowColourId, p.texteDoux},
        {juce::ComboBox::focusedOutlineColourId, p.rose.withAlpha(alphaFocusListe)},
        {juce::PopupMenu::backgroundColourId, p.menuFond},
        {juce::PopupMenu::textColourId, p.texte},
        {juce::PopupMenu::headerTextColourId, p.texteDiscret},
        {juce::PopupMenu::highlightedBackgroundColourId, p.menuSurvol},
        {juce::PopupMenu::highlightedTextColourId, p.texte},
        {juce::TextButton::buttonColourId, p.bouton},
        {juce::TextButton::buttonOnColourId, p.boutonEnfonce},
        {juce::TextButton::textColourOffId, p.texte},
        {juce::TextButton::textColourOnId, p.texte},
        {juce::Slider::trackColourId, p.rose},
        {juce::Slider::backgroundColourId, p.glissiere},
        {juce::Slider::thumbColourId, p.texte},
        {juce::Slider::textBoxTextColourId, p.texte},
        {juce::Slider::textBoxBackgroundColourId, transparent},
        {juce::Slider::textBoxOutlineColourId, transparent},
        {juce::TooltipWindow::backgroundColourId, p.bulleFond},
        {juce::TooltipWindow::textColourId, p.texte},
        {juce::TooltipWindow::outlineColourId, p.bulleContour},
    };
    // Setting colours on the look repaints nothing by itself, and a colour set directly on a
    // component still takes precedence.
    for (const auto& [id, couleur] : couleurs)
        setColour(id, couleur);
}

const Palette& paletteDe(const juce::Component& c)
{
    // getLookAndFeel climbs to the nearest parent that has a look, then falls back to JUCE's
    // default, for which the cast gives null.
    if (const auto* look = dynamic_cast<const Look*>(&c.getLookAndFeel()))
        return look->palette();
    return Palette::sombre;
}

void griser(juce::Component& commande, bool active)
{
    if (commande.isEnabled() == active)
        return;
    commande.setEnabled(active);
    commande.setAlpha(active ? 1.0f : opaciteInactive);
}

} // namespace talve
