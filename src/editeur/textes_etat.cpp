#include "editeur/textes_etat.h"

#include <cmath>

#include "ecoute/budget_ecoute.h"
#include "editeur/textes.h"
#include "familles/confiance.h"
#include "familles/familles.h"
#include "vues/nom_reference.h"
#include "vues/valeurs_vues.h"

namespace talve {

namespace {
// Le budget d'écoute, écrit tel quel dans la pastille.
constexpr int secondesBudget = static_cast<int>(budgetEcouteSecondes);
constexpr double secondesSansSon = 0.05;
constexpr float fonduFini = 0.999f;
constexpr double pourcent = 100.0;

// The converted string is a copy, so it stays valid after the name returned by nomFamille is gone.
juce::String famille(int valeur) { return utf8(nomFamille(valeur).c_str()); }

juce::String compteSecondes(const juce::String& debut, double secondes)
{
    return debut + juce::String(static_cast<int>(secondes)) + " / " + juce::String(secondesBudget) + utf8(" s de son");
}

// Ce que le travailleur écoute pour la référence : le side-chain, l'un des fichiers d'une cible, ou un fichier.
juce::String ecouteDeReference(const Releve& r)
{
    if (r.sideChainEnEcoute)
        return utf8("SIDE-CHAIN… ");
    if (r.fichiersReference > 1)
        return "CIBLE " + juce::String(r.fichierReference) + "/" + juce::String(r.fichiersReference) + utf8("… ");
    return utf8("RÉFÉRENCE… ");
}

void poserEtat(TextesEtat& t, const Affichage& a, bool ecoute, const Palette& p)
{
    const auto& r = a.releve;
    const auto enAttente = [&] {
        t.etat = EtatPastille::attente;
        t.ligneEtat = utf8("EN ATTENTE DU SON · lance la lecture");
        t.couleurEtat = p.texteDiscret;
    };
    const auto compte = [&](const juce::String& debut, double secondes) {
        t.ligneEtat = compteSecondes(debut, secondes);
        t.couleurEtat = p.ambre;
        t.progresEtat = static_cast<float>(secondes / secondesBudget);
    };
    if (a.bypass) {
        t.etat = EtatPastille::bypass;
        t.ligneEtat = utf8("BYPASS · le son d'origine, même volume");
        t.couleurEtat = p.rose;
    } else if (ecoute && r.sonAbsurde) {
        // Le compte des secondes resterait figé, et « en attente du son » serait faux : le son est là.
        t.etat = EtatPastille::absurde;
        t.ligneEtat = utf8("SON ABSURDE · NaN, infini ou démesuré");
        t.couleurEtat = p.rose;
    } else if (ecoute && r.reecoute) {
        t.etat = EtatPastille::reecoute;
        compte(utf8("JE RÉÉCOUTE… "), r.secondes);
    } else if (ecoute && r.secondes >= secondesSansSon) {
        t.etat = EtatPastille::ecoute;
        compte(utf8("J'ÉCOUTE… "), r.secondes);
    } else if (r.referenceEnEcoute) {
        // Tant que la piste n'a pas de son, ce que le travailleur écoute pour la référence se dit à sa place.
        t.etat = EtatPastille::reference;
        compte(ecouteDeReference(r), r.secondesReference);
    } else if (ecoute || !a.courbePresente) {
        enAttente();
    } else if (a.fondu < fonduFini) {
        t.etat = EtatPastille::pose;
        t.ligneEtat = utf8("JE POSE LA COURBE…");
        t.couleurEtat = p.vert;
        t.progresEtat = a.fondu;
    } else {
        t.etat = EtatPastille::applique;
        t.ligneEtat = utf8("APPLIQUÉ · courbe figée");
        t.couleurEtat = p.vertApplique;
    }
}

juce::String reconnaissance(const Releve& r, int familleChoisie, bool nomDePiste)
{
    const auto& appris = r.copieAppris;
    if (!appris.appris && !nomDePiste)
        return utf8("Piste sans nom : en LV2, l'hôte ne le transmet pas");
    if (!appris.appris)
        return r.nomPiste.empty() ? juce::String("Piste sans nom")
                                  : utf8("Piste « ") + utf8(r.nomPiste.c_str()) + utf8(" »");
    const auto f = famille(r.familleUtilisee);
    if (familleChoisie != familleAuto)
        return utf8("Instrument choisi à la main : ") + f;
    if (appris.source == sourceNom)
        return utf8("Reconnu : ") + f + utf8(" — d'après le nom de la piste « ") + utf8(appris.nom.c_str())
               + utf8(" »");
    const double c = r.confianceUtilisee;
    return utf8("Reconnu au son : ") + f + " (confiance " + juce::String(juce::roundToInt(pourcent * c)) + " % : "
           + utf8(motConfiance(c)) + ")";
}

// Ce que la correction vise, quand ce n'est pas la pente : la référence, ou son absence.
juce::String visee(const Affichage& a)
{
    const auto& r = a.releve;
    if (viseLaReference(r))
        return utf8(" Visé : ") + articleReference(r.reference) + " " + utf8(nomReference(r.reference).c_str()) + ".";
    if (a.viserReference)
        return utf8(" Aucune référence chargée : la pente reste visée.");
    return {};
}

// Les échantillons que l'écoute n'a pas vus (le plug-in n'a pas suivi), en secondes.
juce::String pertes(const Releve& r)
{
    if (r.perdus == 0)
        return {};
    // Samples divided by the rate give seconds: 22050 lost at 44100 Hz read as "0,5".
    const double secondes = static_cast<double>(r.perdus) / frequenceAjustement(r.reglage);
    return utf8(" (") + texteNombre(secondes, 1) + utf8(" s de son perdues : le plug-in n'a pas suivi)");
}

juce::String detail(const Affichage& a, bool nomDePiste)
{
    const auto& r = a.releve;
    const auto& appris = r.copieAppris;
    if (r.sonAbsurde)
        return utf8("Presque tout ce qui arrive est absurde (NaN, infinis ou plus de +60 dBFS) : je n'en apprends "
                    "rien. Regarde ce qui précède Talve sur la piste.");
    if (r.reecoute)
        return utf8("Je réécoute : l'ancienne courbe reste en place, la nouvelle arrivera en fondu.");
    const auto& refus = a.erreurReference.empty() ? r.erreurReference : a.erreurReference;
    if (!refus.empty())
        return utf8("Référence refusée : ") + utf8(refus.c_str()) + ".";
    if (r.sideChainEnEcoute)
        return utf8(a.sideChainBranche ? "J'écoute le side-chain que l'hôte envoie à Talve (20 s de son, les silences "
                                         "ne comptent pas), puis je le vise."
                                       : "Le side-chain n'est plus branché : j'attends que l'hôte y envoie du son.");
    const auto& note = a.noteReference.empty() ? r.messageReference : a.noteReference;
    if (!note.empty())
        return utf8(note.c_str()) + ".";
    if (!appris.appris && !nomDePiste)
        return utf8("Je reconnaîtrai l'instrument au son seul, à la fin de l'écoute (sans nom de piste en LV2). "
                    "Les silences ne comptent pas.");
    if (!appris.appris)
        return utf8("Je reconnaîtrai l'instrument à la fin de l'écoute (le nom de la piste d'abord, puis le son). "
                    "Les silences ne comptent pas.");
    if (!appris.note.empty())
        return utf8(appris.note.c_str());
    return "Appris sur " + juce::String(juce::roundToInt(appris.secondes)) + utf8(" s de son") + pertes(r) + "."
           + visee(a) + utf8(" La courbe est figée et enregistrée dans le projet ; « Réécouter » la refait.");
}
}

TextesEtat composerTextesEtat(const Affichage& affichage, bool ecoute, int familleChoisie, const Palette& palette,
                              bool nomDePiste)
{
    TextesEtat t;
    poserEtat(t, affichage, ecoute, palette);
    t.ligneReconnaissance = reconnaissance(affichage.releve, familleChoisie, nomDePiste);
    t.ligneDetail = detail(affichage, nomDePiste);
    return t;
}

} // namespace talve
