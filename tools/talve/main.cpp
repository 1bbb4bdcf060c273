// talve : analyse et rendu d'un fichier par le vrai paquet VST3, chargé comme une station le charge.
#include <algorithm>
#include <iostream>

#include "dessin/cible.h"
#include "moteur/quantite.h"
#include "processeur/parametres.h"
#include "talve/aide.h"
#include "talve/arguments.h"
#include "talve/avis.h"
#include "talve/capture.h"
#include "talve/commande_cible.h"
#include "talve/ecoute_piste.h"
#include "talve/echec.h"
#include "talve/etat_fichier.h"
#include "talve/fichier_audio.h"
#include "talve/formats_audio.h"
#include "talve/lot.h"
#include "talve/mesure_sonie.h"
#include "talve/paquet.h"
#include "talve/pilote.h"
#include "talve/piste_absurde.h"
#include "talve/rapport.h"

namespace talve::cli {

namespace {

// Sous ce niveau de crête, aucune trame n'atteint les −70 dB sous lesquels le plug-in n'entend pas de son.
constexpr float creteSonMin = 0.000316f; // −70 dBFS

juce::File fichier(const std::string& chemin)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile(juce::String::fromUTF8(chemin.c_str()));
}

bool sansSon(const PisteAudio& piste)
{
    // Par tranches : une piste qui a du son le montre d'ordinaire dès ses premières secondes.
    constexpr int tranche = 1 << 16;
    const auto& e = piste.echantillons;
    for (int debut = 0; debut < e.getNumSamples(); debut += tranche)
        for (int c = 0; c < e.getNumChannels(); ++c)
            if (e.getMagnitude(c, debut, std::min(tranche, e.getNumSamples() - debut)) >= creteSonMin)
                return false;
    return true;
}

Rapport rapportDe(hote::HoteSansTete& h, const PisteAudio& piste, const Sonies& sonies,
                  const std::optional<Lecture>& lecture, const Avis& avis)
{
    const auto etatHote = h.etatHote();
    auto r = faireRapport(apprisDans(etatHote), referenceDans(etatHote), piste.frequence,
                          h.valeur(idParametre::amount) / pourcentParUnite, bypassActif(h), sonies);
    r.lecture = lecture;
    r.paquet = {h.description().fileOrIdentifier.toStdString(), h.description().version.toStdString()};
    r.avis = avis.tous();
    return r;
}

// --quiet : rien d'autre que les erreurs, et le JSON s'il est demandé.
void imprimer(const Options& o, const Rapport& r)
{
    if (o.json)
        ecrireJson(std::cout, r);
    else if (!o.silencieux)
        ecrireTexte(std::cout, r);
}

int executer(const Options& o, Avis& avis)
{
    const auto entree = fichier(o.entree);
    if (o.commande == Commande::rendu) {
        verifierSortie(entree, fichier(o.sortie));
        verifierExtensionSortie(fichier(o.sortie));
        for (const auto& autre : {o.etatSortie, o.capture})
            if (autre)
                verifierSortie(entree, fichier(*autre));
    }
    auto piste = lirePiste(entree);
    const int canaux = piste.echantillons.getNumChannels();
    if (canaux > canauxTraites(piste))
        avis.dire(std::to_string(canaux) + " canaux : seuls les deux premiers sont corrigés, les autres sont recopiés "
                                           "tels quels.");
    if (presqueToutAbsurde(piste, canauxTraites(piste)))
        throw Echec{Code::sonAbsurde, "Son absurde : presque tout " + o.entree +
                                          " est fait de NaN, d'infinis ou d'échantillons au-delà de +60 dBFS ; "
                                          "le plug-in n'en apprendrait rien."};
    if (sansSon(piste))
        throw Echec{Code::pasDeSon, "Pas de son : " + o.entree + " reste sous −70 dBFS, le plug-in n'entendrait rien."};

    Choix choix;
    choix.paquet = juce::String::fromUTF8(paquetAcharger(o.plugin).c_str());
    choix.piste = o.piste ? juce::String::fromUTF8(o.piste->c_str()) : entree.getFileNameWithoutExtension();
    choix.amount = auPas("--amount", o.amount, amountPas, "%", avis);
    choix.famille = o.famille;
    choix.cible = o.cible;
    choix.pente = auPas("--pente", o.pente, pentePas, "dB/oct", avis);
    choix.bypass = o.bypass;
    if (o.reference)
        choix.reference = ecouterFichierReference(fichier(*o.reference));
    if (o.ciblePerso)
        choix.reference = referencePersonnelle(*o.ciblePerso);
    std::optional<juce::MemoryBlock> etatDonne;
    if (o.etat)
        etatDonne = lireEtatHote(fichier(*o.etat));
    // Le format de la sortie est vérifié avant l'écoute : un rendu impossible ne la fait pas attendre.
    std::optional<EcrivainPiste> sortie;
    if (o.commande == Commande::rendu)
        sortie.emplace(fichier(o.sortie), piste, avis);

    Progression progression(o.silencieux);
    // Un état qui tient une écoute finie passe tel quel à l'instance du rendu ; sinon on écoute.
    juce::MemoryBlock etatAppris;
    std::optional<Lecture> lecture;
    const Appris apprisDonne = etatDonne ? apprisDans(*etatDonne) : Appris{};
    if (apprisDonne.appris) {
        if (o.piste)
            avis.dire("--piste est sans effet : l'état donné tient déjà une écoute finie, reconnue d'après « " +
                      apprisDonne.nom + " ».");
        etatAppris = *etatDonne;
    } else {
        auto ecoute = ouvrirPlugin(etatDonne ? &*etatDonne : nullptr, choix, piste);
        if (!apprisDe(*ecoute).appris)
            lecture = apprendre(*ecoute, piste, progression);
        if (o.commande == Commande::analyse) {
            imprimer(o, rapportDe(*ecoute, piste, {sonieIntegree(piste.echantillons, piste.frequence), std::nullopt},
                                  lecture, avis));
            return 0;
        }
        etatAppris = ecoute->etatHote();
    }

    // Le rendu : une instance neuve reçoit l'état appris, comme un projet rouvert.
    auto rendu = ouvrirPlugin(&etatAppris, choix, piste);
    mettreEnPlace(*rendu, choix, piste);
    const auto sonies = rendre(*rendu, piste, *sortie, progression);
    if (o.etatSortie)
        ecrireOctets(fichier(*o.etatSortie), rendu->etatHote());
    if (o.capture)
        capturerEditeur(*rendu, fichier(*o.capture));
    imprimer(o, rapportDe(*rendu, piste, sonies, lecture, avis));
    return 0;
}

} // namespace

} // namespace talve::cli

