// Le fichier d'une cible : ce qu'il écrit se relit à l'identique, ce qu'un humain ou un disque a abîmé est
// refusé avec sa raison, jamais lu à moitié.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cibles/cible_perso.h"
#include "cibles/date.h"

using namespace talve;

namespace {

CiblePerso cibleEssai()
{
    CiblePerso c;
    c.nom = "Voix de l'album « Été »";
    c.famille = voix;
    c.date = "2027-01-03T05:41:41Z";
    c.secondes = 61.234;
    c.origines = {"Lead Vox 1.wav", "Lead Vox 2 (prise finale).wav", "piste « Chant »"};
    for (int j = 0; j < nbBandes; ++j)
        c.spectre[static_cast<size_t>(j)] = static_cast<float>(-12.5 + 7.3 * std::sin(0.37 * j) - 0.01 * j * j);
    c.spectre[0] = niveauAbsent;
    c.spectre[60] = niveauAbsent;
    c.spectre[30] = 1e-5f;
    return c;
}

// Remplace la première ligne qui commence par debut (ou ajoute ligne si debut est vide).
std::string avecLigne(std::string texte, const std::string& debut, const std::string& ligne)
{
    if (debut.empty())
        return texte + ligne + "\n";
    const auto p = texte.find("\n" + debut);
    const auto fin = texte.find('\n', p + 1);
    return texte.substr(0, p + 1) + ligne + texte.substr(fin);
}

} // namespace

TEST(FichierCible, SeRelitALIdentique)
{
    const CiblePerso c = cibleEssai();
    const std::string texte = texteCible(c);
    const LectureCible lu = lireTexteCible(texte);
    ASSERT_TRUE(lu.cible) << lu.erreur;
    EXPECT_EQ(*lu.cible, c);
    EXPECT_EQ(texteCible(*lu.cible), texte);
    EXPECT_EQ(defautCible(c), "");

    // Lisible par un humain : une ligne par champ, une par bande avec son centre.
    for (const char* ligne : {"talve-cible 1\n", "\nnom Voix de l'album « Été »\n", "\nfamille 6 Voix\n",
                              "\ndate 2027-01-03T05:41:41Z\n", "\nsecondes 61.234\n", "\norigine Lead Vox 1.wav\n",
                              "\nbande 0 20 -200\n", "\nbande 30 640 1e-05\n", "\nbande 60 20480 -200\n"})
        EXPECT_NE(texte.find(ligne), std::string::npos) << ligne;
    EXPECT_EQ(texte.rfind("talve-cible 1\n", 0), 0u);
}

TEST(FichierCible, CeQuUnEditeurDeTexteLaisseSeLitAussi)
{
    const std::string texte = texteCible(cibleEssai());
    std::string crlf;
    for (char ch : texte)
        crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    const std::string annote = avecLigne(texte, "", "# une note\n\nnouvelle-cle plus tard");
    for (const auto& variante : {crlf, "\xEF\xBB\xBF" + texte, annote}) {
        const LectureCible lu = lireTexteCible(variante);
        ASSERT_TRUE(lu.cible) << lu.erreur;
        EXPECT_EQ(*lu.cible, cibleEssai());
    }
}

