/*
 * Checks the path from a track name to a family: the bytes become lower-case text framed by
 * spaces, the word groups are searched in order, and the sound measurements may then overrule the
 * result. The word table is checked as well, because the search relies on its order and on its
 * normalised spelling. The arbitration tests take some expectations from familleDuNom and
 * familleDuSon, so a change in either one carries over to them.
 */
#include <gtest/gtest.h>

#include <string>

#include "familles/mots_cles.h"
#include "familles/reconnaissance_nom.h"

using namespace talve;

TEST(NormaliseNom, RegleOctetParOctet)
{
    struct Cas {
        const char* libelle;
        std::string nom;
        std::string attendu;
    };
    // Some literals are split after a hex escape because the escape takes in every hex digit that
    // follows: unsplit, the A and b after \xC3 would be read as part of the same byte. A two-byte
    // letter with no ASCII equivalent here gives one space, not two: the five in the Æ row plus
    // the two framing spaces make seven.
    const Cas cas[] = {
        {"tiret", "E-Piano", " e piano "},
        {"œ", "Chœurs", " choeurs "},
        {"Œ", "\xC5\x92uvre", " oeuvre "},
        {"û", "Flûte", " flute "},
        {"É majuscule", "Élégie", " elegie "},
        {"vide", "", "  "},
        {"espaces jamais fusionnées", "a  b\t!", " a  b   "},
        {"chiffres", "Kick 808", " kick 808 "},
        {"à ç ñ ÿ", "\xC3\xA0\xC3\xA7\xC3\xB1\xC3\xBF", " acn  "},
        {"Å Ç Ñ Ü", "\xC3\x85\xC3\x87\xC3\x91\xC3\x9C", " acnu "},
        {"Æ Ð × Ø ß", "\xC3\x86\xC3\x90\xC3\x97\xC3\x98\xC3\x9F", "       "},
        {"0xC3 avale un octet ASCII", "\xC3" "Ab", "  b "},
        {"0xC3 en dernier", "a\xC3", " a  "},
        {"0xC5 sans œ : l'octet suivant est traité seul", "\xC5" "Ab", "  ab "},
        {"0xC5 en dernier", "a\xC5", " a  "},
        {"€ : une espace par octet", "\xE2\x82\xAC" "x", "    x "},
    };
    for (const auto& c : cas)
        EXPECT_EQ(normaliseNom(c.nom), c.attendu) << c.libelle;
}

TEST(FamilleDuNom, ExemplesEtConflits)
{
    struct Cas {
        std::string nom;
        Famille famille;
    };
    // Conflicts are settled by the group order that TableDesMots pins. Piano Bus is a mix because
    // mix is group 1. Synth Pad is a nappe because group 15 comes before the keyboards of group
    // 16, while Synth Ambient is a piano because the other ambience words wait in group 17.
    const Cas cas[] = {
        {"", familleAuto},
        {"---", familleAuto},
        {"Élégie", familleAuto},
        {"Bass Drum", kick},
        {"Drum Bus", mix},
        {"Piano Bus", mix},
        {"remastered", mix}, // « master » n'exige pas de limite de mot
        {"Harmonica", bois},
        {"Harmonium", piano},
        {"Harmonium et harmonica", bois},
        {"Harmonies", voix},
        {"Steel drums", percussions}, // « drums » (groupe 3) passe avant « steel » (groupe 7)
        {"Bassoon", bois},
        {"Basses", basse},
        {"Lead Vox", voix},
        {"Synth Lead", piano},
        {"Chœurs", voix},
        {"Flûte", bois},
        {"Kick In", kick},
        {"OH Cymbals", charley},
        {"Snare Top", caisseClaire},
        {"Trompette", cuivres},
        {"Violoncelle", cordes},
        {"Gtr DI", guitare},
        {"Pad chaud", nappe},
        {"Kickstarter", kick},   // « kick » n'exige de limite qu'au début
        {"Subway", familleAuto}, // « sub » en veut une de chaque côté
        // Les mots français et courants.
        {"Cordes", cordes},
        {"Corde solo", cordes},
        {"Quatuor", cordes},
        {"Cordes pincées", guitare}, // le nom même de la famille
        {"Guitare 12 cordes", guitare},
        {"12 String Gtr", guitare},
        {"Gratte rythmique", guitare},
        {"GC", kick},
        {"Charleston", charley},
        {"Cloches", piano},
        {"Speech", voix},
        {"Narration", voix},
        {"Tapis", nappe},
        {"Accordéon", piano}, // « accord » n'est pas une corde
        // Une nappe de synthé ou de clavier reste une nappe…
        {"Synth Pad", nappe},
        {"Nappe synthé", nappe},
        {"Pad Rhodes", nappe},
        // … mais les autres mots d'ambiance passent après les claviers, et les groupes d'avant gardent la main.
        {"Synth Ambient", piano},
        {"Keys Texture", piano},
        {"Bass Pad", basse},
        {"Drum Pad", percussions},
        {"String Pad", cordes},
    };
    for (const auto& c : cas)
        EXPECT_EQ(familleDuNom(c.nom), c.famille) << "'" << c.nom << "'";
}

