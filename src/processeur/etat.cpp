#include "processeur/etat.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "analyse/decalage.h"

namespace talve::etat {

namespace {

constexpr juce::uint32 nombreMagique = 0x21324356; // « VC2! » en petit-boutiste
constexpr int tailleEntete = 8;
constexpr int versionFormat = 1;
constexpr size_t octetsBandes = sizeof(float) * nbBandes;

namespace attr {
const juce::Identifier v("v"), appris("appris"), spectre("spectre"), bruit("bruit"), aBruit("aBruit"),
    grave("grave"), medium("medium"), aigu("aigu"), coups("coups"), attaques("attaques"), largeur("largeur"),
    centroide("centroide"), secondes("secondes"), reconnue("reconnue"), confiance("confiance"), source("source"),
    nom("nom"), note("note"), aCourbe("aCourbe"), correction("correction"), famille("famille"), cible("cible"),
    pente("pente");
}
const juce::Identifier nomElementAppris("APPRIS");

// Bornes des valeurs relues, pour qu'un projet abîmé ou hostile ne puisse rien pousser hors plage.
constexpr float niveauMax = 40.0f;
constexpr double coupsMin = -10.0, coupsMax = 60.0;
constexpr double attaquesMax = 1000.0, largeurMax = 100.0, centroideMax = 30000.0, secondesMax = 1000000.0;
constexpr double penteMin = -9.0, penteMax = 3.0;
constexpr int sourceMax = 3, cibleMax = 3;

int lireEntier(const juce::ValueTree& e, const juce::Identifier& a, int defaut, int minimum, int maximum)
{
    return static_cast<int>(lireDouble(e, a, defaut, minimum, maximum));
}

void ecrirePetitBoutiste(void* destination, juce::uint32 valeur)
{
    auto* octets = static_cast<juce::uint8*>(destination);
    for (int i = 0; i < 4; ++i)
        octets[i] = static_cast<juce::uint8>(valeur >> (8 * i));
}

// Les conversions de texte en nombre de JUCE débordent (comportement indéfini) sur une suite de
// chiffres sans fin : les attributs relus passent par from_chars, qui signale le débordement.
std::string texteAttribut(const juce::ValueTree& e, const juce::Identifier& a)
{
    auto t = e[a].toString().trim().toStdString();
    if (!t.empty() && t.front() == '+')
        t.erase(0, 1);
    return t;
}

// Comme la conversion d'un texte en booléen de JUCE : « true », « yes » ou un entier non nul.
bool lireBooleen(const juce::ValueTree& e, const juce::Identifier& a)
{
    const auto texte = e[a].toString().trim();
    if (texte.equalsIgnoreCase("true") || texte.equalsIgnoreCase("yes"))
        return true;
    const auto t = texteAttribut(e, a);
    long long entier = 0;
    const auto lu = std::from_chars(t.data(), t.data() + t.size(), entier);
    return lu.ec == std::errc::result_out_of_range || (lu.ec == std::errc() && entier != 0);
}

// N'accepte que la forme de XML que le plug-in écrit lui-même (déclaration, éléments aux attributs
// entre guillemets doubles, balises fermées dans l'ordre, peu profondes), en un seul passage.
// L'analyseur XML de JUCE peut mettre un temps exponentiel sur du XML mal formé (balises laissées
// ouvertes, guillemets désappariés) : un projet hostile figerait l'hôte au chargement.
class LecteurStructure {
public:
    LecteurStructure(const char* texte, int octets) : c(texte), fin(texte + octets) {}

    bool saine()
    {
        espaces();
        if (suit("<?") && !sauterJusqua("?>"))
            return false;
        std::vector<std::string> ouvertes;
        bool racineVue = false;
        for (;;) {
            while (c < fin && *c != 0 && *c != '<')
                ++c;
            if (c >= fin || *c == 0)
                return racineVue && ouvertes.empty();
            if (suit("<!--")) {
                if (!sauterJusqua("-->"))
                    return false;
            } else if (suit("</")) {
                const auto nom = lireNom();
                espaces();
                if (nom.empty() || ouvertes.empty() || ouvertes.back() != nom || !suit(">"))
                    return false;
                ouvertes.pop_back();
            } else {
                ++c;
                const auto nom = lireNom();
                if (nom.empty() || (ouvertes.empty() && racineVue) || !attributs())
                    return false;
                racineVue = true;
                if (!suit("/>")) {
                    if (!suit(">") || static_cast<int>(ouvertes.size()) >= profondeurMax)
                        return false;
                    ouvertes.push_back(nom);
                }
            }
        }
    }

private:
    static constexpr int profondeurMax = 8;

    static bool lettre(char x) { return (x >= 'A' && x <= 'Z') || (x >= 'a' && x <= 'z') || x == '_' || x == ':'; }
    static bool chiffre(char x) { return x >= '0' && x <= '9'; }

    void espaces()
    {
        while (c < fin && (*c == ' ' || *c == '\t' || *c == '\r' || *c == '\n'))
            ++c;
    }

