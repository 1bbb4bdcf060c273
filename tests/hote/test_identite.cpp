// Ce que l'hôte voit du paquet : identité, bus, paramètres et leurs textes.
#include "fixture_hote.h"
#include "infos_vst3.h"

namespace talve::hote {
namespace {

// The expected texts hold accents and the U+2212 minus as UTF-8 bytes. A juce::String built
// straight from a const char* expects plain ASCII, so a literal with such characters has to come
// through here before it is compared.
juce::String utf8(const char* texte) { return juce::String::fromUTF8(texte); }

using Identite = FixtureHote;

TEST_F(Identite, CommeLHoteLeVoit)
{
    const auto& d = hote->description();
    EXPECT_EQ(d.name, "Talve");
    EXPECT_EQ(d.manufacturerName, "Belvane");
    EXPECT_EQ(d.category, "Fx|EQ");
    EXPECT_EQ(d.version, "1.0.1");
    EXPECT_FALSE(d.isInstrument);
    auto& p = hote->instance();
    EXPECT_TRUE(p.hasEditor());
    // Zero latency is what lets the sound tests compare output and input at the same sample index,
    // with no delay to line up.
    EXPECT_EQ(p.getLatencySamples(), 0);
    EXPECT_DOUBLE_EQ(p.getTailLengthSeconds(), 0.3);
    EXPECT_FALSE(p.acceptsMidi());
    EXPECT_FALSE(p.producesMidi());
}

// Les dispositions d'avant le side-chain, et lui coupé, mono ou stéréo : une entrée de plus que l'hôte n'est
// pas tenu de brancher.
TEST_F(Identite, DispositionsDesBus)
{
    struct Cas { int entree, sortie, sideChain; bool accepte; const char* nom; };
    const Cas cas[] = {
        {1, 1, 0, true, "mono vers mono"},     {2, 2, 0, true, "stéréo vers stéréo"},
        {2, 1, 0, false, "stéréo vers mono"},  {1, 2, 0, false, "mono vers stéréo"},
        {2, 2, 2, true, "side-chain stéréo"},  {1, 1, 1, true, "side-chain mono"},
        {1, 1, 2, true, "piste mono, side-chain stéréo"}, {2, 2, 6, false, "side-chain 5.1"},
        {2, 1, 2, false, "side-chain sur une disposition refusée"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(hote->disposer(c.entree, c.sortie, c.sideChain), c.accepte) << c.nom;
    ASSERT_EQ(hote->instance().getBusCount(true), 2);
    EXPECT_EQ(hote->instance().getBus(true, 1)->getName(), "Side-chain");
    EXPECT_FALSE(hote->instance().getBus(true, 1)->isEnabledByDefault()) << "coupé tant que l'hôte ne le branche pas";
}

// Les cinq premiers à leur place d'origine (les hôtes gardent l'automatisation par paramètre), puis
// l'interrupteur de la référence, ajouté après eux.
TEST_F(Identite, SixParametresAvecLeursTextesParDefaut)
{
    struct Cas { const char* id; const char* nom; const char* texte; };
    // Row order is part of the test: row i describes the parameter the host sees at index i.
    // Inserting a parameter in the middle would shift the ones after it, so a new one goes at the
    // end, both here and in the plug-in.
    const Cas cas[] = {
        {"amount", "Amount", "50 %"},
        {"bypass", "Bypass", "Off"},
        {"famille", "Famille", "Auto"},
        {"cible", "Cible", "Bruit rose"},
        {"pente", "Pente", "-3,0 dB/oct"},
        {"reference", "Référence", "non"},
    };
    auto& parametres = hote->instance().getParameters();
    // Stops the test on a mismatch, because the loop below runs over the plug-in's parameters and
    // uses the same index in the table; one parameter too many would read past its end.
    ASSERT_EQ(parametres.size(), static_cast<int>(std::size(cas)));
    for (int i = 0; i < parametres.size(); ++i) {
        const auto& c = cas[i];
        auto* p = hote->parametre(c.id);
        ASSERT_NE(p, nullptr) << c.id;
        // Compares pointers: looking up by id and looking up by position must lead to the very
        // same object, which ties the name and text checks below to that position.
        EXPECT_EQ(p, parametres[i]) << c.id << " n'est pas à sa place";
        EXPECT_EQ(p->getName(64), utf8(c.nom));
        // No value has been set in this test, so the text read here is that of the default value.
        EXPECT_EQ(hote->texte(c.id), utf8(c.texte)) << c.id;
    }
    // The host's own bypass control must act on the parameter found under the id bypass, not on a
    // separate one.
    EXPECT_EQ(hote->instance().getBypassParameter(), hote->parametre("bypass"));
}

TEST_F(Identite, ChoixDesListes)
{
    // The index in this list is the parameter's plain value: 6 must read "Voix". Saved values
    // depend on that order, so a reordering changes what they mean.
    const char* familles[] = {"Auto", "Kick", "Caisse claire / clap", "Charley / cymbales", "Percussions / kit",
                              "Basse / 808", "Voix", "Guitare / cordes pincées", "Piano / clavier / synthé",
                              "Nappe / pad", "Cuivres", "Cordes", "Bois / flûte", "Mix / bus complet"};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(hote->texte("famille", static_cast<float>(i)), utf8(familles[i])) << i;
    const char* cibles[] = {"Bruit rose", "Bruit blanc", "Bruit brun", "Pente libre"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(hote->texte("cible", static_cast<float>(i)), utf8(cibles[i])) << i;
}

// Une station ne propose les noms d'un paramètre que s'il est marqué liste, avec ses pas.
TEST_F(Identite, LesDeuxChoixSontDesListesPourLHote)
{
    const auto infos = infosVst3(*hote);
    // With no information at all the look-ups below would fail one by one; stopping here gives a
    // single clear message.
    ASSERT_FALSE(infos.empty()) << "ParameterInfo illisibles par l'hôte";
    struct Cas { const char* titre; bool liste; int pas; std::vector<const char*> noms; };
    // The step count is the number of choices minus one: 14 families give 13, 4 targets give 3,
    // Off and On give 1. A continuous parameter has 0 steps and no names. Bypass shows that steps
    // and names alone don't make a list, since its flag stays false.
    const Cas cas[] = {
        {"Famille", true, 13, {"Auto", "Kick", "Caisse claire / clap", "Charley / cymbales", "Percussions / kit",
                               "Basse / 808", "Voix", "Guitare / cordes pincées", "Piano / clavier / synthé",
                               "Nappe / pad", "Cuivres", "Cordes", "Bois / flûte", "Mix / bus complet"}},
        {"Cible", true, 3, {"Bruit rose", "Bruit blanc", "Bruit brun", "Pente libre"}},
        {"Amount", false, 0, {}},
        {"Pente", false, 0, {}},
        {"Bypass", false, 1, {"Off", "On"}},
    };
    for (const auto& c : cas) {
        // Must hold before at() below, which needs the title to be present.
        ASSERT_EQ(infos.count(c.titre), 1u) << c.titre;
        const auto& info = infos.at(c.titre);
        EXPECT_EQ(info.liste, c.liste) << c.titre;
        EXPECT_EQ(info.pas, c.pas) << c.titre;
        EXPECT_TRUE(info.automatisable) << c.titre;
        // The sizes must match before the names are compared index by index.
        ASSERT_EQ(info.noms.size(), c.noms.size()) << c.titre;
        for (size_t k = 0; k < c.noms.size(); ++k)
            EXPECT_EQ(info.noms[k], utf8(c.noms[k])) << c.titre << " " << k;
    }
}

TEST_F(Identite, TextesSaisisEtAffiches)
{
    // Ce que la fenêtre écrit se relit, par le texte UTF-16 de VST3 : virgule, vrai moins (U+2212), unité.
    struct Saisie { const char* id; const char* texte; float attendu; };
    // Comma and point both serve as decimal separator, and a second one ends the number: "1,5,7"
    // gives 1.5. Other characters are dropped, so "1e3" keeps the digits 1 and 3 and gives 13, not
    // 1000. Text without digits gives 0. Results are held to the range: 300 becomes 200 for
    // amount, −12 becomes -9 for pente.
    const Saisie saisies[] = {
        {"amount", "75,5", 75.5f},          {"amount", "-20", 0.0f},          {"amount", "300", 200.0f},
        {"amount", "12.5 %", 12.5f},        {"amount", "abc", 0.0f},          {"amount", "", 0.0f},
        {"amount", "1,5,7", 1.5f},          {"amount", "1e3", 13.0f},         {"amount", "−20 %", 0.0f},
        {"pente", "-4,5 dB/oct", -4.5f},    {"pente", "−6", -6.0f},           {"pente", "−4,5", -4.5f},
        {"pente", "1.5", 1.5f},             {"pente", "−12 dB/oct", -9.0f},   {"pente", "9", 3.0f},
    };
    for (const auto& s : saisies)
        EXPECT_NEAR(hote->depuisTexte(s.id, utf8(s.texte)), s.attendu, 1e-3) << s.id << " « " << s.texte << " »";

    struct Affichage { const char* id; float valeur; const char* texte; };
    // Amount is rounded to a whole number, so 49.6 shows as 50, while pente keeps one decimal
    // after a comma. The displayed minus is the plain hyphen, though typed text may use either
    // sign.
    const Affichage affichages[] = {
        {"amount", 49.6f, "50 %"},       {"amount", 200.0f, "200 %"},      {"amount", 0.0f, "0 %"},
        {"pente", 1.5f, "1,5 dB/oct"},   {"pente", -3.0f, "-3,0 dB/oct"},  {"pente", -9.0f, "-9,0 dB/oct"},
    };
    for (const auto& a : affichages)
        EXPECT_EQ(hote->texte(a.id, a.valeur), utf8(a.texte)) << a.id << " " << a.valeur;
}

} // namespace
} // namespace talve::hote
