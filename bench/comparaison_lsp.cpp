// Talve contre l'égaliseur paramétrique x32 de LSP (paquet Debian lsp-plugins-lv2), chargé dans ce
// processus par lilv : les mêmes 29 cloches (centres 1000·2^((i − 16)/3) Hz, Q 3, mêmes gains), le
// même bruit stéréo à 48 kHz par blocs de 1024, dans la même exécution, chaque ordre de Talve en
// régime établi et toutes cloches en rampe. Les mesures tournent à tour de rôle pour partager les
// mêmes conditions ; rend la médiane et le minimum du temps de calcul du fil par trame stéréo.
// Lancé par bench/comparaison.sh ; jamais un test.
#include <lilv/lilv.h>
#include <lv2/atom/atom.h>
#include <lv2/urid/urid.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mesures.h"
#include "moteur/constantes_cloche.h"
#include "moteur/egaliseur.h"

using namespace talve;

namespace {

constexpr int blocHote = 1024;
constexpr const char* uriLsp = "http://lsp-plug.in/plugins/lv2/para_equalizer_x32_stereo";
constexpr int bandesLsp = 32;
// Valeurs des ports de LSP : filtre en cloche, mode IIR (aucune latence, comme Talve). Conception
// « APO (DR) » : la cloche du livre de recettes RBJ, celle dont Talve a le module et la phase ;
// « RLC (BT) » : celle que LSP propose d'abord, d'une autre largeur au même Q.
constexpr float filtreCloche = 1.0f;
constexpr float filtreEteint = 0.0f;
constexpr float modeIir = 0.0f;
constexpr float conceptionApo = 6.0f;
constexpr float conceptionRlc = 0.0f;
// Le son mesuré repasse en boucle sur ces secondes : entrée en cache, comme le tampon d'un hôte.
constexpr double secondesSource = 2.0;
constexpr double secondesChauffe = 1.0;

double decibels(double rapport) { return 20.0 * std::log10(rapport); }

// L'égaliseur de LSP, ses ports reliés à nos tampons.
class Lsp {
public:
    explicit Lsp(float conception)
    {
        monde = lilv_world_new();
        lilv_world_load_all(monde);
        LilvNode* uri = lilv_new_uri(monde, uriLsp);
        greffon = lilv_plugins_get_by_uri(lilv_world_get_all_plugins(monde), uri);
        lilv_node_free(uri);
        if (greffon == nullptr)
            return;
        carte = {this, &Lsp::associer};
        fonctionCarte = {LV2_URID__map, &carte};
        const LV2_Feature* fonctions[] = {&fonctionCarte, nullptr};
        instance = lilv_plugin_instantiate(greffon, mesure::fs, fonctions);
        if (instance != nullptr)
            relierPorts(conception);
    }

    ~Lsp()
    {
        if (instance != nullptr) {
            lilv_instance_deactivate(instance);
            lilv_instance_free(instance);
        }
        lilv_world_free(monde);
    }

    bool present() const { return instance != nullptr; }

    // n ≤ blocHote trames de l'entrée vers la sortie.
    void traiter(const float* entreeGauche, const float* entreeDroite, float* sortieGauche, float* sortieDroite, int n)
    {
        lilv_instance_connect_port(instance, ports.at("in_l"), const_cast<float*>(entreeGauche));
        lilv_instance_connect_port(instance, ports.at("in_r"), const_cast<float*>(entreeDroite));
        lilv_instance_connect_port(instance, ports.at("out_l"), sortieGauche);
        lilv_instance_connect_port(instance, ports.at("out_r"), sortieDroite);
        // Séquence d'atomes vide à l'entrée, place libre à la sortie.
        auto* versLsp = reinterpret_cast<LV2_Atom_Sequence*>(atomesEntree.data());
        versLsp->atom.size = sizeof(LV2_Atom_Sequence_Body);
        versLsp->atom.type = associer(this, LV2_ATOM__Sequence);
        versLsp->body.unit = 0;
        versLsp->body.pad = 0;
        auto* depuisLsp = reinterpret_cast<LV2_Atom_Sequence*>(atomesSortie.data());
        depuisLsp->atom.size = static_cast<uint32_t>(atomesSortie.size() - sizeof(LV2_Atom));
        depuisLsp->atom.type = 0;
        lilv_instance_run(instance, static_cast<uint32_t>(n));
    }

private:
    static LV2_URID associer(LV2_URID_Map_Handle moi, const char* uri)
    {
        auto& uris = static_cast<Lsp*>(moi)->uris;
        const auto trouve = uris.find(uri);
        if (trouve != uris.end())
            return trouve->second;
        const auto id = static_cast<LV2_URID>(uris.size() + 1);
        uris.emplace(uri, id);
        return id;
    }

