// Torture du vrai paquet : un hôte hostile pendant des heures de son, plus vite que le temps réel.
// Le fil audio traite des blocs de toutes tailles ; le fil des messages, en même temps, automatise
// les paramètres, renomme la piste, enregistre et restaure des états sains ou abîmés, change de
// fréquence et de disposition (side-chain branché ou non, nourri d'une copie de la piste), remet à zéro, ouvre
// l'éditeur et y clique « RÉÉCOUTER » ou « Viser le side-chain » à la souris.
// Rien ne doit planter, aucun échantillon ne doit être NaN, infini, dénormal ou au-dessus de +24 dBFS,
// et chaque état enregistré doit se rouvrir à l'identique dans une instance neuve.
#include "dessin/cible.h"
#include "familles/familles.h"
#include "hote/dessin_editeur.h"
#include "hote/fenetre.h"
#include "hote/hote_sans_tete.h"
#include "moteur/courbe.h"
#include "moteur/quantite.h"
#include "processeur/parametres.h"
#include "torture/materiau.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <iostream>
#include <thread>

namespace talve::torture {
namespace {

using Horloge = std::chrono::steady_clock;

constexpr int taillesBloc[] = {0, 1, 2, 31, 32, 33, 64, 500, 512, 4096};
constexpr int blocMax = 4096;
constexpr double frequences[] = {8000, 11025, 16000, 22050, 32000, 44100, 48000, 88200, 96000, 176400, 192000};
constexpr float plafond = 15.848932f; // +24 dBFS
// Assez lent pour que le travailleur suive l'écoute (il vide l'anneau toutes les 15 ms au plus).
constexpr double foisTempsReel = 20.0;
constexpr int etatsGardesMax = 40;
constexpr int blocMesure = 64;
// Un éditeur ouvert reçoit en moyenne autant d'appuis avant d'être refermé, un sur quatre sur « Viser le
// side-chain ».
constexpr int appuisParFermeture = 3;
constexpr int appuisParSideChain = 4;
constexpr int canauxSideChainMax = 2;
// Le side-chain : la piste, plus bas et en opposition.
constexpr float gainSideChain = -0.7f;
namespace id = idParametre;
constexpr float penteMin = static_cast<float>(penteLibreMin), penteMax = static_cast<float>(penteLibreMax);

struct Options {
    juce::int64 graine = 1;
    double minutes = 2.0;
    juce::String paquet = hote::cheminPaquetParDefaut();
};

struct Bilan {
    std::atomic<double> secondesAudio{0};
    std::atomic<long long> blocs{0};
    std::atomic<long long> fautes{0};
    std::atomic<double> pireBloc{0};     // durée du plus long traitement / durée du bloc (blocs d'au moins 64)
    std::atomic<double> pireDureeUs{0};  // plus long traitement, toutes tailles
    long long changementsParametres = 0, nomsDePiste = 0, etatsEnregistres = 0, etatsRestaures = 0,
              etatsAbimes = 0, preparations = 0, remisesAZero = 0, editeurs = 0, appuisReecouter = 0,
              appuisSideChain = 0, clicsManques = 0;
};

// Le fil audio, que le fil des messages peut mettre en pause (préparer, changer de disposition).
class FilAudio {
public:
    FilAudio(hote::HoteSansTete& h, Bilan& b, juce::int64 graine, double secondesVisees)
        : hote(h), bilan(b), aleatoire(graine), materiau(graine + 1), visees(secondesVisees),
          tampon(2 + canauxSideChainMax, blocMax)
    {
    }

    void lancer() { fil = std::thread([this] { boucle(); }); }
    void joindre() { fil.join(); }
    bool fini() const { return termine.load(); }

    // Fil des messages : rend la main quand le fil audio est à l'arrêt entre deux blocs.
    template <class Fonction>
    void enPause(double nouvelleFrequence, int nouveauxCanaux, int canauxSideChain, Fonction&& action)
    {
        pauseDemandee = true;
        while (!enAttente && !termine)
            std::this_thread::yield();
        action();
        frequence = nouvelleFrequence;
        canaux = nouveauxCanaux;
        sideChain = canauxSideChain;
        pauseDemandee = false;
    }

