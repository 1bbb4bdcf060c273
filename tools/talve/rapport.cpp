#include "talve/rapport.h"

#include <juce_core/juce_core.h>

#include <cmath>
#include <utility>

#include "coeur/calcul_courbe.h"
#include "dessin/cible.h"
#include "familles/confiance.h"
#include "moteur/quantite.h"
#include "talve/options.h"
#include "vues/nombres.h"
#include "vues/valeurs_vues.h"

namespace talve::cli {

namespace {

// L'entrée de la table de compensation pour cet Amount (0 à 2).
size_t entreeCompensation(double quantite) { return static_cast<size_t>(quantite * pasCompensationParUnite); }

// A source that is neither the name nor the sound reads as "rien"; nomSource gives "aucune" in the
// same case.
std::string texteSource(int source)
{
    return source == sourceNom ? "le nom de la piste" : source == sourceSon ? "le son" : "rien";
}

std::string nomSource(int source) { return source == sourceNom ? "nom" : source == sourceSon ? "son" : "aucune"; }

std::string lufs(double v) { return std::isfinite(v) ? nombreFrancais(v, 1) + " LUFS" : "silence"; }

// Keeps three decimals: 12.34567 becomes 12345.67, rounds to 12346 and gives 12.346. JSON has no
// infinity or NaN, so a non-finite value, such as the loudness of silence, becomes null.
juce::var nombreJson(double v) { return std::isfinite(v) ? juce::var(std::round(v * 1000.0) / 1000.0) : juce::var(); }

// fromUTF8 is needed because the plain juce::String constructor expects ASCII, and names may carry
// accents.
juce::var texteJson(const std::string& s) { return juce::var(juce::String::fromUTF8(s.c_str())); }

// L'Amount au dixième près (le pas du paramètre), sans « ,0 » pour un nombre entier.
std::string pourcent(double quantite)
{
    const double p = quantite * pourcentParUnite;
    return nombreFrancais(p, std::abs(p - std::round(p)) < 0.05 ? 0 : 1) + " %";
}

std::string texteVise(const Rapport& r)
{
    if (r.reference.empty())
        return texteCible(r.cible, r.pente);
    switch (r.provenance) {
    case Provenance::cible: return "la cible personnelle « " + r.reference + " »";
    case Provenance::sideChain: return "le side-chain";
    case Provenance::fichier: break;
    }
    return "la référence « " + r.reference + " »";
}

// Dans le JSON, comme dans l'élément REFERENCE du projet.
const char* nomProvenance(Provenance p)
{
    return p == Provenance::cible ? "cible" : p == Provenance::sideChain ? "side-chain" : "fichier";
}

// Ce que l'écoute a entendu du fichier : une part de son début, ou tout, rejoué en boucle.
std::string texteLecture(const Lecture& l)
{
    if (l.jouees <= l.fichier)
        return nombreFrancais(l.jouees, 1) + " s sur les " + nombreFrancais(l.fichier, 1) + " s du fichier (" +
               nombreFrancais(100.0 * l.jouees / l.fichier, 0) + " %)";
    return "tout le fichier (" + nombreFrancais(l.fichier, 1) + " s), joué " + nombreFrancais(l.jouees / l.fichier, 1) +
           " fois en boucle (" + nombreFrancais(l.jouees, 1) + " s)";
}

} // namespace

Rapport faireRapport(Appris appris, const Reference& reference, double frequence, double quantite, bool bypass,
                     const Sonies& sonies)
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
    r.cible = appris.cible;
    r.pente = appris.pente;
    r.perdus = appris.perdus;
    r.frequence = frequence;
    r.quantite = quantite;
    r.bypass = bypass;
    r.sonies = sonies;