TEST(FichierCible, UnTexteAbimeEstRefuseAvecSaRaison)
{
    const std::string bon = texteCible(cibleEssai());
    struct Cas {
        const char* nom;
        std::string texte;
        const char* raison; // un morceau du message
    };
    const Cas cas[] = {
        {"vide", "", "vide"},
        {"étranger", "RIFF\x24\x08\0\0WAVEfmt ", "pas une cible"},
        {"autre programme", "[Preset]\nname=x\n", "pas une cible"},
        {"version plus récente", "talve-cible 2\n" + bon.substr(bon.find('\n') + 1), "plus récent"},
        {"version illisible", "talve-cible un\n", "version illisible"},
        {"sans nom", avecLigne(bon, "nom ", "# plus de nom"), "pas de nom"},
        {"nom vide", avecLigne(bon, "nom ", "nom "), "nom"},
        {"nom entouré d'espaces", avecLigne(bon, "nom ", "nom  Voix"), "nom"},
        {"deux noms", avecLigne(bon, "", "nom Autre"), "deux fois"},
        {"sans date", avecLigne(bon, "date ", "#"), "pas de date"},
        {"famille hors plage", avecLigne(bon, "famille ", "famille 15 ?"), "famille"},
        {"secondes négatives", avecLigne(bon, "secondes ", "secondes -3"), "secondes"},
        {"bande manquante", avecLigne(bon, "bande 12 ", "#"), "il manque la bande 12"},
        {"bande en double", avecLigne(bon, "bande 12 ", "bande 13 80 -3"), "bande 13 donnée deux fois"},
        {"bande hors de la grille", avecLigne(bon, "", "bande 61 22000 -3"), "bande hors"},
        {"niveau pas un nombre", avecLigne(bon, "bande 12 ", "bande 12 80 fort"), "bande 12"},
        {"niveau infini", avecLigne(bon, "bande 12 ", "bande 12 80 inf"), "bande 12"},
        {"niveau pas un nombre fini", avecLigne(bon, "bande 12 ", "bande 12 80 nan"), "bande 12"},
        {"niveau démesuré", avecLigne(bon, "bande 12 ", "bande 12 80 1e30"), "bande 12"},
        {"niveau sous l'absence", avecLigne(bon, "bande 12 ", "bande 12 80 -300"), "bande 12"},
        {"nombre suivi d'autre chose", avecLigne(bon, "bande 12 ", "bande 12 80 -3dB"), "bande 12"},
        {"pas de l'UTF-8", avecLigne(bon, "origine ", "origine \xC3\x28.wav"), "UTF-8"},
        {"caractère de contrôle", avecLigne(bon, "origine ", std::string("origine a\0b", 11)), "contrôle"},
        {"tronqué", bon.substr(0, bon.size() / 2), "il manque la bande"},
    };
    for (const auto& c : cas) {
        const LectureCible lu = lireTexteCible(c.texte);
        EXPECT_FALSE(lu.cible) << c.nom;
        EXPECT_NE(lu.erreur.find(c.raison), std::string::npos) << c.nom << " : " << lu.erreur;
    }
}

TEST(FichierCible, NomPropre)
{
    const std::string cent(caracteresNomCibleMax, 'x');
    std::string centDeux;
    for (std::size_t i = 0; i < caracteresNomCibleMax + 2; ++i)
        centDeux += "é";
    const struct {
        std::string brut;
        std::optional<std::string> propre;
    } cas[] = {
        {"Voix de l'album", "Voix de l'album"},
        {"  Mix client\t", "Mix client"},
        {"deux\nlignes\r", "deux lignes"},
        {"", std::nullopt},
        {" \t\n ", std::nullopt},
        {"\xFF\xFE", std::nullopt},
        {"\xC0\xAF", std::nullopt}, // « / » en forme trop longue
        {cent + "y", cent},
        // Coupé au caractère : cent « é », jamais un octet de l'un d'eux.
        {centDeux, centDeux.substr(0, 2 * caracteresNomCibleMax)},
    };
    for (const auto& c : cas)
        EXPECT_EQ(nomDeCible(c.brut), c.propre) << c.brut;

    CiblePerso sale = cibleEssai();
    sale.nom = " Voix";
    EXPECT_NE(defautCible(sale), "");
    sale = cibleEssai();
    sale.origines.push_back("deux\nlignes");
    EXPECT_NE(defautCible(sale), "");
    sale = cibleEssai();
    sale.spectre[3] = std::nanf("");
    EXPECT_NE(defautCible(sale), "");
}

TEST(FichierCible, Date)
{
    const struct {
        long long secondes;
        const char* texte;
    } cas[] = {
        {0, "1970-01-01T00:00:00Z"},          {-1, "1969-12-31T23:59:59Z"},
        {951782400, "2000-02-29T00:00:00Z"},  {1798954901, "2027-01-03T05:41:41Z"},
        {4102444799, "2099-12-31T23:59:59Z"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(texteDate(std::chrono::system_clock::time_point(std::chrono::seconds(c.secondes))), c.texte);
}
