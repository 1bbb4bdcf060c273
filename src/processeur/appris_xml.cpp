#include "processeur/appris_xml.h"

#include <string>

#include "dessin/decalage.h"
#include "processeur/attributs_xml.h"
#include "processeur/texte_bandes.h"

namespace talve::etat {

const juce::Identifier nomElementAppris("APPRIS");

namespace {

constexpr int versionFormat = 1;

namespace attr {
const juce::Identifier v("v"), appris("appris"), spectre("spectre"), bruit("bruit"), aBruit("aBruit"),
    grave("grave"), medium("medium"), aigu("aigu"), coups("coups"), attaques("attaques"), largeur("largeur"),
    centroide("centroide"), secondes("secondes"), perdus("perdus"), reconnue("reconnue"), confiance("confiance"), source("source"),
    nom("nom"), note("note"), aCourbe("aCourbe"), correction("correction"), famille("famille"), cible("cible"),
    pente("pente"), surReference("reference");
}

// Dans l'ordre où elementAppris les écrit.
const std::initializer_list<const juce::Identifier*> attributs = {
    &attr::v, &attr::appris, &attr::spectre, &attr::bruit, &attr::aBruit, &attr::grave, &attr::medium,
    &attr::aigu, &attr::coups, &attr::attaques, &attr::largeur, &attr::centroide, &attr::secondes, &attr::perdus,
    &attr::reconnue, &attr::confiance, &attr::source, &attr::nom, &attr::note, &attr::aCourbe,
    &attr::correction, &attr::famille, &attr::cible, &attr::pente, &attr::surReference};

// Bornes des valeurs relues, pour qu'un projet abîmé ou hostile ne puisse rien pousser hors plage.
constexpr double coupsMin = -10.0, coupsMax = 60.0;
constexpr double attaquesMax = 1000.0, largeurMax = 100.0, centroideMax = 30000.0;
// Autant d'échantillons que de secondes au plus, à 192 kHz : des nombres entiers exacts en double.
constexpr double perdusMax = secondesMax * 192000.0;
// Inclusive bound: a stored 7 comes back as 3.
constexpr int sourceMax = 3;
// Une note de Talve tient en une phrase.
constexpr int caracteresNoteMax = 512;

} // namespace

juce::ValueTree elementAppris(const Appris& a)
{
    juce::ValueTree e(nomElementAppris);
    // The nullptr given to setProperty is the undo manager: nothing here is recorded for undo.
    e.setProperty(attr::v, versionFormat, nullptr);
    e.setProperty(attr::appris, a.appris, nullptr);
    // With nothing learned, only v and a false flag are written, and lireAppris gives up on that
    // flag.
    if (!a.appris)
        return e;
    e.setProperty(attr::spectre, encoderBandes(a.spectre), nullptr);
    e.setProperty(attr::bruit, encoderBandes(a.bruit), nullptr);
    e.setProperty(attr::aBruit, a.aBruit, nullptr);
    e.setProperty(attr::grave, a.grave, nullptr);
    e.setProperty(attr::medium, a.medium, nullptr);
    e.setProperty(attr::aigu, a.aigu, nullptr);
    e.setProperty(attr::coups, a.coups, nullptr);
    e.setProperty(attr::attaques, a.attaques, nullptr);
    e.setProperty(attr::largeur, a.largeur, nullptr);
    e.setProperty(attr::centroide, a.centroide, nullptr);
    e.setProperty(attr::secondes, a.secondes, nullptr);
    // Seulement s'il y en a : un projet sans perte s'écrit comme avant que les pertes ne se comptent.
    if (a.perdus > 0)
        e.setProperty(attr::perdus, static_cast<double>(a.perdus), nullptr);
    e.setProperty(attr::reconnue, a.reconnue, nullptr);
    e.setProperty(attr::confiance, a.confiance, nullptr);
    e.setProperty(attr::source, a.source, nullptr);
    // A juce::String built directly from a char pointer expects ASCII, so accented names and notes
    // must go through fromUTF8.
    e.setProperty(attr::nom, juce::String::fromUTF8(a.nom.c_str()), nullptr);
    e.setProperty(attr::note, juce::String::fromUTF8(a.note.c_str()), nullptr);
    e.setProperty(attr::aCourbe, a.aCourbe, nullptr);
    if (a.aCourbe)
        e.setProperty(attr::correction, encoderBandes(a.correction), nullptr);
    e.setProperty(attr::famille, a.famille, nullptr);
    e.setProperty(attr::cible, a.cible, nullptr);
    e.setProperty(attr::pente, static_cast<double>(a.pente), nullptr);
    // Seulement si la correction vise une référence : un projet sans référence s'écrit comme avant elles.
    if (a.surReference)
        e.setProperty(attr::surReference, true, nullptr);
    return e;
}

Appris lireAppris(const juce::ValueTree& e)
{
    if (!e.isValid())
        return {};
    LectureElement l(e);
    Appris a;
    // Sans écoute finie, rien d'autre n'est lu.
    if (!l.booleen(attr::appris) || !l.bandes(attr::spectre, niveauAbsent, niveauEnregistreMax, a.spectre))
        return {};
    a.appris = true;
    const bool bruitLu = l.bandes(attr::bruit, niveauAbsent, niveauEnregistreMax, a.bruit);
    a.aBruit = l.booleen(attr::aBruit) && bruitLu;
    if (!a.aBruit)
        a.bruit = bandesUniformes(niveauAbsent);
    a.grave = l.nombre(attr::grave, 0, 0, 1);
    a.medium = l.nombre(attr::medium, 0, 0, 1);
    a.aigu = l.nombre(attr::aigu, 0, 0, 1);
    a.coups = l.nombre(attr::coups, 0, coupsMin, coupsMax);
    a.attaques = l.nombre(attr::attaques, 0, 0, attaquesMax);
    a.largeur = l.nombre(attr::largeur, 0, 0, largeurMax);
    a.centroide = l.nombre(attr::centroide, 0, 0, centroideMax);
    a.secondes = l.nombre(attr::secondes, 0, 0, secondesMax);
    a.perdus = static_cast<std::uint64_t>(l.nombre(attr::perdus, 0, 0, perdusMax));
    a.reconnue = l.entier(attr::reconnue, familleIncertaine, 1, familleIncertaine);
    a.confiance = l.nombre(attr::confiance, 0, 0, 1);
    a.source = l.entier(attr::source, sourceAucune, 0, sourceMax);
    a.nom = l.texte(attr::nom, caracteresNomMax);
    a.note = l.texte(attr::note, caracteresNoteMax);
    const bool correctionLue = l.bandes(attr::correction, static_cast<float>(correctionMin),
                                        static_cast<float>(correctionMax), a.correction);
    a.aCourbe = l.booleen(attr::aCourbe) && correctionLue;
    if (!a.aCourbe)
        a.correction = {};
    a.famille = l.entier(attr::famille, familleAuto, 0, nbFamillesParametre - 1);
    a.cible = l.entier(attr::cible, cibleRose, 0, nbCibles - 1);
    a.pente = static_cast<float>(l.nombre(attr::pente, penteParDefaut, penteLibreMin, penteLibreMax));
    a.surReference = l.booleen(attr::surReference);
    // Un enregistrement abîmé n'est pas une écoute finie : on réécoute plutôt que d'en garder des morceaux.
    return l.abime() ? Appris{} : a;
}

juce::ValueTree elementApprisDepuisXml(const juce::XmlElement& xml)
{
    return copieReduite(xml, nomElementAppris, attributs);
}

} // namespace talve::etat