    bool suit(const char* motif)
    {
        const auto n = std::strlen(motif);
        if (static_cast<size_t>(fin - c) < n || std::memcmp(c, motif, n) != 0)
            return false;
        c += n;
        return true;
    }

    bool sauterJusqua(const char* motif)
    {
        while (c < fin && *c != 0)
            if (suit(motif))
                return true;
            else
                ++c;
        return false;
    }

    std::string lireNom()
    {
        const char* debut = c;
        if (c < fin && lettre(*c))
            while (c < fin && (lettre(*c) || chiffre(*c) || *c == '-' || *c == '.'))
                ++c;
        return std::string(debut, c);
    }

    // name="valeur", séparés par des espaces, jusqu'à « > » ou « /> » (non consommés).
    bool attributs()
    {
        for (;;) {
            const char* avant = c;
            espaces();
            if (c >= fin)
                return false;
            if (*c == '>' || (*c == '/' && c + 1 < fin && c[1] == '>'))
                return true;
            if (c == avant || lireNom().empty())
                return false;
            espaces();
            if (!suit("="))
                return false;
            espaces();
            if (!suit("\""))
                return false;
            while (c < fin && *c != 0 && *c != '"' && *c != '<')
                ++c;
            if (!suit("\""))
                return false;
        }
    }