    void relierPorts(float conception)
    {
        const uint32_t nombre = lilv_plugin_get_num_ports(greffon);
        std::vector<float> minimums(nombre), maximums(nombre), defauts(nombre);
        lilv_plugin_get_port_ranges_float(greffon, minimums.data(), maximums.data(), defauts.data());
        valeurs.assign(nombre, 0.0f);
        LilvNode* audio = lilv_new_uri(monde, LV2_CORE__AudioPort);
        LilvNode* atome = lilv_new_uri(monde, LV2_ATOM__AtomPort);
        LilvNode* entree = lilv_new_uri(monde, LV2_CORE__InputPort);
        const Courbe courbe = mesure::courbe();
        for (uint32_t i = 0; i < nombre; ++i) {
            const LilvPort* port = lilv_plugin_get_port_by_index(greffon, i);
            const std::string symbole = lilv_node_as_string(lilv_port_get_symbol(greffon, port));
            ports[symbole] = i;
            if (lilv_port_is_a(greffon, port, audio))
                continue;
            if (lilv_port_is_a(greffon, port, atome)) {
                const bool versLsp = lilv_port_is_a(greffon, port, entree);
                lilv_instance_connect_port(instance, i, versLsp ? atomesEntree.data() : atomesSortie.data());
                continue;
            }
            valeurs[i] = std::isnan(defauts[i]) ? 0.0f : defauts[i];
            lilv_instance_connect_port(instance, i, &valeurs[i]);
        }
        valeurs[ports.at("mode")] = modeIir;
        for (int b = 0; b < bandesLsp; ++b) {
            const std::string suffixe = "_" + std::to_string(b);
            const bool cloche = b < nbCloches;
            valeurs[ports.at("ft" + suffixe)] = cloche ? filtreCloche : filtreEteint;
            if (!cloche)
                continue;
            valeurs[ports.at("fm" + suffixe)] = conception;
            valeurs[ports.at("f" + suffixe)] = static_cast<float>(frequenceCloche(b));
            valeurs[ports.at("q" + suffixe)] = static_cast<float>(qualiteCloche);
            // LSP prend un gain linéaire en amplitude.
            valeurs[ports.at("g" + suffixe)] = static_cast<float>(std::pow(10.0, courbe[static_cast<size_t>(b)] / 20.0));
        }
        lilv_node_free(audio);
        lilv_node_free(atome);
        lilv_node_free(entree);
        lilv_instance_activate(instance);
    }

