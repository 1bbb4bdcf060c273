// Le rendu hors ligne du vrai paquet ne dépend que du son et de ce que l'hôte fait entre deux blocs : pas de la
// charge de la machine, ni du moment où le travailleur prend un réglage ou un projet ; un bloc revient en un
// temps borné même si l'hôte n'a jamais appelé prepareToPlay ; en temps réel, sans rien perdre, l'écoute
// apprend ce qu'elle apprend hors ligne.
#include <atomic>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

#include "appris_essai.h"
#include "essai/frequence.h"
#include "fixture_hote.h"
#include "interfaces_vst3.h"
#include "jeu.h"
#include "piste.h"

namespace talve::hote {
namespace {

using namespace std::chrono_literals;
using Horloge = std::chrono::steady_clock;

constexpr double frequence = essai::frequenceEssai;
constexpr int blocGrand = 2048;

// Des blocs envoyés au processeur VST3 du paquet sans l'hébergement de JUCE, qui ne traite pas un composant
// inactif : comme un hôte qui règle le traitement hors ligne puis envoie des blocs sans jamais activer le
// composant, donc sans que le plug-in voie prepareToPlay.
class SansActiver {
public:
    explicit SansActiver(HoteSansTete& h) : processeur(interfaceDe<Steinberg::Vst::IAudioProcessor>(composantDe(h.instance())))
    {
        if (processeur == nullptr)
            return;
        Steinberg::Vst::ProcessSetup reglage{Steinberg::Vst::kOffline, Steinberg::Vst::kSample32, blocGrand, frequence};
        pret = processeur->setupProcessing(reglage) == Steinberg::kResultOk;
        processeur->setProcessing(true);
    }
    ~SansActiver()
    {
        if (processeur != nullptr)
            processeur->setProcessing(false);
        relacher(processeur);
    }

    void traiter(juce::AudioBuffer<float>& entree, juce::AudioBuffer<float>& sortie)
    {
        float* canauxEntree[] = {entree.getWritePointer(0), entree.getWritePointer(1)};
        float* canauxSortie[] = {sortie.getWritePointer(0), sortie.getWritePointer(1)};
        Steinberg::Vst::AudioBusBuffers bus[2];
        bus[0].numChannels = 2;
        bus[0].channelBuffers32 = canauxEntree;
        bus[1].numChannels = 2;
        bus[1].channelBuffers32 = canauxSortie;
        Steinberg::Vst::ProcessData donnees;
        donnees.processMode = Steinberg::Vst::kOffline;
        donnees.numSamples = entree.getNumSamples();
        donnees.numInputs = 1;
        donnees.numOutputs = 1;
        donnees.inputs = &bus[0];
        donnees.outputs = &bus[1];
        processeur->process(donnees);
    }