TEST(TableDesMots, ToutesLesEntreesDansLOrdre)
{
    // Une ligne perdue ou un groupe déplacé se voit ici.
    const Famille ordre[nbGroupesMots] = {mix,   kick,  percussions, caisseClaire, charley, piano,
                                          piano, percussions, bois, basse, voix, cuivres,
                                          cordes, guitare, nappe, piano, nappe};
    const std::size_t tailles[nbGroupesMots] = {14, 7, 9, 9, 14, 2, 3, 23, 25, 9, 23, 12, 19, 22, 2, 43, 9};
    std::size_t total = 0;
    for (int g = 0; g < nbGroupesMots; ++g) {
        EXPECT_EQ(groupesMots[static_cast<size_t>(g)].famille, ordre[g]) << "groupe " << g + 1;
        EXPECT_EQ(groupesMots[static_cast<size_t>(g)].mots.size(), tailles[g]) << "groupe " << g + 1;
        total += groupesMots[static_cast<size_t>(g)].mots.size();
        // Un mot qui n'est pas déjà sous forme normalisée ne pourrait jamais être trouvé.
        for (const auto* liste : {&groupesMots[static_cast<size_t>(g)].mots,
                                  &groupesMots[static_cast<size_t>(g)].motsAutreFamille})
            for (const char* mot : *liste) {
                const std::string m = mot;
                // Needs its own check: an empty word normalises to two spaces, which is also what
                // the next comparison would expect, so it would pass there.
                EXPECT_FALSE(m.empty());
                EXPECT_EQ(normaliseNom(m), " " + m + " ") << "'" << m << "'";
            }
    }
    // Tells a lost word from a moved one: a word that changes group breaks two sizes but leaves
    // this sum intact. The motsAutreFamille lists are not counted.
    EXPECT_EQ(total, 245u);
}

TEST(ReconnaitFamille, LeSonPeutContredireLeNom)
{
    // The pairs straddle the limits: a kick or bass name needs a grave share of at least 0.12, a
    // voice name at most 0.7 and a hi-hat name at most 0.5. The Violons and Snare rows show that
    // these limits do not apply to them.
    struct Cas {
        const char* nom;
        double grave;
        bool nomRetenu;
    };
    // Le son seul donne ici un mix, une nappe ou une basse : seul le grave décide si le nom tient.
    const Cas cas[] = {
        {"Kick", 0.119, false}, {"Kick", 0.12, true},   {"Bass", 0.119, false},  {"Bass", 0.12, true},
        {"Voix", 0.7, true},    {"Voix", 0.71, false},  {"Hi Hat", 0.5, true},   {"Hi Hat", 0.51, false},
        {"Violons", 0.0, true}, {"Violons", 0.85, true}, {"Snare", 0.71, true},
    };
    for (const auto& c : cas) {
        const double aigu = 0.1;
        // The medium band takes what is left, so the shares add up to 1; the highest grave, 0.85,
        // still leaves it 0.05.
        const IndicesSon son{c.grave, 1.0 - c.grave - aigu, aigu, 5.0, 0.0, 0.0};
        const Reconnaissance r = reconnaitFamille(c.nom, son);
        // Computed here and not written out, so this test covers the arbitration and leaves the
        // sound rules to their own tests.
        const FamilleChoisie parLeSon = familleDuSon(son);
        EXPECT_EQ(r.parLeNom, c.nomRetenu) << c.nom << " " << c.grave;
        if (c.nomRetenu) {
            EXPECT_EQ(r.reconnue, familleDuNom(c.nom)) << c.nom;
            EXPECT_EQ(r.confiance, 0.9) << c.nom;
            EXPECT_TRUE(r.note.empty()) << c.nom;
        } else {
            EXPECT_EQ(r.reconnue, parLeSon.famille) << c.nom;
            // The cap lowers a confidence of 0.65 to 0.5 but leaves 0.45 as it is.
            EXPECT_EQ(r.confiance, std::min(0.5, parLeSon.confiance)) << c.nom;
            EXPECT_EQ(r.note, "le nom dit « " + nomFamille(familleDuNom(c.nom)) +
                                  " » mais le son ne colle pas : je me fie au son")
                << c.nom;
        }
    }
}

TEST(ReconnaitFamille, LesCordesNeSontJamaisContredites)
{
    // The grave values include 0.119, 0.51 and 0.71, which overrule kick, hi-hat and voice names.
    // An empty note is enough to check, since a contradiction always fills it.
    for (const char* nom : {"Cordes", "Violons", "String Ensemble"})
        for (double grave : {0.0, 0.05, 0.119, 0.51, 0.71, 1.0}) {
            const Reconnaissance r = reconnaitFamille(nom, {grave, 1.0 - grave, 0.0, 12.0, 0.0, 0.0});
            EXPECT_TRUE(r.note.empty()) << nom << " " << grave;
        }
}

TEST(ReconnaitFamille, NoteEtPlafondDeConfiance)
{
    // Un « kick » sans graves au son de basse forte : la confiance du son (0,65) est plafonnée à 0,5.
    const Reconnaissance r = reconnaitFamille("Kick", {0.05, 0.05, 0.9, 0.0, 0.0, 0.0});
    // With 0.9 of the energy in the high band, the sound points to cymbals, and a grave share of
    // 0.05 is under the 0.12 a kick name needs.
    EXPECT_EQ(r.reconnue, charley);
    EXPECT_EQ(r.confiance, 0.5);
    EXPECT_FALSE(r.parLeNom);
    EXPECT_EQ(r.note, "le nom dit « Kick » mais le son ne colle pas : je me fie au son");

    // The dashes normalise to spaces, so no word is found and there is no name to contradict: the
    // same sound keeps its full 0.65 and leaves no note.
    const Reconnaissance sansNom = reconnaitFamille("---", {0.05, 0.05, 0.9, 0.0, 0.0, 0.0});
    EXPECT_EQ(sansNom.reconnue, charley);
    EXPECT_EQ(sansNom.confiance, 0.65);
    EXPECT_FALSE(sansNom.parLeNom);
    EXPECT_TRUE(sansNom.note.empty());
}