    LilvWorld* monde = nullptr;
    const LilvPlugin* greffon = nullptr;
    LilvInstance* instance = nullptr;
    std::map<std::string, LV2_URID> uris;
    LV2_URID_Map carte{};
    LV2_Feature fonctionCarte{};
    std::map<std::string, uint32_t> ports;
    std::vector<float> valeurs;
    std::vector<uint8_t> atomesEntree = std::vector<uint8_t>(8192);
    std::vector<uint8_t> atomesSortie = std::vector<uint8_t>(8192);
};

// Traite un signal stéréo par blocs de l'hôte, de l'entrée vers la sortie ; `bloc` compte les
// blocs depuis le début.
using Traitement = std::function<void(const float* eg, const float* ed, float* sg, float* sd, int n, long bloc)>;

struct Concurrent {
    std::string nom;
    Traitement traiter;
    std::vector<double> mesures; // ns par trame stéréo, une par tour
    const Concurrent* regime = nullptr; // pour une mesure en rampes, la même voie en régime
};

// Talve dans un ordre donné, le signal recopié vers la sortie puis traité sur place.
Traitement egaliseurTalve(Ordre ordre, bool rampes, const TableCompensation& compensation)
{
    struct Etat {
        Egaliseur e;
        CourbePubliee p;
        explicit Etat(Ordre o) : e(o) {}
    };
    auto etat = std::make_shared<Etat>(ordre);
    etat->e.preparer(mesure::fs);
    etat->p.publier(mesure::courbe(), compensation, 0.0f, nbCloches);
    return [etat, rampes](const float* eg, const float* ed, float* sg, float* sd, int n, long bloc) {
        std::memcpy(sg, eg, static_cast<size_t>(n) * sizeof(float));
        std::memcpy(sd, ed, static_cast<size_t>(n) * sizeof(float));
        const double quantite = !rampes ? 1.0 : bloc % 2 == 0 ? mesure::quantiteBasse : mesure::quantiteHaute;
        etat->e.traiter(sg, sd, n, quantite, false, etat->p);
    };
}

// `trames` trames de la source, en boucle, par blocs de l'hôte ; chaque bloc sort dans le même
// tampon, comme chez un hôte.
void parBlocs(const Traitement& t, const std::vector<float>& g, const std::vector<float>& d, size_t trames)
{
    static std::vector<float> sortieGauche(blocHote), sortieDroite(blocHote);
    long bloc = 0;
    for (size_t fait = 0; fait < trames; ++bloc) {
        const size_t debut = fait % g.size();
        const int n = static_cast<int>(std::min({size_t{blocHote}, g.size() - debut, trames - fait}));
        t(g.data() + debut, d.data() + debut, sortieGauche.data(), sortieDroite.data(), n, bloc);
        fait += static_cast<size_t>(n);
    }
}

// Gain en dB d'un sinus de fréquence f, une fois les filtres établis : les cloches de LSP sont-elles
// bien celles de Talve ?
double gainSinus(const Traitement& t, double f)
{
    constexpr double pi = 3.14159265358979323846;
    const size_t n = static_cast<size_t>(mesure::fs);
    std::vector<float> x(n), sortie;
    for (size_t i = 0; i < n; ++i)
        x[i] = static_cast<float>(0.25 * std::sin(2.0 * pi * f * static_cast<double>(i) / mesure::fs));
    const Traitement garder = [&](const float* eg, const float* ed, float* sg, float* sd, int m, long bloc) {
        t(eg, ed, sg, sd, m, bloc);
        sortie.insert(sortie.end(), sg, sg + m);
    };
    parBlocs(garder, x, x, n);
    double energieEntree = 0.0, energieSortie = 0.0;
    for (size_t i = n / 2; i < n; ++i) {
        energieEntree += static_cast<double>(x[i]) * x[i];
        energieSortie += static_cast<double>(sortie[i]) * sortie[i];
    }
    return decibels(std::sqrt(energieSortie / energieEntree));
}

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const double secondes = argc > 1 ? std::atof(argv[1]) : 20.0;
    const int tours = argc > 2 ? std::atoi(argv[2]) : 7;
    if (secondes <= 0.0 || tours <= 0) {
        std::fprintf(stderr, "usage : %s [secondes de son par mesure] [tours]\n", argv[0]);
        return 2;
    }
    mesure::couperDenormaux();
    Lsp lspApo(conceptionApo), lspRlc(conceptionRlc);
    if (!lspApo.present() || !lspRlc.present()) {
        std::fprintf(stderr, "%s introuvable : installer lsp-plugins-lv2 (bench/comparaison.sh le fait)\n", uriLsp);
        return 1;
    }
    const auto avecLsp = [](Lsp& lsp) -> Traitement {
        return [&lsp](const float* eg, const float* ed, float* sg, float* sd, int n, long) {
            lsp.traiter(eg, ed, sg, sd, n);
        };
    };

