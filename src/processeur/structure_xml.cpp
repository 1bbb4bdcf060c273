/*
 * Walks the text once and judges its tags, attributes and nesting without building a tree. The
 * main loop keeps a stack of open element names, while the helpers all advance the same cursor.
 * The cursor is not rewound, so one reader serves for one check. The text ends at the given length
 * or at a zero byte.
 */
#include "processeur/structure_xml.h"

#include <cstring>
#include <string>
#include <vector>

namespace talve::etat {

namespace {

class LecteurStructure {
public:
    // The text is not copied and must outlive the reader; it needs no terminating zero, since fin
    // bounds the reading.
    LecteurStructure(const char* texte, int octets) : c(texte), fin(texte + octets) {}

    bool saine()
    {
        espaces();
        // A declaration is accepted only here. Later, "<?" fails because no name can start with a
        // question mark.
        if (suit("<?") && !sauterJusqua("?>"))
            return false;
        std::vector<std::string> ouvertes;
        bool racineVue = false;
        for (;;) {
            while (c < fin && *c != 0 && *c != '<')
                ++c;
            // At the end a root must have been seen and the stack must be empty: "<a><b/></a>"
            // passes, "<a><b>" leaves two names open and fails.
            if (c >= fin || *c == 0)
                return racineVue && ouvertes.empty();
            if (suit("<!--")) {
                if (!sauterJusqua("-->"))
                    return false;
            } else if (suit("</")) {
                const auto nom = lireNom();
                espaces();
                // A closing tag must match the innermost open element: in "<a><b></a>", "a" is
                // compared with "b" and refused.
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
                    // Self-closing elements are not pushed and do not count as depth. With eight
                    // elements open, a ninth passes only if it closes itself.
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
        // The length is compared first so that memcmp cannot read past the end. The cursor moves
        // only on a match, which lets callers try several patterns in turn.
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
        // An empty result means no valid name starts here, and the cursor has not moved.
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
            // An unmoved cursor means the space before the attribute is absent, so a="1"b="2" is
            // refused.
            if (c == avant || lireNom().empty())
                return false;
            espaces();
            if (!suit("="))
                return false;
            espaces();
            if (!suit("\""))
                return false;
            // Stopping at "<" makes an unclosed quote fail at the next tag instead of swallowing
            // it.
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

bool structureSaine(const char* texte, int octets) { return LecteurStructure(texte, octets).saine(); }

} // namespace talve::etat
