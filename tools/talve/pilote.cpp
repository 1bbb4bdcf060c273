#include "talve/pilote.h"

#include <algorithm>
#include <cmath>

#include "dessin/cible.h"
#include "vues/nombres.h"
#include "moteur/quantite.h"
#include "processeur/parametres.h"
#include "processeur/reference_fichier.h"
#include "talve/suivi_rendu.h"
#include "talve/echec.h"
#include "talve/etat_fichier.h"
#include "talve/mots.h"

namespace talve::cli {

namespace {

constexpr int canauxPlugin = 2;

// Entre deux points de la barre de progression.
constexpr double trancheSecondes = 0.5;
// Mise en place : du silence pour les fondus (au plus 0,8 s après un réglage) et les lissages de
// l'Amount (quelques dixièmes de seconde).
constexpr double silenceStabilisation = 4.0;

// Un nombre donné sur la ligne de commande, sans zéros inutiles : « 75,55 », « -1,3 ».
std::string nombreDemande(float v)
{
    auto texte = nombreFrancais(v, 3);
    while (texte.back() == '0')
        texte.pop_back();
    if (texte.back() == ',')
        texte.pop_back();
    return texte;
}

// L'appris a été fait (ou refait) pour les réglages que l'hôte a transmis.
bool faitPour(const juce::MemoryBlock& etatHote, const hote::HoteSansTete& h)
{
    const auto a = apprisDans(etatHote);
    const int cible = static_cast<int>(std::lround(h.valeur(idParametre::cible)));
    const bool surReference = h.valeur(idParametre::reference) > seuilInterrupteur && referenceDans(etatHote).presente;
    return a.appris && a.famille == static_cast<int>(std::lround(h.valeur(idParametre::famille))) && a.cible == cible
           && (cible != ciblePenteLibre || std::abs(a.pente - h.valeur(idParametre::pente)) <= toleranceChangementPente)
           && a.surReference == surReference;
}

} // namespace

namespace {

// L'écoute entière d'un fichier, comme le plug-in écoute une référence. Lève Echec (referenceRefusee).
void ecouterFichier(const juce::File& fichier, EcouteReference& ecoute)
{
    const auto chemin = fichier.getFullPathName().toStdString();
    if (!fichier.existsAsFile())
        throw Echec{Code::referenceRefusee, "Référence introuvable : " + chemin};
    SourceReference source;
    const auto erreur = ouvrirReference(fichier, source);
    if (!erreur.empty())
        throw Echec{Code::referenceRefusee, "Référence refusée : " + erreur + "."};
    ecoute.commencer(std::move(source));
    if (ecoute.avancer(lectureReferenceMaxSecondes) != EcouteReference::Etat::finie)
        throw Echec{Code::referenceRefusee, "Référence refusée : " + chemin +
                                                " n'a pas assez de son (les silences et les passages très faibles ne "
                                                "comptent pas)."};
}

} // namespace

Reference ecouterFichierReference(const juce::File& fichier)
{
    EcouteReference ecoute;
    ecouterFichier(fichier, ecoute);
    return ecoute.resultat();
}

EcouteCible ecouterFichierCible(const juce::File& fichier)
{
    EcouteReference ecoute;
    ecouterFichier(fichier, ecoute);
    return ecoute.ecouteCible();
}

int canauxTraites(const PisteAudio& piste) { return std::min(canauxPlugin, piste.echantillons.getNumChannels()); }

std::unique_ptr<hote::HoteSansTete> ouvrirPlugin(const juce::MemoryBlock* etatHote, const Choix& choix,
                                                 const PisteAudio& piste)
{
    juce::String erreur;
    auto h = hote::HoteSansTete::charger(choix.paquet, erreur);
    if (h == nullptr)
        throw Echec{Code::plugin, "Le plug-in ne se charge pas : " + erreur.toStdString()};
    if (etatHote != nullptr)
        h->restaurerHote(*etatHote);
    h->nommerPiste(choix.piste);
    if (choix.famille)
        h->definir(idParametre::famille, static_cast<float>(*choix.famille));
    if (choix.cible)
        h->definir(idParametre::cible, static_cast<float>(*choix.cible));
    if (choix.pente)
        h->definir(idParametre::pente, *choix.pente);
    if (choix.amount)
        h->definir(idParametre::amount, *choix.amount);
    // La référence passe par l'état, comme d'un projet : le plug-in la reprend sans rien écouter de plus.
    if (choix.reference) {
        h->restaurer(avecReference(h->etat(), *choix.reference));
        h->definir(idParametre::reference, 1.0f);
    }
    // Le bypass n'est posé qu'à la mise en place : il ne change rien à l'écoute.
    const int canaux = canauxTraites(piste);
    if (!h->disposer(canaux, canaux))
        throw Echec{Code::plugin, "Le plug-in refuse " + compte(canaux, "canal", "canaux") + "."};
    // Un export hors ligne : le plug-in attend son travailleur, rien ne se perd et le même fichier donne
    // le même résultat, machine chargée ou non.
    h->rendreHorsLigne(true);
    h->preparer(piste.frequence, tailleBloc);
    return h;
}

std::optional<float> auPas(const char* option, std::optional<float> demande, float pas, const char* unite, Avis& avis)
{
    if (!demande)
        return demande;
    // Le paramètre ne montre et n'enregistre que des multiples de son pas, quand le plug-in se servirait de la
    // valeur donnée : c'est elle qui passe, arrondie, pour que le rapport dise ce qui a été appliqué.
    const float arrondi = std::round(*demande / pas) * pas;
    if (std::abs(arrondi - *demande) > pas / 1000.0f)
        avis.dire(std::string(option) + " " + nombreDemande(*demande) + " : le plug-in règle par pas de " +
                  nombreFrancais(pas, 1) + " " + unite + ", " + nombreFrancais(arrondi, 1) + " " + unite +
                  " appliqués.");
    return arrondi;
}

bool bypassActif(const hote::HoteSansTete& h) { return h.valeur(idParametre::bypass) > seuilInterrupteur; }

Appris apprisDe(hote::HoteSansTete& h) { return apprisDans(h.etatHote()); }

void mettreEnPlace(hote::HoteSansTete& h, const Choix& choix, const PisteAudio& piste)
{
    // Hors ligne, le travailleur prend l'état et les réglages avant le premier bloc : la courbe arrive
    // dès lui. Fondus et lissages finissent sur du silence, puis les filtres repartent de zéro ; la
    // courbe, l'Amount et la compensation restent en place.
    h.definir(idParametre::bypass, choix.bypass || bypassActif(h) ? 1.0f : 0.0f);
    const int canaux = canauxTraites(piste);
    juce::AudioBuffer<float> silence(canaux, tailleBloc);
    for (double joue = 0; joue < silenceStabilisation; joue += tailleBloc / piste.frequence) {
        silence.clear();
        h.traiter(silence);
    }
    if (!faitPour(h.etatHote(), h))
        throw Echec{Code::plugin, "Le plug-in n'a pas mis sa courbe en place pour ces réglages."};
    h.instance().reset();
}

Sonies rendre(hote::HoteSansTete& h, PisteAudio& piste, EcrivainPiste& fichierSortie, Progression& progression)
{
    auto& e = piste.echantillons;
    const int canaux = canauxTraites(piste);
    const int blocsParEtape = std::max(1, static_cast<int>(trancheSecondes * piste.frequence / tailleBloc));
    float* const* pistes = e.getArrayOfWritePointers();
    SuiviRendu suivi(pistes, e.getNumChannels(), e.getNumSamples(), piste.frequence, tailleBloc, fichierSortie);
    int numero = 0;
    for (int debut = 0; debut < e.getNumSamples() && suivi.entreeMesuree(numero); debut += tailleBloc, ++numero) {
        // Le plug-in travaille dans la piste même : une vue sur ses canaux, sans copie.
        juce::AudioBuffer<float> bloc(pistes, canaux, debut, std::min(tailleBloc, e.getNumSamples() - debut));
        h.traiter(bloc);
        suivi.traite(numero);
        if (numero % blocsParEtape == 0)
            progression.montrer("Rendu ", static_cast<double>(debut) / e.getNumSamples(),
                                nombreFrancais(debut / piste.frequence, 1) + " s");
    }
    const auto sonies = suivi.finir();
    fichierSortie.finir();
    progression.finir("Rendu fini : " + nombreFrancais(e.getNumSamples() / piste.frequence, 1) + " s.");
    return sonies;
}

} // namespace talve::cli
