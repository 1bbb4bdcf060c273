#pragma once
// Le vrai paquet piloté comme par une station : le charger et le régler, puis mettre la courbe apprise
// en place avant le premier échantillon rendu.
#include <memory>
#include <optional>

#include "coeur/appris.h"
#include "coeur/ecoute_reference.h"
#include "coeur/reference.h"
#include "hote/hote_sans_tete.h"
#include "talve/avis.h"
#include "talve/fichier_audio.h"
#include "talve/progression.h"
#include "talve/rapport.h"

namespace talve::cli {

// Les blocs que l'outil donne au plug-in, comme une station à l'export.
constexpr int tailleBloc = 2048;

// Ce que la ligne de commande demande au plug-in ; ce qui manque reste tel que l'état le donne.
struct Choix {
    juce::String paquet; // le paquet du plug-in à charger
    juce::String piste;
    std::optional<float> amount;
    std::optional<int> famille, cible;
    std::optional<float> pente;
    std::optional<Reference> reference; // visée à la place de la pente
    bool bypass = false;
};

// Écoute un fichier de référence comme le plug-in l'écouterait. Lève Echec (referenceRefusee).
Reference ecouterFichierReference(const juce::File& fichier);
// Le même, tel qu'une cible l'apprend (son nom, sa fréquence, son spectre).
EcouteCible ecouterFichierCible(const juce::File& fichier);

// Le plug-in n'a que deux canaux : les suivants sont recopiés tels quels.
int canauxTraites(const PisteAudio& piste);

// Charge le paquet, restaure l'état s'il y en a un, nomme la piste, règle et prépare. Lève Echec.
std::unique_ptr<hote::HoteSansTete> ouvrirPlugin(const juce::MemoryBlock* etatHote, const Choix& choix,
                                                 const PisteAudio& piste);

// Une valeur de --amount ou --pente arrondie au pas du paramètre ; l'arrondi est dit dans avis.
std::optional<float> auPas(const char* option, std::optional<float> demande, float pas, const char* unite, Avis& avis);

// Le bypass tel que l'hôte le tient.
bool bypassActif(const hote::HoteSansTete& h);

// L'appris tel que le plug-in l'enregistre (vide s'il n'a pas encore fini d'écouter).
Appris apprisDe(hote::HoteSansTete& h);

// Sur un plug-in qui a appris (restauré) : la courbe en place, fondus et lissages finis sur du
// silence, puis remet les filtres à zéro : le rendu qui suit commence avec la courbe pleinement en place.
void mettreEnPlace(hote::HoteSansTete& h, const Choix& choix, const PisteAudio& piste);

// Traite la piste entière en place (les canaux au-delà du deuxième ne sont pas touchés) et l'écrit à mesure
// dans sortie, finie au dernier bloc ; rend la sonie de l'entrée et de la sortie, mesurées au fil du rendu sur un
// second fil.
Sonies rendre(hote::HoteSansTete& h, PisteAudio& piste, EcrivainPiste& sortie, Progression& progression);

} // namespace talve::cli
