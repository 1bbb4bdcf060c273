// Ce que l'éditeur dit en mots : état de la pastille, instrument reconnu, ligne de détail.
#include <gtest/gtest.h>

#include "editeur/palette.h"
#include "editeur/textes.h"
#include "editeur/textes_etat.h"
#include "familles/familles.h"

namespace talve {
namespace {

// Checks what composerTextesEtat says for a given situation. Each test fills an Affichage, passes
// it with the listening flag, the instrument chosen by hand (or familleAuto) and a palette, then
// reads the returned lines, colour, progress and state. apprisPose gives the settled situation,
// curve in place and instrument recognised, which several tests then alter one field at a time or
// more. This shared palette is the dark one; a separate test covers the light one.
const Palette& p = Palette::sombre;

// Expected texts hold accents, dashes and ellipses, so they are decoded as UTF-8 before being
// compared with a juce::String.
juce::String u(const char* texte) { return utf8(texte); }

// Un affichage après une écoute finie et une courbe posée.
Affichage apprisPose()
{
    Affichage a;
    a.courbePresente = true;
    // A finished fade: under 0.999 the status line would still say that the curve is being laid
    // down.
    a.fondu = 1.0f;
    auto& r = a.releve;
    r.copieAppris.appris = true;
    r.copieAppris.secondes = 20.3;
    r.copieAppris.source = sourceNom;
    r.copieAppris.nom = "Lead Vox";
    r.familleUtilisee = voix;
    r.confianceUtilisee = 0.9;
    r.secondes = 20.3;
    return a;
}

TEST(TextesEtat, LigneDEtatCouleurEtProgres)
{
    struct Cas {
        const char* nom;
        bool bypass, ecoute, reecoute, courbe;
        double secondes;
        bool absurde;
        float fondu;
        const char* etat;
        juce::Colour couleur;
        float progres;
        EtatPastille sorte; // ce qui s'annonce quand il change
    };
    const Cas cas[] = {
        {"bypass pendant un son absurde", true, true, false, false, 0.0, true, 1.0f, "BYPASS · le son d'origine, même volume", p.rose, -1.0f, EtatPastille::bypass},
        {"son absurde sans son", false, true, false, false, 0.0, true, 1.0f, "SON ABSURDE · NaN, infini ou démesuré", p.rose, -1.0f, EtatPastille::absurde},
        {"son absurde pendant une réécoute", false, true, true, true, 3.2, true, 1.0f, "SON ABSURDE · NaN, infini ou démesuré", p.rose, -1.0f, EtatPastille::absurde},
        {"bypass pendant l'écoute", true, true, false, false, 7.9, false, 1.0f, "BYPASS · le son d'origine, même volume", p.rose, -1.0f, EtatPastille::bypass},
        {"réécoute à 0 s", false, true, true, true, 0.0, false, 1.0f, "JE RÉÉCOUTE… 0 / 20 s de son", p.ambre, 0.0f, EtatPastille::reecoute},
        {"réécoute à 12,99 s", false, true, true, true, 12.99, false, 1.0f, "JE RÉÉCOUTE… 12 / 20 s de son", p.ambre, 0.6495f, EtatPastille::reecoute},
        {"écoute sans son", false, true, false, false, 0.049, false, 1.0f, "EN ATTENTE DU SON · lance la lecture", p.texteDiscret, -1.0f, EtatPastille::attente},
        {"écoute à 7,9 s", false, true, false, false, 7.9, false, 1.0f, "J'ÉCOUTE… 7 / 20 s de son", p.ambre, 0.395f, EtatPastille::ecoute},
        {"écoute à 0,05 s", false, true, false, false, 0.05, false, 1.0f, "J'ÉCOUTE… 0 / 20 s de son", p.ambre, 0.0025f, EtatPastille::ecoute},
        {"rien d'appris", false, false, false, false, 0.0, false, 1.0f, "EN ATTENTE DU SON · lance la lecture", p.texteDiscret, -1.0f, EtatPastille::attente},
        {"fondu en cours", false, false, false, true, 20.0, false, 0.4f, "JE POSE LA COURBE…", p.vert, 0.4f, EtatPastille::pose},
        {"fondu presque fini", false, false, false, true, 20.0, false, 0.9989f, "JE POSE LA COURBE…", p.vert, 0.9989f, EtatPastille::pose},
        {"fondu fini", false, false, false, true, 20.0, false, 0.999f, "APPLIQUÉ · courbe figée", p.vertApplique, -1.0f, EtatPastille::applique},
    };
    for (const auto& c : cas) {
        Affichage a;
        a.bypass = c.bypass;
        a.courbePresente = c.courbe;
        a.fondu = c.fondu;
        a.releve.reecoute = c.reecoute;
        a.releve.secondes = c.secondes;
        a.releve.sonAbsurde = c.absurde;
        const auto t = composerTextesEtat(a, c.ecoute, familleAuto, p);
        EXPECT_EQ(t.ligneEtat, u(c.etat)) << c.nom;
        EXPECT_EQ(t.couleurEtat, c.couleur) << c.nom;
        EXPECT_NEAR(t.progresEtat, c.progres, 1e-6) << c.nom;
        EXPECT_EQ(t.etat, c.sorte) << c.nom;
    }
}

TEST(TextesEtat, LaCouleurSuitLaPaletteDonnee)
{
    // The table above uses the dark palette throughout, so a colour fixed to that theme would pass
    // there; the same state is read here with both.
    Affichage a = apprisPose();
    EXPECT_EQ(composerTextesEtat(a, false, familleAuto, Palette::clair).couleurEtat, Palette::clair.vertApplique);
    EXPECT_EQ(composerTextesEtat(a, false, familleAuto, Palette::sombre).couleurEtat, Palette::sombre.vertApplique);
}

TEST(TextesEtat, ReconnaissanceAvantEtApresLEcoute)
{
    Affichage a;
    EXPECT_EQ(composerTextesEtat(a, true, familleAuto, p).ligneReconnaissance, u("Piste sans nom"));
    a.releve.nomPiste = "Lead Vox";
    EXPECT_EQ(composerTextesEtat(a, true, familleAuto, p).ligneReconnaissance, u("Piste « Lead Vox »"));

    // The whole Affichage is replaced, so nomPiste is empty again and the quoted name can come
    // from copieAppris.nom alone.
    a = apprisPose();
    EXPECT_EQ(composerTextesEtat(a, false, familleAuto, p).ligneReconnaissance,
              u("Reconnu : Voix — d'après le nom de la piste « Lead Vox »"));
    // À la main, le choix l'emporte sur ce qui a été reconnu.
    a.releve.familleUtilisee = cordes;
    // The third argument decides here: with a family other than familleAuto, neither the source
    // nor the track name is quoted any more.
    EXPECT_EQ(composerTextesEtat(a, false, cordes, p).ligneReconnaissance, u("Instrument choisi à la main : Cordes"));
}

TEST(TextesEtat, ConfianceAuSonEtSesMots)
{
    struct Cas { double confiance; const char* attendu; };
    // The percentage is rounded but the words follow the raw value, so the same figure can carry
    // two verdicts: 0.799 and 0.8 both read 80 %, yet only the second is « sûr ». Likewise 0.5499
    // and 0.55 both read 55 %, on either side of the limit for correcting less.
    const Cas cas[] = {
        {0.799, "Reconnu au son : Kick (confiance 80 % : assez sûr)"},
        {0.8, "Reconnu au son : Kick (confiance 80 % : sûr)"},
        {0.55, "Reconnu au son : Kick (confiance 55 % : assez sûr)"},
        {0.5499, "Reconnu au son : Kick (confiance 55 % : pas sûr, je corrige moins fort)"},
        {0.45, "Reconnu au son : Kick (confiance 45 % : pas sûr, je corrige moins fort)"},
        {0.996, "Reconnu au son : Kick (confiance 100 % : sûr)"},
    };
    for (const auto& c : cas) {
        Affichage a = apprisPose();
        // Confidence is quoted for recognition by sound; with sourceNom, the line names the track
        // instead and its 0.9 does not appear.
        a.releve.copieAppris.source = sourceSon;
        a.releve.familleUtilisee = kick;
        a.releve.confianceUtilisee = c.confiance;
        EXPECT_EQ(composerTextesEtat(a, false, familleAuto, p).ligneReconnaissance, u(c.attendu)) << c.confiance;
    }
}

TEST(TextesEtat, LigneDeDetail)
{
    Affichage a;
    EXPECT_EQ(composerTextesEtat(a, true, familleAuto, p).ligneDetail,
              u("Je reconnaîtrai l'instrument à la fin de l'écoute (le nom de la piste d'abord, puis le son). "
                "Les silences ne comptent pas."));

    a = apprisPose();
    EXPECT_EQ(composerTextesEtat(a, false, familleAuto, p).ligneDetail,
              u("Appris sur 20 s de son. La courbe est figée et enregistrée dans le projet ; « Réécouter » la refait."));

    // Un nom que le son contredit : la note de la reconnaissance, telle quelle.
    const char* note = "le nom dit « Kick » mais le son ne colle pas : je me fie au son";
    a.releve.copieAppris.note = note;
    a.releve.copieAppris.source = sourceSon;
    a.releve.familleUtilisee = voix;
    a.releve.confianceUtilisee = 0.5;
    const auto kick = composerTextesEtat(a, false, familleAuto, p);
    EXPECT_EQ(kick.ligneDetail, u(note));
    EXPECT_TRUE(kick.ligneReconnaissance.startsWith(u("Reconnu au son : ")));

    // Pendant une réécoute, la reconnaissance d'avant reste et le détail l'annonce.
    a = apprisPose();
    a.releve.reecoute = true;
    a.releve.secondes = 0.0;
    const auto reecoute = composerTextesEtat(a, true, familleAuto, p);
    EXPECT_EQ(reecoute.ligneEtat, u("JE RÉÉCOUTE… 0 / 20 s de son"));
    EXPECT_EQ(reecoute.ligneDetail, u("Je réécoute : l'ancienne courbe reste en place, la nouvelle arrivera en fondu."));
    EXPECT_EQ(reecoute.ligneReconnaissance, u("Reconnu : Voix — d'après le nom de la piste « Lead Vox »"));

    // Un son presque tout absurde : le détail dit pourquoi rien n'avance.
    a = Affichage{};
    a.releve.sonAbsurde = true;
    EXPECT_TRUE(composerTextesEtat(a, true, familleAuto, p).ligneDetail.startsWith(u("Presque tout ce qui arrive est absurde")));
}

TEST(TextesEtat, UneFamilleHorsTableSeLitPointDInterrogation)
{
    Affichage a = apprisPose();
    a.releve.familleUtilisee = 99;
    // The choice made by hand is what gets named, so 42 is the number looked up here. A number
    // without a name must give a question mark rather than a read outside the table.
    EXPECT_EQ(composerTextesEtat(a, false, 42, p).ligneReconnaissance, u("Instrument choisi à la main : ?"));
}

} // namespace
} // namespace talve
