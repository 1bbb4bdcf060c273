// La saisie des valeurs relit ce que la fenêtre écrit : virgule ou point, moins en trait d'union, en vrai
// moins (U+2212) ou en tiret demi-cadratin (U+2013), unité ou pas ; hors de la plage, la valeur est bornée.
#include <gtest/gtest.h>

#include "processeur/match_processor.h"
#include "processeur/parametres.h"

namespace talve {
namespace {

juce::String u(const char* texte) { return juce::String::fromUTF8(texte); }

class TextesParametres : public testing::Test {
protected:
    // Ce que l'hôte obtient en passant par le paramètre, comme une saisie dans sa vue générique.
    float parLeParametre(const char* id, const juce::String& texte)
    {
        auto& p = *processeur.parametres.getParameter(id);
        return p.convertFrom0to1(p.getValueForText(texte));
    }

    juce::ScopedJuceInitialiser_GUI juce;
    MatchProcessor processeur;
};

TEST_F(TextesParametres, LaSaisieLitCeQueLaFenetreEcrit)
{
    struct Cas { const char* id; const char* texte; float attendu; };
    const Cas cas[] = {
        {"pente", "-4,5 dB/oct", -4.5f},  {"pente", "-4,5", -4.5f},        {"pente", "−4,5 dB/oct", -4.5f},
        {"pente", "−4,5", -4.5f},         {"pente", "−6", -6.0f},          {"pente", "-6 dB/oct", -6.0f},
        {"pente", "–4,5", -4.5f},         {"pente", "–4,5 dB/oct", -4.5f}, {"pente", "–12", -9.0f},
        {"pente", "-4.5", -4.5f},         {"pente", "−4.5dB/oct", -4.5f},  {"pente", "- 2,5", -2.5f},
        {"pente", "1,5 dB/oct", 1.5f},    {"pente", "2", 2.0f},            {"pente", "0,0 dB/oct", 0.0f},
        {"pente", "−12 dB/oct", -9.0f},   {"pente", "-9,5", -9.0f},        {"pente", "7,5 dB/oct", 3.0f},
        {"amount", "50 %", 50.0f},        {"amount", "75,5", 75.5f},       {"amount", "75.5 %", 75.5f},
        {"amount", "12,5%", 12.5f},       {"amount", "200 %", 200.0f},     {"amount", "300", 200.0f},
        {"amount", "-20", 0.0f},          {"amount", "−20 %", 0.0f},       {"amount", "−0,5", 0.0f},
    };
    for (const auto& c : cas) {
        const auto texte = u(c.texte);
        const float direct = juce::String(c.id) == "pente" ? penteDepuisTexte(texte) : amountDepuisTexte(texte);
        EXPECT_FLOAT_EQ(direct, c.attendu) << c.id << " « " << c.texte << " »";
        EXPECT_NEAR(parLeParametre(c.id, texte), c.attendu, 1e-4f) << c.id << " « " << c.texte << " », par l'hôte";
    }
}

TEST_F(TextesParametres, LInterrupteurReferenceSeLitEnFrancaisCommeEnAnglais)
{
    struct Cas { const char* texte; bool attendu; };
    const Cas cas[] = {{"oui", true}, {"Oui", true}, {"on", true}, {"ON", true}, {"true", true}, {"yes", true},
                       {" vrai ", true}, {"1", true}, {"non", false}, {"off", false}, {"false", false},
                       {"no", false}, {"0", false}, {"", false}};
    for (const auto& c : cas) {
        EXPECT_EQ(interrupteurDepuisTexte(u(c.texte)), c.attendu) << "« " << c.texte << " »";
        EXPECT_EQ(parLeParametre("reference", u(c.texte)) > 0.5f, c.attendu) << "« " << c.texte << " », par l'hôte";
    }
}

TEST_F(TextesParametres, ChaqueValeurAfficheeSeRelitALIdentique)
{
    for (float v = -9.0f; v <= 3.0f; v += 0.5f) {
        const auto texte = textePente(v);
        EXPECT_FLOAT_EQ(penteDepuisTexte(texte), v) << texte;
        EXPECT_FLOAT_EQ(penteDepuisTexte(texte.replace("-", u("−"))), v) << texte << " avec le vrai moins";
        EXPECT_FLOAT_EQ(penteDepuisTexte(texte.upToFirstOccurrenceOf(" ", false, false)), v) << texte << " sans unité";
    }
    for (int v = 0; v <= 200; ++v)
        EXPECT_FLOAT_EQ(amountDepuisTexte(texteAmount(static_cast<float>(v))), static_cast<float>(v)) << v;
}

} // namespace
} // namespace talve