    const char* c;
    const char* const fin;
};

} // namespace

juce::String encoderBandes(const Bandes& bandes)
{
    juce::MemoryBlock bloc(octetsBandes);
    auto* octets = static_cast<char*>(bloc.getData());
    for (size_t j = 0; j < bandes.size(); ++j) {
        juce::uint32 bits;
        std::memcpy(&bits, &bandes[j], sizeof bits);
        ecrirePetitBoutiste(octets + j * sizeof bits, bits);
    }
    return bloc.toBase64Encoding();
}

bool decoderBandes(const juce::String& texte, float minimum, float maximum, Bandes& destination)
{
    // Le texte annonce sa taille avant le point, et JUCE réserve cette taille avant de décoder :
    // une taille démesurée dans un projet hostile ferait tomber l'hôte. Seule celle des bandes passe.
    if (texte.upToFirstOccurrenceOf(".", false, false) != juce::String(octetsBandes))
        return false;
    juce::MemoryBlock bloc;
    if (!bloc.fromBase64Encoding(texte) || bloc.getSize() != octetsBandes)
        return false;
    Bandes lues;
    const auto* octets = static_cast<const char*>(bloc.getData());
    for (size_t j = 0; j < lues.size(); ++j) {
        const juce::uint32 bits = juce::ByteOrder::littleEndianInt(octets + j * sizeof bits);
        std::memcpy(&lues[j], &bits, sizeof bits);
        if (!std::isfinite(lues[j]))
            return false;
    }
    for (size_t j = 0; j < lues.size(); ++j)
        destination[j] = juce::jlimit(minimum, maximum, lues[j]);
    return true;
}

double lireDouble(const juce::ValueTree& element, const juce::Identifier& attribut, double defaut, double minimum,
                  double maximum)
{
    if (!element.hasProperty(attribut))
        return defaut;
    const auto t = texteAttribut(element, attribut);
    double valeur = 0.0; // un texte qui n'est pas un nombre vaut 0, comme pour JUCE
    if (std::from_chars(t.data(), t.data() + t.size(), valeur).ec == std::errc::result_out_of_range)
        return defaut;
    if (!std::isfinite(valeur))
        return defaut;
    return juce::jlimit(minimum, maximum, valeur);
}

juce::ValueTree elementAppris(const Appris& a)
{
    juce::ValueTree e(nomElementAppris);
    e.setProperty(attr::v, versionFormat, nullptr);
    e.setProperty(attr::appris, a.appris, nullptr);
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
    e.setProperty(attr::reconnue, a.reconnue, nullptr);
    e.setProperty(attr::confiance, a.confiance, nullptr);
    e.setProperty(attr::source, a.source, nullptr);
    e.setProperty(attr::nom, juce::String::fromUTF8(a.nom.c_str()), nullptr);
    e.setProperty(attr::note, juce::String::fromUTF8(a.note.c_str()), nullptr);
    e.setProperty(attr::aCourbe, a.aCourbe, nullptr);
    if (a.aCourbe)
        e.setProperty(attr::correction, encoderBandes(a.correction), nullptr);
    e.setProperty(attr::famille, a.famille, nullptr);
    e.setProperty(attr::cible, a.cible, nullptr);
    e.setProperty(attr::pente, static_cast<double>(a.pente), nullptr);
    return e;
}

Appris lireAppris(const juce::ValueTree& e)
{
    Appris a;
    if (!e.isValid() || !lireBooleen(e, attr::appris)
        || !decoderBandes(e[attr::spectre].toString(), niveauAbsent, niveauMax, a.spectre))
        return a;
    a.appris = true;
    a.aBruit = lireBooleen(e, attr::aBruit) && decoderBandes(e[attr::bruit].toString(), niveauAbsent, niveauMax, a.bruit);
    if (!a.aBruit)
        a.bruit = bandesUniformes(niveauAbsent);
    a.grave = lireDouble(e, attr::grave, 0, 0, 1);
    a.medium = lireDouble(e, attr::medium, 0, 0, 1);
    a.aigu = lireDouble(e, attr::aigu, 0, 0, 1);
    a.coups = lireDouble(e, attr::coups, 0, coupsMin, coupsMax);
    a.attaques = lireDouble(e, attr::attaques, 0, 0, attaquesMax);
    a.largeur = lireDouble(e, attr::largeur, 0, 0, largeurMax);
    a.centroide = lireDouble(e, attr::centroide, 0, 0, centroideMax);
    a.secondes = lireDouble(e, attr::secondes, 0, 0, secondesMax);
    a.reconnue = lireEntier(e, attr::reconnue, familleIncertaine, 1, familleIncertaine);
    a.confiance = lireDouble(e, attr::confiance, 0, 0, 1);
    a.source = lireEntier(e, attr::source, sourceAucune, 0, sourceMax);
    a.nom = e[attr::nom].toString().toStdString();
    a.note = e[attr::note].toString().toStdString();
    a.aCourbe = lireBooleen(e, attr::aCourbe)
                && decoderBandes(e[attr::correction].toString(), static_cast<float>(correctionMin),
                                 static_cast<float>(correctionMax), a.correction);
    a.famille = lireEntier(e, attr::famille, familleAuto, 0, nbFamillesParametre - 1);
    a.cible = lireEntier(e, attr::cible, 0, 0, cibleMax);
    a.pente = static_cast<float>(lireDouble(e, attr::pente, penteParDefaut, penteMin, penteMax));
    return a;
}

void ecrireEnveloppe(const juce::XmlElement& xml, juce::MemoryBlock& destination)
{
    {
        juce::MemoryOutputStream sortie(destination, false);
        sortie.writeInt(static_cast<int>(nombreMagique));
        sortie.writeInt(0);
        xml.writeTo(sortie, juce::XmlElement::TextFormat().singleLine());
        sortie.writeByte(0);
    }
    // La longueur ne se connaît qu'une fois le texte écrit : les octets de XML, sans l'en-tête ni l'octet nul.
    ecrirePetitBoutiste(juce::addBytesToPointer(destination.getData(), 4),
                        static_cast<juce::uint32>(destination.getSize() - tailleEntete - 1));
}

std::unique_ptr<juce::XmlElement> lireEnveloppe(const void* donnees, int taille)
{
    if (donnees == nullptr || taille <= tailleEntete || juce::ByteOrder::littleEndianInt(donnees) != nombreMagique)
        return nullptr;
    const auto longueur = static_cast<int>(juce::ByteOrder::littleEndianInt(juce::addBytesToPointer(donnees, 4)));
    if (longueur <= 0)
        return nullptr;
    const auto* texte = static_cast<const char*>(donnees) + tailleEntete;
    const int octets = juce::jmin(taille - tailleEntete, longueur);
    // L'analyseur XML de JUCE lit au-delà de la fin d'un UTF-8 tronqué ou invalide : un projet
    // abîmé ferait planter l'hôte. Un texte qui n'est pas de l'UTF-8 valide n'est pas un état.
    if (!juce::CharPointer_UTF8::isValidString(texte, octets) || !LecteurStructure(texte, octets).saine())
        return nullptr;
    return juce::parseXML(juce::String::fromUTF8(texte, octets));
}

juce::MemoryBlock ecrireEtat(const juce::ValueTree& parametres, const Appris& appris)
{
    auto arbre = parametres.createCopy();
    arbre.appendChild(elementAppris(appris), nullptr);
    juce::MemoryBlock bloc;
    if (const auto xml = arbre.createXml())
        ecrireEnveloppe(*xml, bloc);
    return bloc;
}

std::optional<EtatLu> lireEtat(const void* donnees, int taille, const juce::Identifier& typeEtat)
{
    const auto xml = lireEnveloppe(donnees, taille);
    if (xml == nullptr || !xml->hasTagName(typeEtat.toString()))
        return std::nullopt;
    EtatLu lu;
    lu.parametres = juce::ValueTree::fromXml(*xml);
    const auto element = lu.parametres.getChildWithName(nomElementAppris);
    lu.appris = lireAppris(element);
    // Seul le premier compte ; aucun ne doit rester dans l'arbre des paramètres, sans quoi un
    // projet trafiqué y laisserait des APPRIS qui repartiraient à chaque enregistrement.
    for (auto enTrop = element; enTrop.isValid(); enTrop = lu.parametres.getChildWithName(nomElementAppris))
        lu.parametres.removeChild(enTrop, nullptr);
    return lu;
}

} // namespace talve::etat
