#include "talve/rapport.h"

#include <juce_core/juce_core.h>

#include <cmath>
#include <utility>

#include "analyse/calcul_courbe.h"
#include "moteur/reponse.h"
#include "talve/progression.h"

namespace talve::cli {

namespace {

// Bandes d'analyse : 20 × 2^(j/6) Hz.
double frequenceBande(int j) { return 20.0 * std::exp2(j / 6.0); }
constexpr int nbBandesAnalyse = 61;
// Au-delà de 0,45 × fs, aucune cloche n'agit.
constexpr double partNyquistCloches = 0.45;
constexpr int entree50 = 16, entree100 = 32, entree200 = 64;
constexpr double seuilSur = 0.8, seuilAssezSur = 0.55;

std::string motConfiance(double c)
{
    return c >= seuilSur ? "sûr" : c >= seuilAssezSur ? "assez sûr" : "pas sûr, je corrige moins fort";
}

std::string texteSource(int source)
{
    return source == sourceNom ? "le nom de la piste" : source == sourceSon ? "le son" : "rien";
}

std::string nomSource(int source) { return source == sourceNom ? "nom" : source == sourceSon ? "son" : "aucune"; }

std::string lufs(double v) { return std::isfinite(v) ? nombre(v, 1) + " LUFS" : "silence"; }

juce::var nombreJson(double v) { return std::isfinite(v) ? juce::var(std::round(v * 1000.0) / 1000.0) : juce::var(); }

juce::var texteJson(const std::string& s) { return juce::var(juce::String::fromUTF8(s.c_str())); }

} // namespace

Rapport faireRapport(Appris appris, double frequence, double quantite, bool bypass, const Sonies& sonies)
{
    Rapport r;
    r.nomPiste = appris.nom;
    r.reconnue = appris.reconnue;
    r.confiance = appris.confiance;
    r.source = appris.source;
    r.note = appris.note;
    r.traits = {appris.grave,   appris.medium, appris.aigu,    appris.centroide,
                appris.largeur, appris.coups,  appris.attaques};
    r.choixManuel = appris.famille != familleAuto;
    r.secondes = appris.secondes;
    r.frequence = frequence;
    r.quantite = quantite;
    r.bypass = bypass;
    r.sonies = sonies;

    const auto c = calculerCourbe(appris, frequence);
    r.familleUtilisee = c.familleUtilisee;
    r.gains = c.reglage.gains;
    r.nbCloches = c.reglage.nbCloches;
    r.compensation50 = c.reglage.compensation[entree50];
    r.compensation100 = c.reglage.compensation[entree100];
    r.compensation200 = c.reglage.compensation[entree200];
    r.zoneValide = c.dessin.valide && c.dessin.zoneHaut >= c.dessin.zoneBas;
    if (r.zoneValide) {
        r.zoneBasHz = frequenceBande(c.dessin.zoneBas);
        r.zoneHautHz = frequenceBande(c.dessin.zoneHaut);
    }
    // Après : le banc à l'Amount en vigueur, lu aux centres des bandes, comme l'éditeur le mesure.
    const double a = bypass ? 0.0 : quantite;
    Bandes appliquee{};
    for (int j = 0; j < nbBandesAnalyse; ++j)
        if (partNyquistCloches * frequence > frequenceBande(j))
            appliquee[static_cast<size_t>(j)] =
                static_cast<float>(reponseBanc(c.reglage.gains, c.reglage.nbCloches, frequence, frequenceBande(j), a));
    r.avant = ecarts(c.dessin, Bandes{});
    r.apres = ecarts(c.dessin, appliquee);
    return r;
}

void ecrireTexte(std::ostream& f, const Rapport& r)
{
    f << "Piste        : " << r.nomPiste << '\n';
    f << "Instrument   : " << nomFamille(r.reconnue) << " (confiance " << nombre(r.confiance, 2) << ", "
      << motConfiance(r.confiance) << ", reconnu par " << texteSource(r.source) << ")\n";
    if (!r.note.empty())
        f << "Note         : " << r.note << '\n';
    if (r.choixManuel)
        f << "Choisi       : " << nomFamille(r.familleUtilisee) << " (à la main)\n";
    f << "Son écouté   : " << nombre(r.secondes, 1) << " s\n";
    if (r.zoneValide)
        f << "Zone utile   : " << nombre(r.zoneBasHz, 0) << " Hz à " << nombre(r.zoneHautHz, 0) << " Hz\n";
    else
        f << "Zone utile   : aucune (pas de correction)\n";
    f << "Cloches (dB à 100 %) :\n";
    for (int i = 0; i < r.nbCloches; ++i) {
        f << "  " << juce::String(nombre(frequenceCloche(i), 0)).paddedLeft(' ', 6).toStdString() << " Hz  "
          << juce::String(nombre(r.gains[static_cast<size_t>(i)], 2)).paddedLeft(' ', 6).toStdString()
          << ((i % 3 == 2 || i + 1 == r.nbCloches) ? "\n" : "   ");
    }
    f << "Amount       : " << nombre(r.quantite * 100.0, 0) << " %" << (r.bypass ? " (bypass)" : "") << '\n';
    f << "Écart à la pente visée : " << nombre(r.avant.ecart, 1) << " dB → " << nombre(r.apres.ecart, 1) << " dB\n";
    f << "Bosses et trous        : " << nombre(r.avant.bossesEtTrous, 1) << " dB → "
      << nombre(r.apres.bossesEtTrous, 1) << " dB\n";
    f << "Compensation : " << nombre(r.compensation50, 2) << " dB à 50 %, " << nombre(r.compensation100, 2)
      << " dB à 100 %, " << nombre(r.compensation200, 2) << " dB à 200 %\n";
    f << "Sonie        : entrée " << lufs(r.sonies.entree);
    if (r.sonies.sortie)
        f << ", sortie " << lufs(*r.sonies.sortie) << " (écart " << nombre(*r.sonies.sortie - r.sonies.entree, 2)
          << " LU)";
    f << '\n';
}

void ecrireJson(std::ostream& f, const Rapport& r)
{
    auto* racine = new juce::DynamicObject();
    const juce::var tout(racine);
    racine->setProperty("piste", texteJson(r.nomPiste));
    racine->setProperty("instrument", texteJson(nomFamille(r.reconnue)));
    racine->setProperty("famille", r.reconnue);
    racine->setProperty("confiance", nombreJson(r.confiance));
    racine->setProperty("source", texteJson(nomSource(r.source)));
    racine->setProperty("note", texteJson(r.note));
    auto* traits = new juce::DynamicObject();
    const std::pair<const char*, double> valeurs[] = {
        {"grave", r.traits.grave},     {"medium", r.traits.medium},   {"aigu", r.traits.aigu},
        {"centroide", r.traits.centroide}, {"largeur", r.traits.largeur}, {"coups", r.traits.coups},
        {"attaques", r.traits.attaques}};
    for (const auto& [nom, valeur] : valeurs)
        traits->setProperty(nom, nombreJson(valeur));
    racine->setProperty("traits", juce::var(traits));
    racine->setProperty("familleUtilisee", r.familleUtilisee);
    racine->setProperty("secondes", nombreJson(r.secondes));
    racine->setProperty("frequence", r.frequence);
    if (r.zoneValide) {
        juce::Array<juce::var> zone{nombreJson(r.zoneBasHz), nombreJson(r.zoneHautHz)};
        racine->setProperty("zoneHz", zone);
    }
    juce::Array<juce::var> gains;
    for (int i = 0; i < r.nbCloches; ++i)
        gains.add(static_cast<double>(r.gains[static_cast<size_t>(i)]));
    racine->setProperty("gainsDb", gains);
    racine->setProperty("amount", nombreJson(r.quantite * 100.0));
    racine->setProperty("bypass", r.bypass);
    auto* ecart = new juce::DynamicObject();
    ecart->setProperty("avant", nombreJson(r.avant.ecart));
    ecart->setProperty("apres", nombreJson(r.apres.ecart));
    racine->setProperty("ecart", juce::var(ecart));
    auto* bosses = new juce::DynamicObject();
    bosses->setProperty("avant", nombreJson(r.avant.bossesEtTrous));
    bosses->setProperty("apres", nombreJson(r.apres.bossesEtTrous));
    racine->setProperty("bossesEtTrous", juce::var(bosses));
    auto* compensation = new juce::DynamicObject();
    compensation->setProperty("50", static_cast<double>(r.compensation50));
    compensation->setProperty("100", static_cast<double>(r.compensation100));
    compensation->setProperty("200", static_cast<double>(r.compensation200));
    racine->setProperty("compensationDb", juce::var(compensation));
    auto* sonie = new juce::DynamicObject();
    sonie->setProperty("entree", nombreJson(r.sonies.entree));
    if (r.sonies.sortie)
        sonie->setProperty("sortie", nombreJson(*r.sonies.sortie));
    racine->setProperty("sonieLufs", juce::var(sonie));
    f << juce::JSON::toString(tout).toStdString() << '\n';
}

} // namespace talve::cli
