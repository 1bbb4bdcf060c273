#include "talve/lot.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

#include "talve/commande_cible.h"
#include "talve/echec.h"
#include "talve/fichier_audio.h"
#include "talve/formats_audio.h"
#include "talve/mots.h"
#include "talve/options.h"
#include "talve/paquet.h"
#include "talve/processus.h"
#include "talve/progression.h"
#include "vues/nombres.h"

namespace talve::cli {

namespace {

constexpr auto intervalleProgression = std::chrono::milliseconds(100);

// A raison that is already set before rendering marks a refused file, which is then not launched.
// reussi stays false until the child exits with code 0, and rapport stays void for a file that
// failed.
struct Resultat {
    juce::File entree;
    bool reussi = false;
    std::string raison; // si échec
    juce::var rapport;  // le JSON de talve rendu, si réussi
};

// Les fichiers dont l'extension dit un format audio, sans égard à la casse (« Snare Top.WAV »).
std::vector<juce::File> fichiersAudio(const juce::File& dossier)
{
    auto fichiers = dossier.findChildFiles(juce::File::findFiles, false);
    fichiers.sort();
    std::vector<juce::File> audio;
    for (const auto& f : fichiers)
        if (formatDeLExtension(f) != 0)
            audio.push_back(f);
    return audio;
}

// Ce que « talve rendu » a dit de son échec : sa dernière ligne d'erreur.
std::string raisonDe(const Lancement& l)
{
    if (l.code < 0)
        return "le rendu s'est arrêté anormalement";
    std::istringstream lignes(l.erreurs);
    std::string ligne, derniere = "code " + std::to_string(l.code);
    while (std::getline(lignes, ligne))
        if (ligne.rfind(prefixeMessage, 0) == 0)
            derniere = ligne.substr(std::string(prefixeMessage).size());
    return derniere;
}

std::vector<std::string> argumentsRendu(const Options& o, const std::string& paquet, const juce::File& entree,
                                        const juce::File& dossierSortie)
{
    const auto nom = entree.getFileNameWithoutExtension();
    const auto vers = [&](const char* extension) {
        return dossierSortie.getChildFile(nom + extension).getFullPathName().toStdString();
    };
    std::vector<std::string> a{"rendu", entree.getFullPathName().toStdString(), vers(("." + o.formatLot).c_str()),
                               "--piste", nom.toStdString(), "--json", "--plugin", paquet};
    if (o.amount)
        a.insert(a.end(), {"--amount", std::to_string(*o.amount)});
    if (o.cible)
        a.insert(a.end(), {"--cible", nomsCibles[*o.cible]});
    if (o.pente)
        a.insert(a.end(), {"--pente", std::to_string(*o.pente)});
    if (o.famille)
        a.insert(a.end(), {"--famille", std::to_string(*o.famille)});
    if (o.reference)
        a.insert(a.end(), {"--reference", juce::File::getCurrentWorkingDirectory()
                                              .getChildFile(juce::String::fromUTF8(o.reference->c_str()))
                                              .getFullPathName()
                                              .toStdString()});
    if (o.ciblePerso)
        a.insert(a.end(), {"--cible-perso", *o.ciblePerso});
    if (o.etats)
        a.insert(a.end(), {"--etat-sortie", vers(".etat")});
    if (o.captures)
        a.insert(a.end(), {"--capture", vers(".png")});
    return a;
}

// Deux fichiers au même nom sans extension se disputeraient leurs sorties : le second est refusé.
void refuserLesHomonymes(std::vector<Resultat>& resultats)
{
    // Filling raison is what makes rendreTout skip the file. With a.aif and a.wav in sorted order,
    // a.aif is rendered and a.wav is refused, naming a.aif.
    for (size_t i = 0; i < resultats.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (resultats[j].entree.getFileNameWithoutExtension() == resultats[i].entree.getFileNameWithoutExtension())
                resultats[i].raison = "même nom sans extension que « " +
                                      resultats[j].entree.getFileName().toStdString() + " »";
}

void rendreTout(const Options& o, std::vector<Resultat>& resultats, const juce::File& dossierSortie)
{
    // Cherché une fois : chaque rendu charge le même paquet.
    const auto paquet = paquetAcharger(o.plugin);
    const auto programme = cheminDuProgramme();
    std::atomic<size_t> prochain{0}, finis{0};
    const auto travailler = [&] {
        for (size_t i = prochain++; i < resultats.size(); i = prochain++) {
            auto& r = resultats[i];
            if (r.raison.empty()) {
                const auto l = lancerProgramme(programme, argumentsRendu(o, paquet, r.entree, dossierSortie));
                r.reussi = l.code == 0;
                if (r.reussi)
                    r.rapport = juce::JSON::parse(juce::String::fromUTF8(l.sortie.c_str()));
                else
                    r.raison = raisonDe(l);
            }
            ++finis;
        }
    };
    const int travaux = o.travaux > 0 ? o.travaux : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> fils;
    for (int t = 0; t < std::min<int>(travaux, static_cast<int>(resultats.size())); ++t)
        fils.emplace_back(travailler);
    Progression progression(o.silencieux);
    while (finis < resultats.size()) {
        const auto n = finis.load();
        progression.montrer("Lot", static_cast<double>(n) / static_cast<double>(resultats.size()),
                            std::to_string(n) + " / " + std::to_string(resultats.size()) + " fichiers");
        std::this_thread::sleep_for(intervalleProgression);
    }
    for (auto& f : fils)
        f.join();
    progression.finir("Lot fini : " + compte(static_cast<long>(resultats.size()), "fichier", "fichiers") + ".");
}

std::string texte(const juce::var& v) { return v.toString().toStdString(); }
std::string nombre(const juce::var& v, int decimales)
{
    // A key missing from the report reads as void and is shown as a dash rather than as zero.
    return v.isVoid() ? "—" : nombreFrancais(static_cast<double>(v), decimales);
}

// Les avis du rendu d'un fichier, moins ceux que le lot a déjà dits pour tous.
std::vector<std::string> avisPropres(const Resultat& r, const std::vector<std::string>& dejaDits)
{
    std::vector<std::string> propres;
    if (const auto* avis = r.rapport["avis"].getArray())
        for (const auto& a : *avis)
            if (std::find(dejaDits.begin(), dejaDits.end(), texte(a)) == dejaDits.end())
                propres.push_back(texte(a));
    return propres;
}

std::string joindre(const std::vector<std::string>& morceaux)
{
    std::string tout;
    for (const auto& m : morceaux)
        tout += (tout.empty() ? "" : " ; ") + m;
    return tout;
}

std::string ligneTexte(const Resultat& r, const std::vector<std::string>& dejaDits)
{
    const auto nom = r.entree.getFileName().toStdString();
    if (!r.reussi)
        return nom + " : ÉCHEC, " + r.raison;
    const auto& j = r.rapport;
    const auto* zone = j["zoneHz"].getArray();
    const std::string zoneTexte = zone != nullptr && zone->size() == 2
                                      ? nombre((*zone)[0], 0) + "–" + nombre((*zone)[1], 0) + " Hz"
                                      : "aucune zone";
    const auto avis = avisPropres(r, dejaDits);
    return nom + " : " + texte(j["instrument"]) + " (par le " + texte(j["source"]) + ", confiance " +
           nombre(j["confiance"], 2) + "), " + zoneTexte + ", écart " + nombre(j["ecart"]["avant"], 1) + " → " +
           nombre(j["ecart"]["apres"], 1) + " dB, sonie " + nombre(j["sonieLufs"]["entree"], 1) + " → " +
           nombre(j["sonieLufs"]["sortie"], 1) + " LUFS" + (avis.empty() ? "" : " ; " + joindre(avis));
}

juce::var resume(const std::vector<Resultat>& resultats)
{
    juce::Array<juce::var> fichiers;
    int echecs = 0;
    for (const auto& r : resultats) {
        // The juce::var made below takes shared ownership of this object, so it is not deleted by
        // hand.
        auto* f = new juce::DynamicObject();
        f->setProperty("fichier", r.entree.getFileName());
        f->setProperty("reussi", r.reussi);
        if (r.reussi)
            f->setProperty("rapport", r.rapport);
        else
            f->setProperty("raison", juce::String::fromUTF8(r.raison.c_str()));
        fichiers.add(juce::var(f));
        echecs += r.reussi ? 0 : 1;
    }
    auto* racine = new juce::DynamicObject();
    racine->setProperty("fichiers", fichiers);
    racine->setProperty("reussis", static_cast<int>(resultats.size()) - echecs);
    racine->setProperty("echecs", echecs);
    return juce::var(racine);
}

// Quotes the field and doubles inner quotes, so commas and line breaks in a name or reason stay
// within one cell.
std::string champCsv(const std::string& s)
{
    std::string r = "\"";
    for (char c : s)
        r += c == '"' ? std::string("\"\"") : std::string(1, c);
    return r + "\"";
}

// Une ligne par fichier, nombres à point décimal : pour un tableur ou un script.
std::string tableCsv(const std::vector<Resultat>& resultats, const std::vector<std::string>& dejaDits)
{
    std::string csv = "fichier,reussi,instrument,source,confiance,zone_bas_hz,zone_haut_hz,ecart_avant_db,"
                      "ecart_apres_db,sonie_entree_lufs,sonie_sortie_lufs,raison,avis\n";
    for (const auto& r : resultats) {
        const auto& j = r.rapport;
        const auto* zone = j["zoneHz"].getArray();
        // Trois décimales au plus, comme dans le rapport JSON, sans les restes binaires de l'arrondi.
        const auto valeur = [](const juce::var& v) {
            return v.isVoid() ? std::string() : v.isDouble() ? juce::String(static_cast<double>(v), 3).toStdString() : texte(v);
        };
        const auto bord = [&](int i) { return zone != nullptr && zone->size() == 2 ? valeur((*zone)[i]) : std::string(); };
        csv += champCsv(r.entree.getFileName().toStdString()) + "," + (r.reussi ? "1" : "0") + "," +
               champCsv(valeur(j["instrument"])) + "," + valeur(j["source"]) + "," + valeur(j["confiance"]) + "," +
               bord(0) + "," + bord(1) + "," + valeur(j["ecart"]["avant"]) + "," + valeur(j["ecart"]["apres"]) + "," +
               valeur(j["sonieLufs"]["entree"]) + "," + valeur(j["sonieLufs"]["sortie"]) + "," + champCsv(r.raison) +
               "," + champCsv(joindre(avisPropres(r, dejaDits))) + "\n";
    }
    return csv;
}

void ecrireTexte(const juce::File& fichier, const std::string& contenu)
{
    // The result of the write needs no check here, since ecrireAtomiquement throws when the lambda
    // returns false.
    ecrireAtomiquement(fichier, [&](const juce::File& f) { return f.replaceWithText(juce::String::fromUTF8(contenu.c_str())); });
}

} // namespace

int executerLot(const Options& o, const Avis& avis)
{
    const auto dossierEntree = juce::File::getCurrentWorkingDirectory().getChildFile(juce::String::fromUTF8(o.entree.c_str()));
    const auto dossierSortie = juce::File::getCurrentWorkingDirectory().getChildFile(juce::String::fromUTF8(o.sortie.c_str()));
    if (dossierEntree.existsAsFile())
        throw Echec{Code::entreeIllisible, o.entree + " est un fichier : lot attend un dossier (talve rendu traite un fichier)."};
    if (!dossierEntree.isDirectory())
        throw Echec{Code::entreeIntrouvable, "Dossier d'entrée introuvable : " + o.entree};
    if (dossierSortie.getLinkedTarget() == dossierEntree.getLinkedTarget())
        throw Echec{Code::sortieEgaleEntree, "Le dossier de sortie est celui d'entrée : les fichiers d'entrée ne sont jamais écrits."};

    // Une cible qui n'est pas dans la bibliothèque ne fait rien rendre : chaque rendu la chercherait en vain.
    if (o.ciblePerso)
        referencePersonnelle(*o.ciblePerso);

    std::vector<Resultat> resultats;
    for (const auto& f : fichiersAudio(dossierEntree))
        resultats.push_back({f, false, {}, {}});
    if (resultats.empty())
        throw Echec{Code::entreeIntrouvable, "Aucun fichier audio (" + extensionsConnues() + ", sans égard à la casse) dans " +
                                                 o.entree};
    // Avant tout rendu : un dossier qu'on ne peut pas écrire ne fait rien attendre, et chaque fichier le sait.
    const auto raison = raisonDossierNonInscriptible(dossierSortie, true);
    if (!raison.empty()) {
        if (!o.silencieux)
            for (const auto& r : resultats)
                std::cout << r.entree.getFileName().toStdString() << " : NON RENDU, " << raison << '\n';
        throw Echec{Code::sortieImpossible, "Rien n'est rendu : " + raison + "."};
    }
    refuserLesHomonymes(resultats);
    rendreTout(o, resultats, dossierSortie);

    // Le sort de chaque fichier se dit d'abord : un résumé qui ne s'écrit pas ne le cache pas.
    const auto json = resume(resultats);
    if (!o.silencieux || o.json) {
        if (o.json)
            std::cout << juce::JSON::toString(json).toStdString() << '\n';
        else
            for (const auto& r : resultats)
                std::cout << ligneTexte(r, avis.tous()) << '\n';
    }
    ecrireTexte(dossierSortie.getChildFile("lot.json"), juce::JSON::toString(json).toStdString() + "\n");
    ecrireTexte(dossierSortie.getChildFile("lot.csv"), tableCsv(resultats, avis.tous()));
    const int echecs = json["echecs"];
    if (echecs > 0)
        std::cerr << prefixeMessage << compte(echecs, "fichier", "fichiers") << " en échec.\n";
    return echecs == 0 ? 0 : static_cast<int>(Code::lotIncomplet);
}

} // namespace talve::cli