    std::atomic<double> frequence{frequenceParDefaut};
    std::atomic<int> canaux{2}, sideChain{0};

private:
    void boucle()
    {
        const auto debut = Horloge::now();
        double secondes = 0;
        while (secondes < visees) {
            if (pauseDemandee) {
                enAttente = true;
                while (pauseDemandee)
                    std::this_thread::yield();
                enAttente = false;
            }
            const double fs = frequence;
            const int n = taillesBloc[aleatoire.nextInt(static_cast<int>(std::size(taillesBloc)))];
            const int c = canaux, sc = sideChain;
            tampon.setSize(2 + canauxSideChainMax, n, false, false, true);
            materiau.remplir(tampon.getWritePointer(0), tampon.getWritePointer(1), n, fs);
            // L'entrée principale, puis le side-chain, comme l'hôte les range dans le tampon.
            float* voies[2 + canauxSideChainMax];
            for (int v = 0; v < c; ++v)
                voies[v] = tampon.getWritePointer(v);
            for (int v = 0; v < sc; ++v) {
                tampon.copyFromWithRamp(2 + v, 0, tampon.getReadPointer(v), n, gainSideChain, gainSideChain);
                voies[c + v] = tampon.getWritePointer(2 + v);
            }
            juce::AudioBuffer<float> vue(voies, c + sc, n);
            const auto t0 = Horloge::now();
            hote.traiter(vue);
            const double duree = std::chrono::duration<double>(Horloge::now() - t0).count();
            // Pour les blocs minuscules, le coût fixe d'un appel VST3 écrase le rapport : on ne le compte pas.
            if (n >= blocMesure)
                bilan.pireBloc = std::max(bilan.pireBloc.load(), duree / (n / fs));
            bilan.pireDureeUs = std::max(bilan.pireDureeUs.load(), duree * 1e6);
            verifier(vue);
            secondes += n / fs;
            bilan.secondesAudio = secondes;
            ++bilan.blocs;
            std::this_thread::sleep_until(debut + std::chrono::duration<double>(secondes / foisTempsReel));
        }
        termine = true;
    }

    void verifier(const juce::AudioBuffer<float>& sortie)
    {
        for (int c = 0; c < sortie.getNumChannels(); ++c)
            for (int i = 0; i < sortie.getNumSamples(); ++i) {
                const float x = sortie.getSample(c, i);
                const auto classe = std::fpclassify(x);
                if (classe == FP_NAN || classe == FP_INFINITE || classe == FP_SUBNORMAL || std::abs(x) > plafond) {
                    if (bilan.fautes++ < 10)
                        std::cerr << "échantillon fautif " << x << " (matière " << materiau.nom() << ", bloc "
                                  << bilan.blocs.load() << ")\n";
                    return;
                }
            }
    }