int main(int argc, char* argv[])
{
    using namespace talve::cli;
    try {
        const auto options = lireArguments(argc, argv);
        if (options.commande == Commande::aide) {
            std::cout << texteAide(options.aideDe);
            return 0;
        }
        if (options.commande == Commande::version) {
            const auto paquet = chercherPaquet(options.plugin).choisi;
            std::cout << "talve " TALVE_VERSION "\nPaquet : " << (paquet.empty() ? "introuvable" : paquet) << '\n';
            return 0;
        }
        if (options.capture || options.captures)
            exigerEcran(argc, argv);
        Avis avis(options.silencieux);
        for (const auto& a : optionsSansEffet(options))
            avis.dire(a);
        if (options.commande == Commande::cibleApprendre || options.commande == Commande::cibleListe ||
            options.commande == Commande::cibleSupprimer) {
            const talve::hote::Session session;
            return executerCible(options);
        }
        if (options.commande == Commande::lot) {
            // Les arrondis se disent une fois pour tout le lot ; chaque rendu reçoit la valeur arrondie.
            auto arrondies = options;
            arrondies.amount = auPas("--amount", options.amount, talve::amountPas, "%", avis);
            arrondies.pente = auPas("--pente", options.pente, talve::pentePas, "dB/oct", avis);
            return executerLot(arrondies, avis);
        }
        const talve::hote::Session session;
        return executer(options, avis);
    } catch (const Echec& e) {
        std::cerr << prefixeMessage << e.message << '\n';
        return static_cast<int>(e.code);
    }
}