    const auto c = calculerCourbe(appris, frequence, reference);
    if (appris.surReference && reference.presente) {
        r.reference = reference.nom;
        r.provenance = reference.provenance;
    }
    r.familleUtilisee = c.familleUtilisee;
    r.gains = c.reglage.gains;
    r.nbClochesUtiles = c.reglage.nbClochesUtiles;
    r.compensation50 = c.reglage.compensation[entreeCompensation(0.5)];
    r.compensation100 = c.reglage.compensation[entreeCompensation(1.0)];
    r.compensation200 = c.reglage.compensation[entreeCompensation(2.0)];
    r.zoneValide = c.dessin.valide && c.dessin.zoneHaut >= c.dessin.zoneBas;
    r.aVisee = c.dessin.valide && c.dessin.aVisee;
    if (r.zoneValide) {
        r.zoneBasHz = frequenceBande(c.dessin.zoneBas);
        r.zoneHautHz = frequenceBande(c.dessin.zoneHaut);
    }
    // Après : le banc à l'Amount en vigueur, lu aux centres des bandes, comme l'éditeur le mesure.
    r.avant = ecarts(c.dessin, Bandes{});
    r.apres = ecarts(c.dessin, correctionAuxBandes(c.reglage, bypass ? 0.0 : quantite));
    return r;
}

