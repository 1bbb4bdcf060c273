// Viser une référence rapproche vraiment : sur des paires piste / référence qui diffèrent par de larges bosses
// et des pentes, signaux d'essai et enregistrements fabriqués depuis des paquets Debian, la distance de forme
// dans le cœur de la zone tombe au plus au quart à 100 %, à sonie égale. Mesurée deux fois : par l'outil
// (le banc appliqué au spectre appris, comme l'éditeur l'affiche) et sur le son rendu, réécouté.
#include <algorithm>
#include <cmath>
#include <iostream>

#include "coeur/ecoute_reference.h"
#include "dessin/lissage.h"
#include "dessin/zone.h"
#include "essai/frequence.h"
#include "outil.h"

namespace talve::cli {
namespace {

constexpr double frequence = essai::frequenceEssai;
constexpr double toleranceSonie = 0.3; // LU
// Ce qui reste au plus de la distance de forme à 100 %, quand les plafonds laissent tout corriger.
constexpr double partRestanteMax = 0.25;

// Le fichier écouté comme le plug-in écoute une référence : mêmes bandes, même porte, même budget.
Bandes ecouter(const juce::File& f)
{
    auto lu = std::make_shared<WavLu>(lireWav(f));
    SourceReference source;
    source.frequence = lu->frequence;
    source.longueur = lu->echantillons.getNumSamples();
    const int droite = std::min(1, lu->echantillons.getNumChannels() - 1);
    source.lire = [lu, droite](std::int64_t debut, int n, float* g, float* d) {
        std::copy_n(lu->echantillons.getReadPointer(0, static_cast<int>(debut)), n, g);
        std::copy_n(lu->echantillons.getReadPointer(droite, static_cast<int>(debut)), n, d);
    };
    const auto r = ecouterReference(std::move(source));
    EXPECT_TRUE(r.has_value()) << f.getFullPathName();
    return r ? r->spectre : bandesUniformes(niveauAbsent);
}

// dB efficaces de l'écart de forme (moyenne ôtée) entre deux spectres lissés, sur les bandes bas..haut de pas en pas.
double distanceForme(const Bandes& a, const Bandes& b, int bas, int haut, int pas)
{
    const Bandes la = lisser3(a), lb = lisser3(b);
    double somme = 0.0, carres = 0.0;
    int n = 0;
    for (int j = bas; j <= haut; j += pas) {
        const double e = la[static_cast<size_t>(j)] - lb[static_cast<size_t>(j)];
        somme += e;
        carres += e * e;
        ++n;
    }
    return n > 0 ? std::sqrt(std::max(0.0, carres / n - (somme / n) * (somme / n))) : 0.0;
}

// Tiers d'octave de 160 Hz à 8 kHz : une bande d'analyse sur deux, la bande lissée couvrant le tiers d'octave.
constexpr int tiers160Hz = 18, tiers8kHz = 52;

struct Mesure {
    double avant, apres;         // cœur de la zone, par l'outil
    double sonAvant, sonApres;   // cœur de la zone, sur le son rendu
    double tiersAvant, tiersApres; // tiers d'octave de 160 Hz à 8 kHz, sur le son rendu
    double sonie;                // LU, sortie − entrée
};

// La piste rendue à 100 % vers la référence par le vrai paquet ; les chiffres vont dans le XML de GoogleTest.
Mesure mesurer(const char* nom, const juce::File& piste, const juce::File& reference, const juce::File& sortie)
{
    const auto l = lancer({"rendu", piste.getFullPathName().toStdString(), sortie.getFullPathName().toStdString(),
                           "--piste", nom, "--reference", reference.getFullPathName().toStdString(), "--amount",
                           "100", "--json"});
    EXPECT_EQ(l.code, 0) << l.erreurs;
    const auto rapport = json(l.sortie);
    Mesure m{};
    m.avant = rapport["ecart"]["avant"];
    m.apres = rapport["ecart"]["apres"];
    m.sonie = static_cast<double>(rapport["sonieLufs"]["sortie"]) - static_cast<double>(rapport["sonieLufs"]["entree"]);

    // Le son rendu, réécouté, face à la référence, dans le cœur que le dessin trouve dans la piste.
    const Bandes spectrePiste = ecouter(piste), spectreRef = ecouter(reference), spectreSortie = ecouter(sortie);
    const ZoneSpectre zone =
        trouverZone(lisser3(spectrePiste), zoneFamille(rapport["familleUtilisee"]), frequence);
    EXPECT_TRUE(zone.trouvee);
    m.sonAvant = distanceForme(spectrePiste, spectreRef, zone.coeurBas, zone.coeurHaut, 1);
    m.sonApres = distanceForme(spectreSortie, spectreRef, zone.coeurBas, zone.coeurHaut, 1);
    m.tiersAvant = distanceForme(spectrePiste, spectreRef, tiers160Hz, tiers8kHz, 2);
    m.tiersApres = distanceForme(spectreSortie, spectreRef, tiers160Hz, tiers8kHz, 2);

    const auto fleche = [](double a, double b) { return std::to_string(a) + " -> " + std::to_string(b); };
    const std::string n = nom;
    testing::Test::RecordProperty(n + " coeur outil", fleche(m.avant, m.apres));
    testing::Test::RecordProperty(n + " coeur son", fleche(m.sonAvant, m.sonApres));
    testing::Test::RecordProperty(n + " tiers 160-8k son", fleche(m.tiersAvant, m.tiersApres));
    testing::Test::RecordProperty(n + " sonie LU", std::to_string(m.sonie));
    std::cout << n << " : cœur " << fleche(m.avant, m.apres) << " dB (outil), " << fleche(m.sonAvant, m.sonApres)
              << " dB (son rendu) ; tiers d'octave 160 Hz–8 kHz " << fleche(m.tiersAvant, m.tiersApres) << " dB ; sonie "
              << m.sonie << " LU\n";
    return m;
}

// L'écart que l'outil (et l'éditeur) annonce est celui du son rendu, à l'écoute près.
constexpr double accordMesures = 0.2; // dB

void attendreLeQuart(const Mesure& m)
{
    EXPECT_LE(m.apres, partRestanteMax * m.avant) << "cœur, par l'outil : " << m.avant << " → " << m.apres;
    EXPECT_NEAR(m.sonAvant, m.avant, accordMesures);
    EXPECT_NEAR(m.sonApres, m.apres, accordMesures);
    EXPECT_NEAR(m.sonie, 0.0, toleranceSonie);
}

// Signaux d'essai : un bruit rose façonné (tests/hote/piste.h). Une pente se fait de deux plateaux d'aigus larges.
// Des bosses alternées dans la zone de la voix : tests/talve/test_reference.cpp.
TEST(FormeDeLaReference, SignauxDEssai)
{
    struct Paire {
        const char* nom; // de la piste : il dit la famille
        std::vector<hote::Bosse> formePiste, formeReference;
    };
    const Paire paires[] = {
        // Des bosses d'un octave de ±5 à 6 dB et une pente de près de 2 dB par octave entre les deux.
        {"Mix",
         {{250.0, 1.4, 6.0f}, {1000.0, 1.4, -5.0f}, {4000.0, 1.4, 5.0f}, {400.0, 0.5, -3.0f, true},
          {3000.0, 0.5, -3.0f, true}},
         {{400.0, 0.5, 3.0f, true}, {3000.0, 0.5, 3.0f, true}}},
        // Une guitare sombre face à une référence claire : presque toute la différence est une pente.
        {"Guitare", {{300.0, 1.0, 4.0f}, {1500.0, 0.5, -4.0f, true}}, {{2500.0, 1.0, 3.0f}, {800.0, 0.5, 4.0f, true}}},
    };
    Dossier dossier;
    for (const auto& p : paires) {
        SCOPED_TRACE(p.nom);
        ecrireWav(dossier / "piste.wav", pisteInegale(2, frequence, 30.0, 41, p.formePiste), frequence, false);
        ecrireWav(dossier / "ref.wav", pisteInegale(2, frequence, 25.0, 42, p.formeReference), frequence, false);
        const auto m = mesurer(p.nom, dossier / "piste.wav", dossier / "ref.wav", dossier / "sortie.wav");
        attendreLeQuart(m);
        // Ces pistes de bruit rose ont toutes un cœur qui couvre 160 Hz à 8 kHz.
        EXPECT_LE(m.tiersApres, partRestanteMax * m.tiersAvant);
    }
}

// Des enregistrements fabriqués depuis des paquets Debian (tools/corpus), chacun face à lui-même refaçonné par
// sox : de larges bosses d'un octave et une pente, sur un vrai son (ses notes, ses silences, son bruit).
TEST(FormeDeLaReference, EnregistrementsRefaconnes)
{
    const std::vector<std::string> medium = {"equalizer", "300", "1o", "5", "equalizer", "1200", "1o", "-6",
                                             "equalizer", "4800", "1o", "5", "bass", "-3", "400", "0.5s",
                                             "treble", "3", "2500", "0.5s"};
    const std::vector<std::string> grave = {"equalizer", "60", "1o", "5", "equalizer", "250", "1o", "-6",
                                            "equalizer", "1000", "1o", "5", "treble", "-4", "300", "0.5s"};
    struct Paire {
        const char* nom;
        const char* fichier;
        const std::vector<std::string>& effets;
    };
    const Paire paires[] = {
        {"Mix", "mix-timgm6mb", medium},
        {"Nappe", "nappe-timgm6mb", medium},
        {"Lead Vox", "voix-espeak-en", medium},
        {"Basse", "basse-timgm6mb-doigts", grave},
    };
    const juce::File corpus(dossierSousEnsemble());
    ASSERT_TRUE(corpus.isDirectory());
    Dossier dossier;
    for (const auto& p : paires) {
        SCOPED_TRACE(p.nom);
        const auto piste = corpus.getChildFile(p.fichier).withFileExtension("wav");
        std::vector<std::string> commande = {"-G", piste.getFullPathName().toStdString(), dossier.chemin("ref.wav")};
        commande.insert(commande.end(), p.effets.begin(), p.effets.end());
        const auto sox = lancerProgramme("sox", commande);
        ASSERT_EQ(sox.code, 0) << sox.erreurs;
        attendreLeQuart(mesurer(p.nom, piste, dossier / "ref.wav", dossier / "sortie.wav"));
    }
}

// Deux enregistrements différents de la même famille (deux banques de sons, deux synthèses de voix) : d'autres
// notes, d'autres timbres, des écarts qui dépassent souvent les plafonds. La piste s'en rapproche, à sonie égale ;
// ce qui reste est dans docs/utilisation.md.
TEST(FormeDeLaReference, EnregistrementsDifferents)
{
    struct Paire {
        const char* nom;
        const char* piste;
        const char* reference;
    };
    const Paire paires[] = {
        {"Mix", "mix-timgm6mb", "mix-fluidr3"},
        {"Nappe", "nappe-timgm6mb", "nappe-fluidr3-chaude"},
        {"Basse", "basse-timgm6mb-doigts", "basse-fluidr3"},
        {"Lead Vox", "voix-espeak-en", "voix-flite-slt"},
    };
    const juce::File corpus(dossierSousEnsemble());
    ASSERT_TRUE(corpus.isDirectory());
    Dossier dossier;
    for (const auto& p : paires) {
        SCOPED_TRACE(p.nom);
        const auto m = mesurer(p.nom, corpus.getChildFile(p.piste).withFileExtension("wav"),
                               corpus.getChildFile(p.reference).withFileExtension("wav"), dossier / "sortie.wav");
        EXPECT_LT(m.apres, m.avant);
        EXPECT_LT(m.sonApres, m.sonAvant);
        EXPECT_NEAR(m.sonie, 0.0, toleranceSonie);
    }
}

} // namespace
} // namespace talve::cli