    bool pret = false;

private:
    Steinberg::Vst::IAudioProcessor* processeur;
};

TEST(RenduDeterministe, SansPrepareToPlayChaqueBlocRendLaMain)
{
    juce::String erreur;
    auto h = HoteSansTete::charger(cheminPaquetParDefaut(), erreur);
    ASSERT_NE(h, nullptr) << erreur;
    SansActiver brut(*h);
    ASSERT_TRUE(brut.pret);
    PisteInegale piste(frequence, 3);
    juce::AudioBuffer<float> entree(2, blocGrand), sortie(2, blocGrand);
    // Trois anneaux de capture : sans fréquence, le travailleur ne vide rien.
    constexpr int blocs = 3 * 131072 / blocGrand;
    const auto debut = Horloge::now();
    for (int b = 0; b < blocs; ++b) {
        piste.remplir(entree);
        brut.traiter(entree, sortie);
    }
    const auto duree = Horloge::now() - debut;
    EXPECT_LT(duree, 2s) << "tous les blocs ensemble, en moins d'une attente bornée";
    RecordProperty("millisecondes", std::to_string(std::chrono::duration<double, std::milli>(duree).count()));
}

// L'exécution d'un export : la sortie (canal 0) et l'état enregistré à la fin.
struct Export {
    std::vector<float> sortie;
    juce::MemoryBlock etat;
    bool operator==(const Export& autre) const { return sortie == autre.sortie && etat == autre.etat; }
};

// Un projet qui tient une écoute finie et une référence qu'elle vise ; bosse : le relief de la référence.
juce::MemoryBlock projetAvecReference(float bosse = 2.0f)
{
    juce::ValueTree parametres(typeEtatTalve());
    for (const auto& [id, valeur] : {std::pair{"amount", 120.0}, std::pair{"reference", 1.0}}) {
        juce::ValueTree p("PARAM");
        p.setProperty("id", id, nullptr).setProperty("value", valeur, nullptr);
        parametres.appendChild(p, nullptr);
    }
    auto appris = essai::apprisVoix();
    appris.surReference = true;
    Reference r;
    r.presente = true;
    r.nom = "mix";
    for (int j = 0; j < nbBandes; ++j)
        r.spectre[static_cast<size_t>(j)] = -24.0f - 0.3f * static_cast<float>(j) + (j % 12 < 6 ? bosse : -bosse);
    r.secondes = 20.0;
    return etat::ecrireEtat(parametres, appris, r);
}

// Une instance neuve rouvre un projet enregistré pendant son écoute, puis écoute une piste « Lead Vox » hors
// ligne. Pendant l'écoute l'Amount change ; après elle, la famille change, puis un autre projet est restauré :
// chacun entre deux blocs, suivi d'une pause au hasard pendant laquelle le travailleur peut s'en saisir de
// lui-même.
Export exporter(std::uint32_t graine)
{
    std::mt19937 hasard(graine);
    std::uniform_int_distribution<int> pause(0, 60); // le travailleur dort 50 ms au repos
    auto h = chargerHorsLigne(blocGrand);
    EXPECT_NE(h, nullptr);
    if (h == nullptr)
        return {};
    h->nommerPiste("Lead Vox");
    h->restaurer(etat::ecrireEtat(juce::ValueTree(typeEtatTalve()), Appris{}));
    std::this_thread::sleep_for(std::chrono::milliseconds(pause(hasard)));
    PisteInegale piste(frequence, 42);
    juce::AudioBuffer<float> tampon(2, blocGrand);
    Export e;
    const auto projet = projetAvecReference();
    const auto seconde = [](double s) { return static_cast<int>(s * frequence / blocGrand); };
    for (int b = 0; b < seconde(30.0); ++b) {
        if (b == seconde(8.0))
            h->definir("amount", 100.0f);
        if (b == seconde(24.0) || b == seconde(27.0)) {
            if (b == seconde(24.0))
                h->definir("famille", static_cast<float>(cordes));
            else
                h->restaurer(projet);
            std::this_thread::sleep_for(std::chrono::milliseconds(pause(hasard)));
        }
        piste.remplir(tampon);
        h->traiter(tampon);
        e.sortie.insert(e.sortie.end(), tampon.getReadPointer(0), tampon.getReadPointer(0) + blocGrand);
    }
    e.etat = h->etat();
    return e;
}

// Deux fils qui tournent à vide, sur les deux mêmes cœurs que le test et le travailleur du plug-in (sous
// Linux) : tous se disputent la machine.
class BouclesOccupees {
public:
    BouclesOccupees()
    {
#if defined(__linux__)
        sched_getaffinity(0, sizeof avant, &avant);
        cpu_set_t deux;
        CPU_ZERO(&deux);
        for (int cpu = 0, pris = 0; cpu < CPU_SETSIZE && pris < 2; ++cpu)
            if (CPU_ISSET(cpu, &avant)) {
                CPU_SET(cpu, &deux);
                ++pris;
            }
        sched_setaffinity(0, sizeof deux, &deux);
#endif
        for (auto& f : fils)
            f = std::thread([this] {
                double x = 1.0;
                while (!fini.load(std::memory_order_relaxed))
                    x = x * 1.0000001 + 1e-9;
                resultat.store(x);
            });
    }
    ~BouclesOccupees()
    {
        fini = true;
        for (auto& f : fils)
            f.join();
#if defined(__linux__)
        sched_setaffinity(0, sizeof avant, &avant);
#endif
    }

private:
    std::atomic<bool> fini{false};
    std::atomic<double> resultat{0.0};
    std::thread fils[2];
#if defined(__linux__)
    cpu_set_t avant{};
#endif
};

TEST(RenduDeterministe, SousDeuxBouclesOccupeesLeMemeExportDixFoisSurDix)
{
    const auto calme = exporter(1);
    ASSERT_TRUE(apprisDe(calme.etat).appris);
    ASSERT_TRUE(apprisDe(calme.etat).surReference) << "le projet restauré a été repris, avec sa référence";
    ASSERT_EQ(apprisDe(calme.etat).famille, cordes) << "et refait pour la famille choisie avant lui";
    const BouclesOccupees occupees;
    int identiques = 0;
    for (std::uint32_t essai = 0; essai < 10; ++essai)
        identiques += exporter(100 + essai) == calme ? 1 : 0;
    EXPECT_EQ(identiques, 10);
    RecordProperty("identiques", identiques);
}

// Un projet qui tient un appris et sa référence, rouvert dans une instance qui visait une autre référence : les
// deux sont pris d'un coup, en un seul fondu de 0,12 s. Passé ce fondu, le son est celui d'une instance neuve
// rouverte sur ce projet, au souffle des filtres près (leurs états viennent d'autres sons), et le projet
// enregistré est le même octet pour octet.
TEST(RenduDeterministe, UnProjetEtSaReferenceArriventDUnSeulFondu)
{
    const auto rendre = [](HoteSansTete& h, double secondes) {
        PisteInegale piste(frequence, 8);
        juce::AudioBuffer<float> tampon(2, blocGrand);
        std::vector<float> sortie;
        for (int b = 0; b < static_cast<int>(secondes * frequence / blocGrand); ++b) {
            piste.remplir(tampon);
            h.traiter(tampon);
            sortie.insert(sortie.end(), tampon.getReadPointer(0), tampon.getReadPointer(0) + blocGrand);
        }
        return sortie;
    };
    constexpr double duree = 1.5, apresLeFondu = 0.3;
    auto neuve = chargerHorsLigne(blocGrand);
    ASSERT_NE(neuve, nullptr);
    neuve->restaurer(projetAvecReference());
    const auto attendu = rendre(*neuve, duree);

    auto rouverte = chargerHorsLigne(blocGrand);
    ASSERT_NE(rouverte, nullptr);
    rouverte->restaurer(projetAvecReference(-4.0f));
    rendre(*rouverte, 1.0);
    rouverte->restaurer(projetAvecReference());
    const auto sortie = rendre(*rouverte, duree);
    ASSERT_EQ(sortie.size(), attendu.size());
    float ecart = 0.0f;
    for (auto i = static_cast<size_t>(apresLeFondu * frequence); i < sortie.size(); ++i)
        ecart = std::max(ecart, std::abs(sortie[i] - attendu[i]));
    EXPECT_LT(ecart, 1e-5f) << "passé 0,3 s, aucun autre fondu en cours";
    EXPECT_EQ(rouverte->etat(), neuve->etat());
}

// En temps réel, à dix fois le temps réel, allure que le travailleur suit sans rien perdre : le même appris,
// octet pour octet, qu'hors ligne.
TEST(RenduDeterministe, EnTempsReelSansPerteLeMemeAppriQueHorsLigne)
{
    const auto apprendre = [](bool horsLigne) {
        auto h = chargerHorsLigne();
        EXPECT_NE(h, nullptr);
        if (h == nullptr)
            return juce::MemoryBlock();
        h->rendreHorsLigne(horsLigne);
        h->nommerPiste("Lead Vox");
        PisteInegale piste(frequence, 42);
        constexpr int blocsParTranche = 47, tranches = 80; // 0,5 s, 40 s
        constexpr double limite = tranches * blocsParTranche * jeu::bloc / frequence;
        jeu::jouerJusquAApprendre(*h, piste, {blocsParTranche, limite, horsLigne ? 0ms : 50ms});
        // En temps réel, le travailleur finit peut-être l'écoute après le dernier bloc.
        for (int attente = 0; attente < 200 && !apprisDe(*h).appris; ++attente)
            std::this_thread::sleep_for(10ms);
        return h->etat();
    };
    const auto horsLigne = apprendre(true);
    ASSERT_TRUE(apprisDe(horsLigne).appris);
    const auto tempsReel = apprendre(false);
    EXPECT_EQ(apprisDe(tempsReel).perdus, 0u);
    EXPECT_EQ(tempsReel, horsLigne);
}

} // namespace
} // namespace talve::hote
