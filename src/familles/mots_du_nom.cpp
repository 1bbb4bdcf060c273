#include "familles/mots_du_nom.h"

namespace talve {

namespace {

enum class Genre { separateur, minuscule, majuscule, chiffre };

struct Lettre {
    char c;
    Genre genre;
    bool suite = false; // la seconde lettre d'un caractère qui s'écrit en deux : jamais de coupure avant
};

// Lettres de base de U+00C0 à U+00FF, une espace pour ce qui n'est pas une lettre (× et ÷) ; « * » marque
// les lettres qui s'écrivent en deux (Æ et ß).
constexpr char latin1[] = "aaaaaa*ceeeeiiiidnooooo ouuuuyt*aaaaaa*ceeeeiiiidnooooo ouuuuyty";
// De U+0100 à U+017F : chaque lettre du latin étendu A, majuscules et minuscules mêlées ; « * » pour Ĳ et Œ.
constexpr char latinEtendu[] = "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkklllllllllln"
                               "nnnnnnnnoooooo**rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";

const char* enDeux(char32_t point)
{
    switch (point) {
    case 0xC6: case 0xE6: return "ae";
    case 0xDF: return "ss";
    case 0x132: case 0x133: return "ij";
    default: return "oe"; // Œ et œ
    }
}

// Majuscule dans le latin étendu A : les paires alternent, et l'alternance change de phase deux fois.
bool majusculeEtendue(char32_t p)
{
    if (p == 0x138 || p == 0x149 || p == 0x17F)
        return false; // ĸ, ŉ et ſ n'ont pas de majuscule
    if (p == 0x178)
        return true; // Ÿ
    const bool impaireMajuscule = (p >= 0x139 && p <= 0x148) || (p >= 0x179 && p <= 0x17E);
    return (p % 2 == 1) == impaireMajuscule;
}

void ajouterLatin(std::vector<Lettre>& sortie, char32_t point, char base, bool majuscule)
{
    const Genre g = majuscule ? Genre::majuscule : Genre::minuscule;
    if (base == ' ') {
        sortie.push_back({' ', Genre::separateur});
        return;
    }
    if (base != '*') {
        sortie.push_back({base, g});
        return;
    }
    const char* deux = enDeux(point);
    sortie.push_back({deux[0], g});
    sortie.push_back({deux[1], g, true});
}

constexpr char32_t invalide = 0xFFFFFFFF;

// Le point de code qui commence à l'octet i, et sa longueur ; un octet mal formé vaut un point invalide.
char32_t lirePoint(const std::string& s, std::size_t i, std::size_t& longueur)
{
    const auto c = static_cast<unsigned char>(s[i]);
    longueur = 1;
    if (c < 0x80)
        return c;
    const std::size_t suites = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
    if (suites == 0 || i + suites >= s.size())
        return invalide;
    char32_t point = c & (0x3Fu >> suites);
    for (std::size_t k = 1; k <= suites; ++k) {
        const auto suite = static_cast<unsigned char>(s[i + k]);
        if ((suite & 0xC0) != 0x80)
            return invalide;
        point = (point << 6) | (suite & 0x3Fu);
    }
    longueur = suites + 1;
    return point;
}

bool marqueCombinante(char32_t p) { return p >= 0x300 && p <= 0x36F; }

// Chaque caractère replié en lettres ASCII avec sa casse ; les marques combinantes (NFD) s'effacent.
std::vector<Lettre> lettresDuNom(const std::string& nom)
{
    std::vector<Lettre> lettres;
    for (std::size_t i = 0; i < nom.size();) {
        std::size_t longueur = 1;
        const char32_t p = lirePoint(nom, i, longueur);
        i += longueur;
        if (p >= 'A' && p <= 'Z')
            lettres.push_back({static_cast<char>(p - 'A' + 'a'), Genre::majuscule});
        else if (p >= 'a' && p <= 'z')
            lettres.push_back({static_cast<char>(p), Genre::minuscule});
        else if (p >= '0' && p <= '9')
            lettres.push_back({static_cast<char>(p), Genre::chiffre});
        else if (marqueCombinante(p))
            continue;
        else if (p >= 0xC0 && p <= 0xFF)
            ajouterLatin(lettres, p, latin1[p - 0xC0], p < 0xDF && p != 0xD7);
        else if (p >= 0x100 && p <= 0x17F)
            ajouterLatin(lettres, p, latinEtendu[p - 0x100], majusculeEtendue(p));
        else
            lettres.push_back({' ', Genre::separateur});
    }
    return lettres;
}

bool estLettre(Genre g) { return g == Genre::minuscule || g == Genre::majuscule; }

// Un mot finit entre a et b : lettre et chiffre, minuscule puis majuscule (« LeadVox »), ou une majuscule
// qui ouvre un mot après un sigle (« EPiano ») ; un « s » seul après un sigle en fait le pluriel (« OHs »).
bool coupure(const std::vector<Lettre>& l, std::size_t i)
{
    const Genre a = l[i - 1].genre, b = l[i].genre;
    if (l[i].suite)
        return false;
    if (estLettre(a) != estLettre(b))
        return true;
    if (a == Genre::minuscule && b == Genre::majuscule)
        return true;
    const bool deuxMinusculesSuivent = i + 2 < l.size() && l[i + 1].genre == Genre::minuscule
                                       && l[i + 2].genre == Genre::minuscule;
    return a == Genre::majuscule && b == Genre::majuscule && deuxMinusculesSuivent;
}

} // namespace

std::vector<std::string> motsDuNom(const std::string& nom)
{
    const std::vector<Lettre> lettres = lettresDuNom(nom);
    std::vector<std::string> mots;
    std::string mot;
    for (std::size_t i = 0; i < lettres.size(); ++i) {
        if (lettres[i].genre == Genre::separateur || (!mot.empty() && coupure(lettres, i))) {
            if (!mot.empty())
                mots.push_back(mot);
            mot.clear();
        }
        if (lettres[i].genre != Genre::separateur)
            mot += lettres[i].c;
    }
    if (!mot.empty())
        mots.push_back(mot);
    return mots;
}

std::string normaliseNom(const std::string& nom)
{
    std::string sortie = " ";
    for (const auto& m : motsDuNom(nom))
        sortie += m + ' ';
    return sortie.size() == 1 ? "  " : sortie;
}

} // namespace talve
