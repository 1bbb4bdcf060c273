#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "familles/mots_cles.h"
#include "familles/reconnaissance_nom.h"

using namespace talve;

TEST(NormaliseNom, MotsRepliesEtDecoupes)
{
    struct Cas {
        const char* libelle;
        std::string nom;
        std::string attendu;
    };
    const Cas cas[] = {
        {"tiret", "E-Piano", " e piano "},
        {"œ", "Chœurs", " choeurs "},
        {"Œ", "\xC5\x92uvre", " oeuvre "},
        {"û composé", "Flûte", " flute "},
        {"û décomposé", "Flu\xCC\x82te", " flute "},
        {"É composé", "Élégie", " elegie "},
        {"É décomposé", "E\xCC\x81le\xCC\x81gie", " elegie "},
        {"vide", "", "  "},
        {"séparateurs fusionnés", "a  b\t!", " a b "},
        {"chiffres", "Kick 808", " kick 808 "},
        {"chiffres collés", "BD1", " bd 1 "},
        {"minuscule puis majuscule", "LeadVox", " lead vox "},
        {"sigle puis mot", "EGtr", " e gtr "},
        {"pluriel d'un sigle", "OHs", " ohs "},
        {"tout en majuscules", "VOX", " vox "},
        {"à ç ñ ÿ", "\xC3\xA0\xC3\xA7\xC3\xB1\xC3\xBF", " acny "},
        {"Å Ç Ñ Ü", "\xC3\x85\xC3\x87\xC3\x91\xC3\x9C", " acnu "},
        {"Æ et ß en deux lettres", "\xC3\x86\xC3\x9F", " aess "},
        {"× ÷ séparent", "a\xC3\x97" "b\xC3\xB7" "c", " a b c "},
        {"latin étendu", "\xC5\x81\xC3\xB3" "d\xC5\xBA", " lodz "},
        {"octet mal formé", "\xC3" "Ab", " ab "},
        {"suite manquante", "a\xC3", " a "},
        {"€ sépare", "\xE2\x82\xAC" "x", " x "},
        {"cyrillique", "\xD0\x91\xD0\xB0\xD1\x81", "  "},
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
        {"Kickstarter", familleAuto}, // un mot entier, pas un kick
        {"Subway", familleAuto},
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

TEST(TableDesMots, ChaqueMotSousSaFormeLueEtDansUnSeulGroupe)
{
    // Un mot que la lecture du nom ne peut pas produire ne serait jamais trouvé ; un mot dans deux groupes
    // n'aurait que le rang du premier.
    std::map<std::string, int> groupeDuMot;
    for (int g = 0; g < nbGroupesMots; ++g) {
        const auto& groupe = groupesMots[static_cast<size_t>(g)];
        for (const char* mot : groupe.mots) {
            EXPECT_EQ(motsDuNom(mot), std::vector<std::string>{mot}) << "'" << mot << "'";
            const auto [place, neuf] = groupeDuMot.emplace(mot, g);
            EXPECT_TRUE(neuf) << "'" << mot << "' dans les groupes " << place->second + 1 << " et " << g + 1;
        }
        for (const char* compose : groupe.composes) {
            EXPECT_GE(motsDuNom(compose).size(), 2u) << "'" << compose << "'";
            EXPECT_EQ(normaliseNom(compose), std::string(" ") + compose + " ") << "'" << compose << "'";
        }
    }
    for (const char* compose : composesSansFamille)
        EXPECT_EQ(normaliseNom(compose), std::string(" ") + compose + " ") << "'" << compose << "'";
    for (const char* mot : motsDeLiaison) {
        EXPECT_EQ(motsDuNom(mot), std::vector<std::string>{mot}) << "'" << mot << "'";
        EXPECT_EQ(groupeDuMot.count(mot), 0u) << "'" << mot << "' a une famille";
    }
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
    // Un « kick » sans graves : le son décide, sa confiance plafonnée à 0,5 sous « assez sûr ».
    const IndicesSon son{0.05, 0.05, 0.9, 0.0, 0.0, 0.0};
    const FamilleChoisie parLeSon = familleDuSon(son);
    const Reconnaissance r = reconnaitFamille("Kick", son);
    EXPECT_EQ(r.reconnue, parLeSon.famille);
    EXPECT_EQ(r.confiance, std::min(0.5, parLeSon.confiance));
    EXPECT_FALSE(r.parLeNom);
    EXPECT_EQ(r.note, "le nom dit « Kick » mais le son ne colle pas : je me fie au son");

    const Reconnaissance sansNom = reconnaitFamille("---", son);
    EXPECT_EQ(sansNom.reconnue, parLeSon.famille);
    EXPECT_EQ(sansNom.confiance, parLeSon.confiance);
    EXPECT_FALSE(sansNom.parLeNom);
    EXPECT_TRUE(sansNom.note.empty());
}
