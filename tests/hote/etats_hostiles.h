#pragma once
// Des états de projet hostiles, tels qu'un projet venu d'ailleurs ou d'un disque abîmé peut en donner :
// le test d'hôte les charge dans le vrai paquet, le fuzzing les prend pour graines, la mesure de vitesse
// du chargeur les chronomètre. Sans JUCE : l'enveloppe est écrite octet par octet.
#include <cstdint>
#include <string>
#include <vector>

namespace talve::hostiles {

// Les valeurs de l'instance avant le chargement, et celles que donne un projet lisible.
constexpr float amountAvant = 73.0f, familleAvant = 5.0f;
// These must agree with the XML built below: 40.0 is passed to parametres(), while 2.0 is written
// inside it.
constexpr float amountDuProjet = 40.0f, familleDuProjet = 2.0f;

struct EtatHostile {
    std::string nom;
    std::string octets;
    bool refuse; // refusé entier : rien ne change
    float amountAttendu, familleAttendue;
    bool apprisGarde = false;    // sinon le plug-in réécoute
    bool referenceGardee = false;
};

struct TexteAbime {
    const char* nom;
    std::string texte;
};

// Les façons dont un texte de bandes (« 244. » puis les 326 caractères qui portent les 244 octets) s'abîme
// dans un projet. Le décodeur de JUCE les relirait toutes, en complétant de zéros ce qui manque.
inline std::vector<TexteAbime> textesBandesAbimes(const std::string& sain)
{
    const auto entete = sain.substr(0, 4), corps = sain.substr(4);
    return {
        {"rien après « 244. »", entete},
        {"coupé à moitié", entete + corps.substr(0, corps.size() / 2)},
        {"un caractère effacé", entete + corps.substr(0, 100) + corps.substr(101)},
        {"un caractère de trop", sain + "A"},
        {"un caractère hors de l'alphabet", entete + corps.substr(0, 100) + "!" + corps.substr(101)},
        {"un « = » de remplissage au bout", sain.substr(0, sain.size() - 1) + "="},
        {"une taille annoncée qui n'est pas 244", "240." + corps},
    };
}

// Layout: four fixed bytes, the XML length on four bytes, the XML, then a zero byte that the
// length does not count. An XML of 300 bytes gives the length bytes 2C 01 00 00 and 309 bytes in
// all.
inline std::string enveloppe(const std::string& xml)
{
    std::string o;
    // Shifting puts the low byte first whatever the byte order of the machine.
    const auto ajouter = [&o](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            o += static_cast<char>((v >> (8 * i)) & 0xffu);
    };
    ajouter(0x21324356u);
    ajouter(static_cast<std::uint32_t>(xml.size()));
    return o + xml + '\0';
}

// fois must not be negative, as it is cast to size_t for the reservation; zero gives an empty
// string.
inline std::string repeter(const std::string& motif, int fois)
{
    std::string s;
    s.reserve(motif.size() * static_cast<size_t>(fois));
    for (int i = 0; i < fois; ++i)
        s += motif;
    return s;
}

// Des attributs inconnus, tous différents.
inline std::string attributsInconnus(int nombre)
{
    // The leading space lets the result follow a tag name directly, and the number keeps names
    // distinct, since XML forbids the same attribute twice in an element.
    std::string s;
    for (int i = 0; i < nombre; ++i)
        s += " a" + std::to_string(i) + "=\"1\"";
    return s;
}

// The value goes in unescaped and unchecked, so that texts such as "nan" or "beaucoup" reach the
// loader as they are.
inline std::string parametres(const std::string& valeurAmount)
{
    return "<PARAM id=\"amount\" value=\"" + valeurAmount +
           "\"/><PARAM id=\"bypass\" value=\"0.0\"/><PARAM id=\"cible\" value=\"0.0\"/>"
           "<PARAM id=\"famille\" value=\"2.0\"/><PARAM id=\"pente\" value=\"-3.0\"/>";
}

// attributsRacine must be empty or begin with a space, because it is glued to the tag name.
inline std::string talve(const std::string& attributsRacine, const std::string& enfants)
{
    return enveloppe("<?xml version=\"1.0\" encoding=\"UTF-8\"?><TALVE" + attributsRacine + ">" + enfants + "</TALVE>");
}

// Un spectre à 0 dB partout : 244 octets nuls, « . » étant le zéro de l'alphabet du base 64 de JUCE.
inline std::string spectreNul() { return "244." + repeter(".", 326); }

inline std::vector<EtatHostile> etatsHostiles()
{
    const std::string appris = "<APPRIS v=\"1\" appris=\"0\"/>";
    const std::string projet = parametres("40.0");
    const std::string seulAmount = "<PARAM id=\"amount\" value=\"40.0\"/>";
    const auto note = [&](int fois) {
        return projet + "<APPRIS v=\"1\" appris=\"0\" note=\"" + repeter("&amp;", fois) + "\"/>";
    };
    const std::string spectre = spectreNul();
    const auto appris1 = [&](const std::string& attribut, const std::string& texte, int fois) {
        return projet + "<APPRIS v=\"1\" appris=\"1\" spectre=\"" + spectre + "\" " + attribut + "=\"" +
               repeter(texte, fois) + "\"/>";
    };
    const auto apprisAvec = [&](const std::string& attributs) {
        return talve("", projet + "<APPRIS v=\"1\" appris=\"1\" " + attributs + "/>");
    };
    const float a0 = amountAvant, f0 = familleAvant, a1 = amountDuProjet, f1 = familleDuProjet;
    std::vector<EtatHostile> etats = {
        {"base64 sur la racine, taille -1", talve(" base64:x=\"-1.\"", projet + appris), false, a1, f1},
        {"base64 sur un PARAM, 2 milliards d'octets annoncés",
         talve("", "<PARAM id=\"amount\" value=\"40.0\" base64:x=\"2000000000.ABCD\"/>" + appris), false, a1, f0},
        {"base64 sur APPRIS, 1 milliard d'octets annoncés",
         talve("", projet + "<APPRIS v=\"1\" appris=\"0\" base64:x=\"1000000000.ABCD\"/>"), false, a1, f1},
        {"30 000 attributs inconnus sur la racine", talve(attributsInconnus(30000), projet + appris), true, a0, f0},
        {"4 000 attributs inconnus sur la racine", talve(attributsInconnus(4000), projet + appris), false, a1, f1},
        {"une note d'un million de &amp;", talve("", note(1000000)), true, a0, f0},
        {"une note de 12 000 &amp;", talve("", note(12000)), false, a1, f1},
        {"un appris dont le nom tient 20 000 « é »", talve("", appris1("nom", "\xc3\xa9", 20000)), false, a1, f1, true},
        {"un appris dont la note tient 6 000 « < »", talve("", appris1("note", "&lt;", 6000)), false, a1, f1, true},
        {"2 000 éléments PARAM inconnus", talve("", repeter("<PARAM id=\"autre\" value=\"1\"/>", 2000) + projet + appris),
         false, a1, f1},
        {"amount nan", talve("", parametres("nan") + appris), false, a0, f1},
        {"amount inf", talve("", parametres("inf") + appris), false, a0, f1},
        {"amount illisible", talve("", parametres("beaucoup") + appris), false, a0, f1},
        {"amount à 1e999", talve("", parametres("1e999") + appris), false, a0, f1},
        {"amount hors plage, borné", talve("", parametres("250") + appris), false, 200.0f, f1},
        {"aucun PARAM", talve("", appris), false, a0, f0},
        {"deux PARAM amount : le premier compte",
         talve("", seulAmount + "<PARAM id=\"amount\" value=\"90.0\"/>" + appris), false, a1, f0},
        {"une référence et un appris qui la vise",
         talve("", projet + "<REFERENCE v=\"1\" nom=\"mix\" spectre=\"" + spectre + "\" secondes=\"20\"/>" +
                       "<APPRIS v=\"1\" appris=\"1\" spectre=\"" + spectre + "\" reference=\"1\"/>"),
         false, a1, f1, true, true},
        {"une référence au spectre coupé après « 244. » : seule elle tombe",
         talve("", projet + "<REFERENCE v=\"1\" nom=\"mix\" spectre=\"244.\" secondes=\"20\"/>" +
                       "<APPRIS v=\"1\" appris=\"1\" spectre=\"" + spectre + "\"/>"),
         false, a1, f1, true},
        {"une référence aux secondes illisibles : seule elle tombe",
         talve("", projet + "<REFERENCE v=\"1\" nom=\"mix\" spectre=\"" + spectre + "\" secondes=\"20s\"/>" +
                       "<APPRIS v=\"1\" appris=\"1\" spectre=\"" + spectre + "\"/>"),
         false, a1, f1, true},
        {"un appris au « grave » suivi de lettres", apprisAvec("spectre=\"" + spectre + "\" grave=\"0.5xyz\""), false, a1, f1},
        {"un appris à la pente vide", apprisAvec("spectre=\"" + spectre + "\" pente=\"\""), false, a1, f1},
        {"un appris aux secondes démesurées", apprisAvec("spectre=\"" + spectre + "\" secondes=\"1e999\""), false, a1, f1},
        {"un appris à la courbe « peut-être »", apprisAvec("spectre=\"" + spectre + "\" aCourbe=\"peut-être\""), false, a1, f1},
        {"une référence illisible, base64 sur elle",
         talve("", projet + "<REFERENCE v=\"1\" nom=\"mix\" spectre=\"12.abc\" base64:x=\"-1.\"/>" + appris), false,
         a1, f1},
        {"PARAM caché dans un élément inconnu",
         talve("", "<AUTRE x=\"1\"><PARAM id=\"amount\" value=\"5\"/></AUTRE>" + appris), false, a0, f0},
    };
    // Chaque sorte de texte de bandes abîmé, au spectre, au bruit et à la correction : l'appris tombe entier.
    struct Champ {
        const char* nom;
        std::string avant; // les attributs sains qui le précèdent
    };
    const Champ champs[] = {{"spectre", ""},
                            {"bruit", "spectre=\"" + spectre + "\" aBruit=\"1\" "},
                            {"correction", "spectre=\"" + spectre + "\" aCourbe=\"1\" "}};
    for (const auto& c : champs)
        for (const auto& t : textesBandesAbimes(spectre))
            etats.push_back({std::string(c.nom) + " abîmé : " + t.nom,
                             apprisAvec(c.avant + c.nom + "=\"" + t.texte + "\""), false, a1, f1});
    return etats;
}

} // namespace talve::hostiles