    hote::HoteSansTete& hote;
    Bilan& bilan;
    juce::Random aleatoire;
    Materiau materiau;
    const double visees;
    juce::AudioBuffer<float> tampon;
    std::thread fil;
    std::atomic<bool> pauseDemandee{false}, enAttente{false}, termine{false};
};

juce::String nomAuHasard(juce::Random& r)
{
    switch (r.nextInt(5)) {
    case 0: return "Lead Vox";
    case 1: return juce::String::fromUTF8("Chœurs é à ß — 鼓");
    case 2: return {};
    case 3: return juce::String::repeatedString("Kick Bus ", 500);
    default: return "Piste " + juce::String(r.nextInt(100));
    }
}

juce::MemoryBlock abimer(const juce::MemoryBlock& etat, juce::Random& r)
{
    auto abime = etat;
    switch (r.nextInt(3)) {
    case 0:
        abime.setSize(static_cast<size_t>(r.nextInt(static_cast<int>(etat.getSize()) + 1)));
        break;
    case 1:
        for (int i = 0; i < 8 && abime.getSize() > 0; ++i)
            static_cast<juce::uint8*>(abime.getData())[r.nextInt(static_cast<int>(abime.getSize()))] ^=
                static_cast<juce::uint8>(1 << r.nextInt(8));
        break;
    default:
        abime.setSize(static_cast<size_t>(r.nextInt(4096)));
        r.fillBitsRandomly(abime.getData(), abime.getSize());
    }
    return abime;
}

// Fil des messages : une action au hasard, comme un utilisateur et un hôte pressés.
void agir(hote::HoteSansTete& h, FilAudio& audio, juce::Random& r, Bilan& bilan,
          std::vector<juce::MemoryBlock>& etats, std::unique_ptr<hote::Fenetre>& fenetre, bool ecran)
{
    switch (r.nextInt(12)) {
    case 0: h.definir(id::amount, r.nextBool() ? 0.0f : amountMaxPourcent); ++bilan.changementsParametres; break;
    case 1: h.definir(id::amount, amountMaxPourcent * r.nextFloat()); ++bilan.changementsParametres; break;
    case 2: h.definir(id::bypass, h.valeur(id::bypass) > seuilInterrupteur ? 0.0f : 1.0f);
            ++bilan.changementsParametres;
            break;
    case 3: h.definir(id::famille, static_cast<float>(r.nextInt(nbFamillesParametre)));
            ++bilan.changementsParametres;
            break;
    case 4: h.definir(id::cible, static_cast<float>(r.nextInt(nbCibles))); ++bilan.changementsParametres; break;
    case 5: h.definir(id::pente, penteMin + (penteMax - penteMin) * r.nextFloat());
            ++bilan.changementsParametres;
            break;
    case 6: h.nommerPiste(nomAuHasard(r)); ++bilan.nomsDePiste; break;
    case 7: {
        auto etat = h.etat();
        ++bilan.etatsEnregistres;
        if (static_cast<int>(etats.size()) < etatsGardesMax)
            etats.push_back(std::move(etat));
        else
            etats[static_cast<size_t>(r.nextInt(etatsGardesMax))] = std::move(etat);
        break;
    }
    case 8:
        if (!etats.empty()) {
            const auto& choisi = etats[static_cast<size_t>(r.nextInt(static_cast<int>(etats.size())))];
            if (r.nextBool()) {
                h.restaurer(choisi);
                ++bilan.etatsRestaures;
            } else {
                h.restaurer(abimer(choisi, r));
                ++bilan.etatsAbimes;
            }
        }
        break;
    case 9: {
        const double fs = frequences[r.nextInt(static_cast<int>(std::size(frequences)))];
        const int canaux = r.nextBool() ? 2 : 1, sideChain = r.nextInt(canauxSideChainMax + 1);
        audio.enPause(fs, canaux, sideChain, [&] {
            h.disposer(canaux, canaux, sideChain);
            h.preparer(fs, blocMax);
        });
        ++bilan.preparations;
        break;
    }
    case 10:
        audio.enPause(audio.frequence, audio.canaux, audio.sideChain, [&] { h.instance().reset(); });
        ++bilan.remisesAZero;
        break;
    default:
        if (ecran) {
            if (fenetre == nullptr) {
                fenetre = hote::Fenetre::ouvrir(h);
                ++bilan.editeurs;
            } else if (r.nextInt(appuisParFermeture + 1) != 0) {
                // Un vrai clic de souris : le plug-in le reçoit pendant que la boucle tourne ensuite. Grisé (pas
                // de side-chain branché), « Viser le side-chain » ne fait rien.
                const bool sideChain = r.nextInt(appuisParSideChain) == 0;
                ++(sideChain ? bilan.appuisSideChain : bilan.appuisReecouter);
                const auto bouton = sideChain ? hote::dessin::boutonViserSideChain : hote::dessin::boutonReecouter;
                if (!fenetre->cliquerDessin(bouton.getCentre()))
                    ++bilan.clicsManques;
            } else {
                fenetre.reset();
            }
        }
    }
}

// Chaque état gardé, rouvert dans une instance neuve, se réenregistre octet pour octet.
int verifierEtats(const Options& options, const std::vector<juce::MemoryBlock>& etats)
{
    int perdus = 0;
    for (const auto& etat : etats) {
        juce::String erreur;
        auto neuve = hote::HoteSansTete::charger(options.paquet, erreur);
        if (neuve == nullptr) {
            std::cerr << erreur << '\n';
            return static_cast<int>(etats.size());
        }
        neuve->restaurer(etat);
        if (neuve->etat() != etat)
            ++perdus;
    }
    return perdus;
}

int lancer(const Options& options)
{
    juce::String erreur;
    auto h = hote::HoteSansTete::charger(options.paquet, erreur);
    if (h == nullptr) {
        std::cerr << "talve_torture : " << erreur << '\n';
        return 2;
    }
    h->disposer(2, 2);
    h->preparer(frequenceParDefaut, blocMax);
    const bool ecran = juce::SystemStats::getEnvironmentVariable("DISPLAY", {}).isNotEmpty();

    Bilan bilan;
    juce::Random r(options.graine);
    FilAudio audio(*h, bilan, options.graine, options.minutes * 60.0);
    std::vector<juce::MemoryBlock> etats;
    std::unique_ptr<hote::Fenetre> fenetre;
    const auto debut = Horloge::now();
    audio.lancer();
    while (!audio.fini()) {
        agir(*h, audio, r, bilan, etats, fenetre, ecran);
        hote::HoteSansTete::pomper(5 + r.nextInt(20));
    }
    audio.joindre();
    fenetre.reset();
    const double mur = std::chrono::duration<double>(Horloge::now() - debut).count();
    h.reset();

    const int perdus = verifierEtats(options, etats);
    std::cout << "Graine " << options.graine << " : " << bilan.secondesAudio / 3600.0 << " h de son en " << mur
              << " s, " << bilan.blocs << " blocs, " << bilan.changementsParametres << " changements de paramètres, "
              << bilan.nomsDePiste << " noms de piste, " << bilan.preparations << " préparations, "
              << bilan.remisesAZero << " remises à zéro, " << bilan.editeurs << " éditeurs ouverts, "
              << bilan.appuisReecouter << " appuis sur RÉÉCOUTER et " << bilan.appuisSideChain
              << " sur « Viser le side-chain » (" << bilan.clicsManques << " clics impossibles)\n"
              << "États : " << bilan.etatsEnregistres << " enregistrés, " << bilan.etatsRestaures << " restaurés, "
              << bilan.etatsAbimes << " abîmés refusés ou lus prudemment, " << etats.size() - static_cast<size_t>(perdus)
              << " / " << etats.size() << " rouverts à l'identique\n"
              << "Plus long bloc (64 échantillons ou plus) : " << bilan.pireBloc * 100.0 << " % de sa durée ; "
              << "plus long appel : " << bilan.pireDureeUs << " µs\n"
              << "Échantillons fautifs : " << bilan.fautes << '\n';
    return bilan.fautes == 0 && perdus == 0 && bilan.clicsManques == 0 ? 0 : 1;
}

} // namespace
} // namespace talve::torture

int main(int argc, char* argv[])
{
    talve::hote::Session session;
    talve::torture::Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const juce::String cle(argv[i]), valeur = juce::String::fromUTF8(argv[i + 1]);
        if (cle == "--graine")
            options.graine = valeur.getLargeIntValue();
        else if (cle == "--minutes")
            options.minutes = valeur.getDoubleValue();
        else if (cle == "--paquet")
            options.paquet = valeur;
        else {
            std::cerr << "usage : talve_torture [--graine N] [--minutes M] [--paquet Talve.vst3]\n";
            return 2;
        }
    }
    return talve::torture::lancer(options);
}
