// Les deux cartes dessinées dans une image à partir d'un affichage fait à la main : ce qui est peint où.
#include <gtest/gtest.h>

#include "editeur/correction.h"
#include "editeur/outils_dessin.h"
#include "editeur/spectre.h"
#include "vues/valeurs_vues.h"
#include "outils_test.h"

namespace talve {
namespace {

constexpr int largeur = 872, hauteurSpectre = 300, hauteurCorrection = 104;

// La vue sous le look d'un éditeur au thème sombre, comme dans le contenu.
juce::Image peindre(juce::Component& vue, int hauteur)
{
    const test::SousLook sombre(vue, Palette::sombre);
    vue.setBounds(0, 0, largeur, hauteur);
    juce::Image image(juce::Image::ARGB, largeur, hauteur, true);
    juce::Graphics g(image);
    vue.paintEntireComponent(g, true);
    return image;
}

// La plus petite distance à la couleur sur une colonne de l'image, entre deux hauteurs.
int plusProche(const juce::Image& image, int x, int y0, int y1, juce::Colour c)
{
    int meilleur = 255;
    for (int y = y0; y < y1; ++y)
        meilleur = std::min(meilleur, test::ecartCouleur(image.getPixelAt(x, y), c));
    return meilleur;
}

class Vues : public testing::Test {
protected:
    const Palette& p = Palette::sombre;
};

TEST_F(Vues, SpectreAvantLePremierRafraichissementNiLegendeNiMessage)
{
    Spectre vue;
    const auto image = peindre(vue, hauteurSpectre);
    EXPECT_EQ(image.getPixelAt(40 + 6 + 9, 17), p.carte) << "pas d'échantillon de légende";
    EXPECT_EQ(image.getPixelAt(436, 150), p.carte) << "pas de message au centre";
}

TEST_F(Vues, SpectreLaCourbeCorrigeeEstVerteDansLaZoneEtPaleSousBypass)
{
    auto a = test::voixApprise();
    Spectre vue;
    vue.actualise(&a);
    const int x1k = 40 + 462;
    auto image = peindre(vue, hauteurSpectre);
    EXPECT_LE(plusProche(image, x1k, 32, 276, p.vert), 8);
    // Le cœur est plus clair que la zone, la zone plus claire que le dehors.
    const auto dehors = image.getPixelAt(45, 250), zone = image.getPixelAt(270, 250),
               coeur = image.getPixelAt(460, 250);
    EXPECT_GT(zone.getPerceivedBrightness(), dehors.getPerceivedBrightness());
    EXPECT_GT(coeur.getPerceivedBrightness(), zone.getPerceivedBrightness());

    a.bypass = true;
    image = peindre(vue, hauteurSpectre);
    EXPECT_GT(plusProche(image, x1k, 32, 276, p.vert), 40);
    EXPECT_LE(plusProche(image, x1k, 32, 276, p.carte.overlaidWith(avecAlpha(p.vert, 0.35f))), 30);

    // Pendant une réécoute : ni pente visée ni courbe corrigée.
    a.bypass = false;
    a.releve.reecoute = true;
    image = peindre(vue, hauteurSpectre);
    EXPECT_GT(plusProche(image, x1k, 32, 276, p.vert), 40);
}

TEST_F(Vues, CorrectionBorneeALaPlageEtSansDepasserLaCarte)
{
    auto a = test::voixApprise();
    a.courbeAppliquee.fill(35.0f); // au-delà de ±20 dB
    a.courbePleine.fill(-35.0f);
    a.releve.reecoute = true; // sans la ligne des écarts, le haut de la carte reste vide
    Correction vue;
    vue.actualise(&a);
    const auto image = peindre(vue, hauteurCorrection);
    // Le tracé va de y = 28 à 94 : rien de la courbe au-dessus du trait de 2 unités qui borde le haut.
    for (int y = 2; y < 26; ++y) // sous le contour de la carte
        EXPECT_EQ(image.getPixelAt(450, y), p.carte) << y;
    EXPECT_LE(plusProche(image, 450, 26, 31, p.bleu), 30) << "la courbe appliquée, bornée au bord haut";
}

TEST_F(Vues, CorrectionSansCourbeNiCourbeNiEcarts)
{
    Affichage a;
    Correction vue;
    vue.actualise(&a);
    const auto image = peindre(vue, hauteurCorrection);
    // À mi-chemin entre le zéro (61) et +6 dB (41,2) : seulement la carte et la grille des fréquences.
    for (int x = 40; x < largeur - 16; ++x)
        EXPECT_LE(test::ecartCouleur(image.getPixelAt(x, 50), p.carte), 12) << x;
}

} // namespace
} // namespace talve
