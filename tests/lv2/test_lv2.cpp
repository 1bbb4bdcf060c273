// Le même plug-in en LV2, par l'hébergement LV2 de JUCE : ce qu'un hôte LV2 en voit, son état par
// l'interface d'état de LV2, et le même son au bit près que le VST3 sur la même entrée et le même état.
#include "dessin/cible.h"
#include "fixture_hote.h"
#include "hote/fenetre.h"
#include "jeu.h"
#include "processeur/parametres.h"

namespace talve::hote {
namespace {

std::unique_ptr<HoteSansTete> chargerLv2() { return chargerHorsLigne(jeu::bloc, cheminPaquetLv2ParDefaut()); }

// Une instance qui a écouté une piste nommée « Lead Vox » jusqu'au bout.
std::unique_ptr<HoteSansTete> apresEcoute(std::unique_ptr<HoteSansTete> h)
{
    if (h == nullptr)
        return nullptr;
    h->nommerPiste("Lead Vox");
    PisteInegale piste(jeu::frequence, 3);
    jeu::jouerJusquAApprendre(*h, piste);
    return h;
}

// Une seconde et demie de la piste de graine 7, les deux canaux bout à bout.
std::vector<float> rendre(HoteSansTete& h)
{
    constexpr juce::int64 graine = 7;
    constexpr double duree = 1.5;
    PisteInegale piste(jeu::frequence, graine);
    std::vector<float> sortie;
    juce::AudioBuffer<float> tampon(2, jeu::bloc);
    for (int b = 0; b < static_cast<int>(duree * jeu::frequence / jeu::bloc); ++b) {
        piste.remplir(tampon);
        h.traiter(tampon);
        for (int c = 0; c < tampon.getNumChannels(); ++c)
            sortie.insert(sortie.end(), tampon.getReadPointer(c), tampon.getReadPointer(c) + jeu::bloc);
    }
    return sortie;
}

bool memesBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

TEST(Lv2, LesMemesParametresQueLeVst3)
{
    auto vst3 = chargerHorsLigne();
    auto lv2 = chargerLv2();
    ASSERT_NE(vst3, nullptr);
    ASSERT_NE(lv2, nullptr);
    EXPECT_TRUE(lv2->enLv2());
    EXPECT_EQ(lv2->description().name, "Talve");
    EXPECT_EQ(lv2->description().manufacturerName, "Belvane");
    EXPECT_TRUE(lv2->instance().hasEditor());
    EXPECT_EQ(lv2->instance().getLatencySamples(), 0);
    // Deux entrées et deux sorties : un paquet LV2 déclare ses ports une fois pour toutes.
    EXPECT_TRUE(lv2->disposer(2, 2));
    EXPECT_FALSE(lv2->disposer(1, 1));
    lv2->disposer(2, 2);

    // Les propriétés du plug-in, plus le port « enabled » par lequel l'hôte LV2 tient le bypass.
    EXPECT_EQ(lv2->instance().getParameters().size(), vst3->instance().getParameters().size() + 1);
    EXPECT_EQ(lv2->parametre(idParametre::bypass), lv2->instance().getBypassParameter());
    // Les listes ont les mêmes noms, valeur par valeur ; les nombres, un hôte LV2 les écrit lui-même.
    struct Cas { const char* id; int choix; };
    const Cas cas[] = {
        {idParametre::amount, 0},  {idParametre::famille, nbFamillesParametre}, {idParametre::cible, nbCibles},
        {idParametre::pente, 0},   {idParametre::reference, 2},
    };
    for (const auto& c : cas) {
        auto* p2 = lv2->parametre(c.id);
        auto* p3 = vst3->parametre(c.id);
        ASSERT_NE(p2, nullptr) << c.id;
        EXPECT_EQ(p2->getName(64), p3->getName(64)) << c.id;
        EXPECT_FLOAT_EQ(p2->getDefaultValue(), p3->getDefaultValue()) << c.id;
        EXPECT_FLOAT_EQ(lv2->valeur(c.id), vst3->valeur(c.id)) << c.id;
        for (int i = 0; i < c.choix; ++i)
            EXPECT_EQ(lv2->texte(c.id, static_cast<float>(i)), vst3->texte(c.id, static_cast<float>(i))) << c.id << " " << i;
    }
    EXPECT_FLOAT_EQ(lv2->valeur(idParametre::bypass), 0.0f);
}

// Le même état (un appris d'essai, puis celui que le VST3 a écouté lui-même) et les mêmes réglages :
// le VST3 et le LV2 rendent les mêmes échantillons, bit pour bit.
TEST(Lv2, LeMemeSonQueLeVst3AuBitPres)
{
    const auto ecoute = apresEcoute(chargerHorsLigne());
    ASSERT_NE(ecoute, nullptr);
    ASSERT_TRUE(apprisDe(*ecoute).appris);
    const auto apprisParLeVst3 = ecoute->etat();

    struct Cas { const char* nom; juce::MemoryBlock etat; float amount; int cible; bool bypass; };
    const Cas cas[] = {
        {"appris d'essai, Amount 100 %", etatAppris(100.0f), 100.0f, cibleRose, false},
        {"appris d'essai, Amount 200 %, bruit brun", etatAppris(100.0f), 200.0f, cibleBrun, false},
        {"appris d'essai, bypass", etatAppris(100.0f), 100.0f, cibleRose, true},
        {"écouté par le VST3, Amount 50 %", apprisParLeVst3, 50.0f, cibleRose, false},
        {"écouté par le VST3, pente libre", apprisParLeVst3, 150.0f, ciblePenteLibre, false},
    };
    std::vector<std::vector<float>> rendus;
    for (const auto& c : cas) {
        std::vector<float> sorties[2];
        for (int format = 0; format < 2; ++format) {
            auto h = format == 0 ? chargerHorsLigne() : chargerLv2();
            ASSERT_NE(h, nullptr);
            h->restaurer(c.etat);
            h->definir(idParametre::amount, c.amount);
            h->definir(idParametre::cible, static_cast<float>(c.cible));
            h->definir(idParametre::bypass, c.bypass ? 1.0f : 0.0f);
            sorties[format] = rendre(*h);
        }
        EXPECT_TRUE(memesBits(sorties[0], sorties[1])) << c.nom;
        rendus.push_back(sorties[1]);
    }
    // Les réglages changent bien le son : chaque cas rend le sien.
    for (size_t i = 0; i < rendus.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(memesBits(rendus[i], rendus[j])) << cas[i].nom << " / " << cas[j].nom;
}

// L'hôte LV2 enregistre le projet par l'interface d'état de LV2 (lilv) et le rouvre dans une instance
// neuve : le même état, octet pour octet, et le même son. Le nom de la piste n'arrive pas en LV2 : la
// reconnaissance s'y fie au son.
TEST(Lv2, LeProjetSeRouvreALIdentique)
{
    const auto h = apresEcoute(chargerLv2());
    ASSERT_NE(h, nullptr);
    const auto appris = apprisDe(*h);
    ASSERT_TRUE(appris.appris);
    EXPECT_EQ(appris.source, sourceSon);
    EXPECT_TRUE(appris.nom.empty());
    h->definir(idParametre::amount, 120.0f);
    const auto projet = h->etatHote();

    std::vector<float> sons[2];
    for (auto& son : sons) {
        auto rouvert = chargerLv2();
        ASSERT_NE(rouvert, nullptr);
        rouvert->restaurerHote(projet);
        EXPECT_EQ(rouvert->etatHote(), projet);
        EXPECT_EQ(rouvert->etat(), h->etat());
        // L'Amount enregistré est revenu dans le plug-in (l'hébergement de JUCE, lui, garde le sien : il
        // ne lit pas les valeurs que le plug-in lui renvoie).
        son = rendre(*rouvert);
    }
    EXPECT_TRUE(memesBits(sons[0], sons[1]));
}

// L'hôte LV2 ouvre l'éditeur du plug-in (l'interface X11 que l'enveloppe de JUCE déclare), à la taille
// du dessin, et le referme sans laisser de fenêtre.
TEST(Lv2, LaFenetreSOuvreEtSeFerme)
{
    const auto h = apresEcoute(chargerLv2());
    ASSERT_NE(h, nullptr);
    // Un premier tour crée les fenêtres cachées de JUCE, une fois pour toutes.
    Fenetre::ouvrir(*h).reset();
    HoteSansTete::pomper(100);
    const int fenetresAvant = nombreFenetres();
    for (int tour = 0; tour < 3; ++tour) {
        auto fenetre = Fenetre::ouvrir(*h);
        ASSERT_NE(fenetre, nullptr);
        fenetre->redimensionner(920, 668);
        HoteSansTete::pomper(tour == 0 ? 1000 : 50);
        EXPECT_EQ(fenetre->taille(), juce::Rectangle<int>(0, 0, 920, 668));
        if (tour == 0) {
            const auto image = fenetre->capturer();
            ASSERT_TRUE(image.isValid());
            EXPECT_TRUE(enregistrerPng(image, juce::File(TALVE_CAPTURES).getChildFile("lv2_920.png")));
        }
        fenetre.reset();
        HoteSansTete::pomper(100);
        EXPECT_EQ(nombreFenetres(), fenetresAvant) << "tour " << tour;
    }
}

// lilv garde le premier paquet d'un URI qu'il trouve, et JUCE lit d'abord ~/.lv2 : un autre Talve.lv2
// là serait chargé à la place de celui qu'on demande. L'hôte le refuse et dit lequel.
TEST(Lv2, UnAutrePaquetDuMemeUriPasseraitAvant)
{
    const auto maison = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("maison", "");
    const auto autre = maison.getChildFile(".lv2").getChildFile("Ancien Talve.lv2");
    ASSERT_TRUE(autre.createDirectory());
    ASSERT_TRUE(juce::File(cheminPaquetLv2ParDefaut()).getChildFile("manifest.ttl").copyFileTo(autre.getChildFile("manifest.ttl")));
    const juce::String ancienne = juce::SystemStats::getEnvironmentVariable("HOME", {});
    setenv("HOME", maison.getFullPathName().toRawUTF8(), 1);
    juce::String erreur;
    const auto h = HoteSansTete::charger(cheminPaquetLv2ParDefaut(), erreur);
    setenv("HOME", ancienne.toRawUTF8(), 1);
    maison.deleteRecursively();
    EXPECT_EQ(h, nullptr);
    EXPECT_TRUE(erreur.contains(autre.getFullPathName())) << erreur;
}

} // namespace
} // namespace talve::hote
