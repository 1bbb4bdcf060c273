#include "talve/options.h"

#include <cmath>
#include <cstdlib>

#include "dessin/cible.h"
#include "familles/familles.h"
#include "familles/reconnaissance_nom.h"
#include "moteur/quantite.h"
#include "talve/echec.h"
#include "talve/formats_audio.h"
#include "vues/nombres.h"

namespace talve::cli {

const char* const nomsCibles[nbCibles] = {"rose", "blanc", "brun", "libre"};

namespace {

constexpr int travauxMax = 256;
constexpr unsigned partout = pourAnalyse | pourRendu | pourLot | pourCibleApprendre | pourCibleListe | pourCibleSupprimer;
const char* const separateurFamille = " / ";
const char* const moinsTypographique = "\xe2\x88\x92"; // U+2212, celui que la fenêtre écrit

[[noreturn]] void refuser(const std::string& message)
{
    throw Echec{Code::usage, message};
}

// Un nombre tel qu'on l'écrit : virgule ou point décimal, moins ordinaire ou typographique.
double lireNombre(const DefinitionOption& d, const std::string& texte)
{
    std::string s = texte;
    for (size_t i; (i = s.find(moinsTypographique)) != std::string::npos;)
        s.replace(i, std::string(moinsTypographique).size(), "-");
    for (auto& c : s)
        if (c == ',')
            c = '.';
    char* fin = nullptr;
    const double v = std::strtod(s.c_str(), &fin);
    const auto& p = *d.plage;
    if (s.empty() || *fin != '\0' || !std::isfinite(v) || v < p.minimum || v > p.maximum)
        refuser(std::string(d.nom) + " attend un nombre " + plageEnMots(p, d.unite) + ", pas « " + texte + " ».");
    if (p.pas == 1.0 && v != std::floor(v))
        refuser(std::string(d.nom) + " attend un nombre entier, pas « " + texte + " ».");
    return v;
}

int lireCible(const DefinitionOption& d, const std::string& texte)
{
    const auto cherche = normaliseNom(texte);
    for (int i = 0; i < nbCibles; ++i)
        if (cherche == normaliseNom(nomsCibles[i]) || cherche == normaliseNom(nomCible(i)))
            return i;
    std::string noms;
    for (int i = 0; i < nbCibles; ++i)
        noms += std::string(i == 0 ? "" : i + 1 == nbCibles ? " ou " : ", ") + nomsCibles[i];
    refuser(std::string(d.nom) + " attend " + noms + ", pas « " + texte + " ».");
}

int lireFamille(const DefinitionOption& d, const std::string& texte)
{
    const auto cherche = normaliseNom(texte);
    for (int i = 0; i < nbFamillesParametre; ++i) {
        if (texte == std::to_string(i) || cherche == normaliseNom(nomFamille(i)))
            return i;
        for (const auto& court : nomsCourtsFamille(i))
            if (cherche == normaliseNom(court))
                return i;
    }
    refuser(std::string(d.nom) + " inconnue : « " + texte + " » (talve rendu --help donne les familles).");
}

std::string texteDefautPente() { return nombreFrancais(penteParDefaut, 0); }

const std::vector<DefinitionOption> definitions = {
    {"--piste", pourAnalyse | pourRendu, "NOM", std::nullopt, "le nom du fichier sans son extension", "",
     "le nom de piste que le plug-in voit, par lequel il reconnaît d'abord l'instrument",
     [](Options& o, const DefinitionOption&, const std::string& v) { o.piste = v; }},
    {"--amount", pourRendu | pourLot, "P", Plage{0, amountMaxPourcent, amountPas}, nombreFrancais(amountDefautPourcent, 0),
     "%", "la part de la correction appliquée, 100 % étant la correction complète",
     [](Options& o, const DefinitionOption& d, const std::string& v) {
         o.amount = static_cast<float>(lireNombre(d, v));
     }},
    {"--cible", pourRendu | pourLot, "NOM", std::nullopt, nomsCibles[cibleRose], "",
     "le bruit visé, nommé comme dans « Cibles » plus bas",
     [](Options& o, const DefinitionOption& d, const std::string& v) { o.cible = lireCible(d, v); }},
    {"--pente", pourRendu | pourLot, "DB", Plage{penteLibreMin, penteLibreMax, pentePas}, texteDefautPente(), "dB/oct",
     "la pente de --cible libre ; donnée seule, elle choisit --cible libre",
     [](Options& o, const DefinitionOption& d, const std::string& v) {
         o.pente = static_cast<float>(lireNombre(d, v));
     }},
    {"--famille", pourRendu | pourLot | pourCibleApprendre, "NOM", std::nullopt, nomFamille(familleAuto), "",
     "l'instrument choisi à la main, nommé comme dans « Familles » plus bas ; pour une cible, celui sur lequel "
     "elle est apprise",
     [](Options& o, const DefinitionOption& d, const std::string& v) { o.famille = lireFamille(d, v); }},
    {"--reference", pourAnalyse | pourRendu | pourLot, "FICHIER", std::nullopt, "", "",
     "vise le spectre de ce fichier WAV ou AIFF au lieu d'une pente",
     [](Options& o, const DefinitionOption&, const std::string& v) { o.reference = v; }},
    {"--plugin", pourAnalyse | pourRendu | pourLot | pourVersion, "PAQUET", std::nullopt, "", "",
     "le paquet Talve.vst3 à charger au lieu de celui que l'outil trouve (à côté de lui, puis dans les "
     "dossiers VST3) ; aussi par la variable TALVE_PLUGIN ; avec --version, dit lequel serait chargé",
     [](Options& o, const DefinitionOption&, const std::string& v) { o.plugin = v; }},
    {"--cible-perso", pourAnalyse | pourRendu | pourLot, "NOM", std::nullopt, "", "",
     "vise cette cible de la bibliothèque personnelle (talve cible liste) au lieu d'une pente, comme une référence",
     [](Options& o, const DefinitionOption&, const std::string& v) { o.ciblePerso = v; }},
    {"--bypass", pourRendu, nullptr, std::nullopt, "", "", "rend le son d'origine ; la courbe apprise reste dans l'état",
     [](Options& o, const DefinitionOption&, const std::string&) { o.bypass = true; }},
    {"--etat", pourRendu, "FICHIER", std::nullopt, "", "",
     "reprend au lieu d'écouter l'état qu'un hôte a enregistré, ou que --etat-sortie a écrit",
     [](Options& o, const DefinitionOption&, const std::string& v) { o.etat = v; }},
    {"--etat-sortie", pourRendu, "FICHIER", std::nullopt, "", "", "écrit l'état comme un hôte l'enregistre",
     [](Options& o, const DefinitionOption&, const std::string& v) { o.etatSortie = v; }},
    {"--capture", pourRendu, "FICHIER.png", std::nullopt, "", "",
     "photographie l'éditeur du plug-in, sous xvfb-run s'il n'y a pas d'écran",
     [](Options& o, const DefinitionOption&, const std::string& v) { o.capture = v; }},
    {"--jobs", pourLot, "N", Plage{1, travauxMax, 1}, "autant que de cœurs", "",
     "fichiers rendus en même temps, chacun par sa propre instance",
     [](Options& o, const DefinitionOption& d, const std::string& v) { o.travaux = static_cast<int>(lireNombre(d, v)); }},
    {"--format", pourLot, "EXT", std::nullopt, "wav", "", "l'extension des rendus, qui en dit le format : l'une de celles que lot lit",
     [](Options& o, const DefinitionOption&, const std::string& v) {
         verifierExtensionSortie(juce::File("/rendu").withFileExtension(juce::String::fromUTF8(v.c_str())));
         o.formatLot = juce::String::fromUTF8(v.c_str()).trimCharactersAtStart(".").toLowerCase().toStdString();
     }},
    {"--etats", pourLot, nullptr, std::nullopt, "", "", "écrit l'état de chaque rendu, NOM.etat",
     [](Options& o, const DefinitionOption&, const std::string&) { o.etats = true; }},
    {"--captures", pourLot, nullptr, std::nullopt, "", "", "photographie l'éditeur de chaque rendu, NOM.png",
     [](Options& o, const DefinitionOption&, const std::string&) { o.captures = true; }},
    {"--json", partout, nullptr, std::nullopt, "", "", "le rapport en JSON sur la sortie",
     [](Options& o, const DefinitionOption&, const std::string&) { o.json = true; }},
    {"--quiet", partout, nullptr, std::nullopt, "", "",
     "rien sur la sortie d'erreur que les erreurs ; le JSON de --json reste",
     [](Options& o, const DefinitionOption&, const std::string&) { o.silencieux = true; }},
};

} // namespace

const std::vector<DefinitionOption>& definitionsOptions() { return definitions; }

std::string plageEnMots(const Plage& p, const char* unite)
{
    return "de " + nombreFrancais(p.minimum, 0) + " à " + nombreFrancais(p.maximum, 0) +
           (*unite != '\0' ? std::string(" ") + unite : std::string());
}

const DefinitionOption* trouverOption(const std::string& nom)
{
    for (const auto& d : definitions)
        if (nom == d.nom)
            return &d;
    return nullptr;
}

unsigned bitCommande(Commande c)
{
    switch (c) {
    case Commande::analyse: return pourAnalyse;
    case Commande::rendu: return pourRendu;
    case Commande::lot: return pourLot;
    case Commande::version: return pourVersion;
    case Commande::cibleApprendre: return pourCibleApprendre;
    case Commande::cibleListe: return pourCibleListe;
    case Commande::cibleSupprimer: return pourCibleSupprimer;
    case Commande::aide: return 0;
    }
    return 0;
}

const char* nomCommande(Commande c)
{
    switch (c) {
    case Commande::analyse: return "analyse";
    case Commande::rendu: return "rendu";
    case Commande::lot: return "lot";
    case Commande::version: return "--version";
    case Commande::cibleApprendre: return "cible apprendre";
    case Commande::cibleListe: return "cible liste";
    case Commande::cibleSupprimer: return "cible supprimer";
    case Commande::aide: return "aide";
    }
    return "aide";
}

std::string nomCible(int cible)
{
    static const char* const noms[nbCibles] = {"bruit rose", "bruit blanc", "bruit brun", "pente libre"};
    return noms[cible >= 0 && cible < nbCibles ? cible : cibleRose];
}

std::string texteCible(int cible, double pente)
{
    return nomCible(cible) + " (" + nombreFrancais(penteCible(cible, pente), 1) + " dB/oct)";
}

std::vector<std::string> nomsCourtsFamille(int famille)
{
    std::vector<std::string> morceaux;
    const auto nom = nomFamille(famille);
    if (nom.find(separateurFamille) == std::string::npos)
        return morceaux;
    for (size_t debut = 0;;) {
        const auto fin = nom.find(separateurFamille, debut);
        morceaux.push_back(nom.substr(debut, fin - debut));
        if (fin == std::string::npos)
            return morceaux;
        debut = fin + std::string(separateurFamille).size();
    }
}

} // namespace talve::cli
