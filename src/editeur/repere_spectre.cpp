#include "editeur/repere_spectre.h"

#include <algorithm>
#include <cmath>

#include "vues/valeurs_vues.h"

namespace talve {

namespace {
// Marges du tracé dans la carte : la légende au-dessus, les fréquences dessous, les dB à gauche.
constexpr float margeGauche = 40.0f, margeHaut = 32.0f, margeDroite = 16.0f, margeBas = 24.0f;
// Le bord du tracé n'est coupé qu'à deux unités au-delà : un trait épais au sommet reste entier.
constexpr float debordCoupe = 2.0f;

// Échelle : 4 dB de marge au-dessus du plus haut point, arrondi au pas de la grille, puis un quart du
// chemin qui reste à chaque rafraîchissement.
constexpr float margeSommet = 4.0f, partGlissement = 0.25f;
// The start value lies far below plusHautUtile, so a source with no present band leaves the scale,
// and its first-value flag, as they were.
constexpr float plusHautInitial = -1.0e9f, plusHautUtile = -150.0f;

bool absent(float v) { return v < seuilAbsent; }
} // namespace

void EchelleSpectre::actualiser(const Affichage& a)
{
    const auto& r = a.releve;
    const Bandes& source = r.aSpectre ? r.spectreAffiche : r.dessin.lisse;
    float plusHaut = plusHautInitial;
    // Only boosts raise the peak: a band at -30 dB with a correction of +4 counts as -26, but with
    // -4 it still counts as -30.
    for (size_t j = 0; j < source.size(); ++j)
        if (!absent(source[j]))
            plusHaut = std::max(plusHaut, source[j] + std::max(0.0f, a.correctionBandes[j]));
    if (plusHaut <= plusHautUtile)
        return;
    const float pas = RepereSpectre::pasGrilleDb;
    // A peak at -27.5 dB plus 4 gives -23.5, which rounds up to -18, the next multiple of 6.
    float cible = std::ceil((plusHaut + margeSommet) / pas) * pas;
    // Sliding from -18 toward -6, the first step gives -15, so the top can lie off the 6 dB
    // multiples while it moves.
    if (!initiale)
        cible = sommetDb + (cible - sommetDb) * partGlissement;
    sommetDb = cible;
    initiale = false;
}

RepereSpectre RepereSpectre::pour(float largeur, float hauteur, float sommetDb, double frequenceEchantillonnage)
{
    return {{margeGauche, margeHaut, largeur - margeGauche - margeDroite, hauteur - margeHaut - margeBas}, sommetDb,
            frequenceMaxAffichee(frequenceEchantillonnage)};
}

float RepereSpectre::x(double f) const
{
    return trace.getX() + static_cast<float>(placeFrequence(f)) * trace.getWidth();
}

float RepereSpectre::y(float niveauDb) const { return trace.getY() + (sommetDb - niveauDb) / etendueDb * trace.getHeight(); }

std::vector<LigneNiveau> RepereSpectre::lignesNiveau() const
{
    std::vector<LigneNiveau> lignes;
    for (float v = std::floor(sommetDb / pasGrilleDb) * pasGrilleDb; v >= sommetDb - etendueDb; v -= pasGrilleDb)
        if (v < sommetDb || v == 0.0f)
            lignes.push_back({v, std::fmod(v, pasEtiquettesDb) == 0.0f});
    return lignes;
}

juce::Rectangle<int> RepereSpectre::coupe() const
{
    // A card smaller than its margins gives the trace a negative size, which is held at 0 here.
    return {juce::roundToInt(trace.getX()), juce::roundToInt(trace.getY() - debordCoupe),
            std::max(0, juce::roundToInt(trace.getWidth())),
            std::max(0, juce::roundToInt(trace.getHeight()) + juce::roundToInt(2 * debordCoupe))};
}

juce::Path courbeSpectre(const Bandes& valeurs, int premier, int dernier, const RepereSpectre& r)
{
    juce::Path chemin;
    bool suite = false;
    for (int j = std::max(0, premier); j <= std::min(nbBandes - 1, dernier); ++j) {
        const double f = frequenceBande(j);
        const float v = valeurs[static_cast<size_t>(j)];
        if (absent(v) || f > r.frequenceMax) {
            suite = false;
            continue;
        }
        const juce::Point<float> point{r.x(f), r.y(v)};
        if (suite)
            chemin.lineTo(point);
        else
            chemin.startNewSubPath(point);
        suite = true;
    }
    return chemin;
}

bool courbeVisible(const juce::Path& courbe, juce::Rectangle<int> coupe)
{
    const auto zone = coupe.toFloat();
    juce::Path::Iterator it(courbe);
    juce::Point<float> precedent;
    while (it.next()) {
        const juce::Point<float> point{it.x1, it.y1};
        // A move only updates the previous point, so the jump between two sub-paths is not tested.
        // A point alone between two gaps has no segment and does not count as visible.
        if (it.elementType == juce::Path::Iterator::lineTo && zone.intersects(juce::Line<float>(precedent, point)))
            return true;
        precedent = point;
    }
    return false;
}

} // namespace talve