void ecrireTexte(std::ostream& f, const Rapport& r)
{
    f << "Piste        : " << r.nomPiste << '\n';
    f << "Instrument   : " << nomFamille(r.reconnue) << " (confiance " << nombreFrancais(r.confiance, 2) << ", "
      << motConfiance(r.confiance) << ", reconnu par " << texteSource(r.source) << ")\n";
    if (!r.note.empty())
        f << "Note         : " << r.note << '\n';
    if (r.choixManuel)
        f << "Choisi       : " << nomFamille(r.familleUtilisee) << " (à la main)\n";
    f << "Son écouté   : " << nombreFrancais(r.secondes, 1) << " s\n";
    if (r.lecture)
        f << "Lecture      : " << texteLecture(*r.lecture) << '\n';
    f << "Visé         : " << texteVise(r) << '\n';
    if (r.perdus > 0)
        f << "Perdus       : " << r.perdus << " échantillons que l'écoute n'a pas vus (le plug-in n'a pas suivi)\n";
    if (r.zoneValide)
        f << "Zone utile   : " << nombreFrancais(r.zoneBasHz, 0) << " Hz à " << nombreFrancais(r.zoneHautHz, 0) << " Hz\n";
    else
        f << "Zone utile   : aucune (pas de correction)\n";
    f << "Cloches (dB à 100 %) :\n";
    for (int i = 0; i < r.nbClochesUtiles; ++i) {
        f << "  " << juce::String(nombreFrancais(frequenceCloche(i), 0)).paddedLeft(' ', 6).toStdString() << " Hz  "
          << juce::String(nombreFrancais(r.gains[static_cast<size_t>(i)], 2)).paddedLeft(' ', 6).toStdString()
          << ((i % 3 == 2 || i + 1 == r.nbClochesUtiles) ? "\n" : "   ");
    }
    f << "Amount       : " << pourcent(r.quantite) << (r.bypass ? " (bypass)" : "") << '\n';
    // Sans ligne visée (zone trop étroite), des écarts mesurés à une ligne absente ne voudraient rien dire.
    if (r.aVisee) {
        f << (r.reference.empty()                      ? "Écart à la pente visée : "
              : r.provenance == Provenance::cible     ? "Écart à la cible       : "
              : r.provenance == Provenance::sideChain ? "Écart au side-chain    : "
                                                      : "Écart à la référence   : ")
          << nombreFrancais(r.avant.ecart, 1) << " dB → " << nombreFrancais(r.apres.ecart, 1) << " dB\n";
        f << "Bosses et trous        : " << nombreFrancais(r.avant.bossesEtTrous, 1) << " dB → "
          << nombreFrancais(r.apres.bossesEtTrous, 1) << " dB\n";
    } else {
        f << "Écart        : rien de visé dans la zone, aucun écart à mesurer\n";
    }
    f << "Compensation : " << nombreFrancais(r.compensation50, 2) << " dB à 50 %, " << nombreFrancais(r.compensation100, 2)
      << " dB à 100 %, " << nombreFrancais(r.compensation200, 2) << " dB à 200 %\n";
    f << "Sonie        : entrée " << lufs(r.sonies.entree);
    if (r.sonies.sortie) {
        f << ", sortie " << lufs(*r.sonies.sortie);
        // Une sonie de silence (trop court ou trop faible pour la mesure) n'a pas d'écart.
        if (std::isfinite(*r.sonies.sortie) && std::isfinite(r.sonies.entree))
            f << " (écart " << nombreFrancais(*r.sonies.sortie - r.sonies.entree, 2) << " LU)";
    }
    f << '\n';
    f << "Plug-in      : " << r.paquet.chemin << " (version " << r.paquet.version << ")\n";
    for (const auto& a : r.avis)
        f << "Avis         : " << a << '\n';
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
    racine->setProperty("reference", r.reference.empty() ? juce::var() : texteJson(r.reference));
    auto* vise = new juce::DynamicObject();
    vise->setProperty("texte", texteJson(texteVise(r)));
    if (r.reference.empty()) {
        vise->setProperty("cible", texteJson(nomsCibles[r.cible >= 0 && r.cible < nbCibles ? r.cible : cibleRose]));
        vise->setProperty("penteDbOct", penteCible(r.cible, r.pente));
    } else {
        vise->setProperty("provenance", nomProvenance(r.provenance));
    }
    racine->setProperty("vise", juce::var(vise));
    if (r.lecture) {
        auto* lecture = new juce::DynamicObject();
        lecture->setProperty("jouees", nombreJson(r.lecture->jouees));
        lecture->setProperty("fichier", nombreJson(r.lecture->fichier));
        lecture->setProperty("passes", nombreJson(r.lecture->jouees / r.lecture->fichier));
        racine->setProperty("lecture", juce::var(lecture));
    }
    racine->setProperty("perdus", static_cast<juce::int64>(r.perdus));
    racine->setProperty("frequence", r.frequence);
    if (r.zoneValide) {
        juce::Array<juce::var> zone{nombreJson(r.zoneBasHz), nombreJson(r.zoneHautHz)};
        racine->setProperty("zoneHz", zone);
    }
    juce::Array<juce::var> gains;
    for (int i = 0; i < r.nbClochesUtiles; ++i)
        gains.add(static_cast<double>(r.gains[static_cast<size_t>(i)]));
    racine->setProperty("gainsDb", gains);
    racine->setProperty("amount", nombreJson(r.quantite * pourcentParUnite));
    racine->setProperty("bypass", r.bypass);
    if (r.aVisee) {
        auto* ecart = new juce::DynamicObject();
        ecart->setProperty("avant", nombreJson(r.avant.ecart));
        ecart->setProperty("apres", nombreJson(r.apres.ecart));
        racine->setProperty("ecart", juce::var(ecart));
        auto* bosses = new juce::DynamicObject();
        bosses->setProperty("avant", nombreJson(r.avant.bossesEtTrous));
        bosses->setProperty("apres", nombreJson(r.apres.bossesEtTrous));
        racine->setProperty("bossesEtTrous", juce::var(bosses));
    }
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
    auto* paquet = new juce::DynamicObject();
    paquet->setProperty("chemin", texteJson(r.paquet.chemin));
    paquet->setProperty("version", texteJson(r.paquet.version));
    racine->setProperty("plugin", juce::var(paquet));
    juce::Array<juce::var> avis;
    for (const auto& a : r.avis)
        avis.add(texteJson(a));
    racine->setProperty("avis", avis);
    f << juce::JSON::toString(tout).toStdString() << '\n';
}

} // namespace talve::cli