    std::vector<Concurrent> concurrents;
    concurrents.push_back({"LSP x32 APO (DR)", avecLsp(lspApo), {}});
    concurrents.push_back({"LSP x32 RLC (BT)", avecLsp(lspRlc), {}});
    constexpr size_t nbLsp = 2;
    std::vector<std::string> sautes;
    for (bool rampes : {false, true})
        for (const auto& chemin : mesure::chemins) {
            if (!ordrePossible(chemin.ordre)) {
                if (!rampes)
                    sautes.push_back(chemin.nom);
                continue;
            }
            concurrents.push_back({std::string("Talve ") + chemin.nom + (rampes ? ", rampes" : ", régime"),
                                   egaliseurTalve(chemin.ordre, rampes, mesure::compensation()), {}});
        }
    // Chaque mesure en rampes se rapporte à la même voie en régime, listée avant elle.
    const size_t voies = (concurrents.size() - nbLsp) / 2;
    for (size_t i = 0; i < voies; ++i)
        concurrents[nbLsp + voies + i].regime = &concurrents[nbLsp + i];

    const size_t trames = static_cast<size_t>(secondes * mesure::fs);
    const size_t source = static_cast<size_t>(secondesSource * mesure::fs);
    const auto gauche = mesure::bruit(source, 1), droite = mesure::bruit(source, 2);
    for (auto& c : concurrents)
        parBlocs(c.traiter, gauche, droite, static_cast<size_t>(secondesChauffe * mesure::fs));

    for (int tour = 0; tour < tours; ++tour)
        for (size_t k = 0; k < concurrents.size(); ++k) {
            // À tour de rôle, en commençant chaque tour par un autre.
            auto& c = concurrents[(k + static_cast<size_t>(tour)) % concurrents.size()];
            const double debut = mesure::tempsFil();
            parBlocs(c.traiter, gauche, droite, trames);
            c.mesures.push_back((mesure::tempsFil() - debut) * mesure::nsParSeconde / static_cast<double>(trames));
        }

    std::printf("Même exécution : %g s de bruit stéréo à %g kHz par mesure (%g s en boucle), blocs de %d,\n"
                "%d tours à tour de rôle.\n",
                secondes, mesure::fs / 1000.0, secondesSource, blocHote, tours);
    std::printf("Temps de calcul du fil (CLOCK_THREAD_CPUTIME_ID) par trame stéréo.\n\n");
    std::printf("%-28s %12s %8s %14s %10s %12s\n", "", "ns/trame", "(min)", "% d'un cœur", "/ LSP APO", "/ régime");
    const double reference = mediane(concurrents[0].mesures);
    for (const auto& c : concurrents) {
        const double m = mediane(c.mesures);
        std::printf("%-28s %12.1f %8.1f %13.3f %10.2f", c.nom.c_str(), m, mesure::minimum(c.mesures),
                    mesure::pourcentCoeur(m), m / reference);
        if (c.regime != nullptr)
            std::printf(" %12.2f", m / mediane(c.regime->mesures));
        std::printf("\n");
    }
    for (const auto& nom : sautes)
        std::printf("Talve %s : sauté, ni compilé ici ni offert par ce processeur.\n", nom.c_str());
    const Ordre choisi = Egaliseur().cloches().ordre();
    for (const auto& chemin : mesure::chemins)
        if (chemin.ordre == choisi)
            std::printf("\nOrdre retenu à la préparation sur ce processeur : %s\n", chemin.nom);

    // Les mêmes cloches, sans compensation ni rampe : gain de quelques sinus par l'un et l'autre.
    std::printf("\nGain d'un sinus établi (dB)   LSP APO   LSP RLC     Talve\n");
    Lsp sinusApo(conceptionApo), sinusRlc(conceptionRlc);
    for (double f : {50.0, 400.0, 1000.0, 3150.0, 12500.0})
        std::printf("  %7.0f Hz %24.2f %9.2f %9.2f\n", f, gainSinus(avecLsp(sinusApo), f),
                    gainSinus(avecLsp(sinusRlc), f),
                    gainSinus(egaliseurTalve(Ordre::rapide, false, TableCompensation{}), f));
    return 0;
}
