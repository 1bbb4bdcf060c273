// L'état enregistré : l'enveloppe du framework, l'élément APPRIS et sa relecture prudente.
#include <gtest/gtest.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include "hote/etats_hostiles.h"
#include "moteur/courbe.h"
#include "processeur/etat.h"
#include "processeur/identifiants.h"

namespace talve::etat {
namespace {

const juce::Identifier typeTalve(typeEtat);

// A straight ramp over the bands, so every band differs from its neighbours and a shift or swap
// shows. There are 61 bands, so rampe(-60, 0.25) runs from -60 to -60 + 60 * 0.25 = -45.
Bandes rampe(float depart, float pas)
{
    Bandes b;
    for (int j = 0; j < nbBandes; ++j)
        b[static_cast<size_t>(j)] = depart + pas * static_cast<float>(j);
    return b;
}

// A record whose fields sit inside the accepted ranges, so that reading it back must change
// nothing; the damaged cases start from it and spoil one thing at a time. The name and note hold
// accents and guillemets to exercise UTF-8, and 0.9 has no exact binary form, so the text must
// carry enough digits to give the same double again. A field added to Appris needs a value here
// and a line in exigerEgaux to be covered.
Appris apprisComplet()
{
    Appris a;
    a.appris = true;
    a.spectre = rampe(-60.0f, 0.25f);
    a.bruit = rampe(-110.0f, 0.1f);
    a.aBruit = true;
    a.grave = 0.25;
    a.medium = 0.5;
    a.aigu = 0.25;
    a.coups = 6.5;
    a.attaques = 3.25;
    a.largeur = 0.125;
    a.centroide = 1834.5;
    a.secondes = 20.25;
    a.reconnue = voix;
    a.confiance = 0.9;
    a.source = sourceNom;
    a.nom = "Lead Vox « é »";
    a.note = "le nom dit « Kick » mais le son ne colle pas : je me fie au son";
    a.aCourbe = true;
    a.correction = rampe(-4.0f, 0.1f);
    a.famille = cordes;
    a.cible = 3;
    a.pente = -4.5f;
    return a;
}

// The smallest parameter tree that the reader turns into valeurs: one PARAM child whose id and
// value become {"amount", 75.0}.
juce::ValueTree parametres()
{
    juce::ValueTree arbre(typeTalve);
    juce::ValueTree p("PARAM");
    p.setProperty("id", "amount", nullptr).setProperty("value", 75.0, nullptr);
    arbre.appendChild(p, nullptr);
    return arbre;
}

// Compares exactly, with no tolerance, because a saved state has to come back bit for bit. EXPECT
// rather than ASSERT lets one run list all the fields that differ. surReference is checked in the
// Reference test instead.
void exigerEgaux(const Appris& a, const Appris& b)
{
    EXPECT_EQ(a.appris, b.appris);
    EXPECT_EQ(a.spectre, b.spectre);
    EXPECT_EQ(a.bruit, b.bruit);
    EXPECT_EQ(a.aBruit, b.aBruit);
    EXPECT_EQ(a.grave, b.grave);
    EXPECT_EQ(a.medium, b.medium);
    EXPECT_EQ(a.aigu, b.aigu);
    EXPECT_EQ(a.coups, b.coups);
    EXPECT_EQ(a.attaques, b.attaques);
    EXPECT_EQ(a.largeur, b.largeur);
    EXPECT_EQ(a.centroide, b.centroide);
    EXPECT_EQ(a.secondes, b.secondes);
    EXPECT_EQ(a.reconnue, b.reconnue);
    EXPECT_EQ(a.confiance, b.confiance);
    EXPECT_EQ(a.source, b.source);
    EXPECT_EQ(a.nom, b.nom);
    EXPECT_EQ(a.note, b.note);
    EXPECT_EQ(a.aCourbe, b.aCourbe);
    EXPECT_EQ(a.correction, b.correction);
    EXPECT_EQ(a.famille, b.famille);
    EXPECT_EQ(a.cible, b.cible);
    EXPECT_EQ(a.pente, b.pente);
}

// Un état enregistré dont on a réécrit des attributs de l'élément APPRIS.
juce::MemoryBlock etatModifie(const std::function<void(juce::ValueTree&)>& modifier)
{
    // The tree is assembled by hand instead of through ecrireEtat, which takes an Appris and so
    // could not carry an absent attribute or unreadable text. The change is made before the
    // element is attached and turned into XML.
    auto arbre = parametres();
    auto element = elementAppris(apprisComplet());
    modifier(element);
    arbre.appendChild(element, nullptr);
    juce::MemoryBlock bloc;
    ecrireEnveloppe(*arbre.createXml(), bloc);
    return bloc;
}

// Gives an empty optional when the block is not a state at all; a damaged APPRIS inside a valid
// envelope still gives a value.
std::optional<EtatLu> lire(const juce::MemoryBlock& bloc)
{
    return lireEtat(bloc.getData(), static_cast<int>(bloc.getSize()), typeTalve);
}

// Checks compatibility in both directions: our envelope must equal the framework's byte for byte,
// and the framework must read ours back to an equivalent tree. This keeps states interchangeable
// with JUCE's own functions.
TEST(Etat, EnveloppeIdentiqueACelleDuFramework)
{
    const auto xml = ecrireEtat(parametres(), apprisComplet());
    const auto racine = lireEnveloppe(xml.getData(), static_cast<int>(xml.getSize()));
    ASSERT_NE(racine, nullptr);
    juce::MemoryBlock duFramework;
    juce::AudioProcessor::copyXmlToBinary(*racine, duFramework);
    EXPECT_EQ(xml, duFramework);
    const auto relu = juce::AudioProcessor::getXmlFromBinary(xml.getData(), static_cast<int>(xml.getSize()));
    ASSERT_NE(relu, nullptr);
    EXPECT_TRUE(relu->isEquivalentTo(racine.get(), false));
    // ecrireEtat adds APPRIS after the parameters, so it is the last child.
    EXPECT_EQ(racine->getChildElement(racine->getNumChildElements() - 1)->getTagName(), "APPRIS");
}

TEST(Etat, BandesEnBase64)
{
    // JUCE's base64 text starts with the byte count and a dot. 61 floats of 4 bytes make 244
    // bytes, or 1952 bits; at 6 bits a character that is 325.3, rounded up to 326, plus the 4
    // characters of "244.".
    const auto texte = encoderBandes(rampe(-200.0f, 3.5f));
    EXPECT_TRUE(texte.startsWith("244."));
    EXPECT_EQ(texte.length(), 4 + 326);
    Bandes relues{};
    ASSERT_TRUE(decoderBandes(texte, -200.0f, 40.0f, relues));
    EXPECT_EQ(relues, rampe(-200.0f, 3.5f)) << "les valeurs dans la plage passent au bit près";
    // The same text read with a narrower range: the first band, -200, is raised to -50, while the
    // last, -200 + 60 * 3.5 = 10, lies right on the upper bound. Values out of range are bounded
    // and do not make decoding fail.
    ASSERT_TRUE(decoderBandes(texte, -50.0f, 10.0f, relues));
    EXPECT_EQ(relues.front(), -50.0f);
    EXPECT_EQ(relues.back(), 10.0f);
}

TEST(Etat, AllerRetourComplet)
{
    const auto bloc = ecrireEtat(parametres(), apprisComplet());
    const auto lu = lire(bloc);
    ASSERT_TRUE(lu.has_value());
    exigerEgaux(lu->appris, apprisComplet());
    EXPECT_EQ(lu->valeurs, (std::map<std::string, double>{{"amount", 75.0}}));
}

// The second element is a default Appris with its flag off, so a reader that let the last one win
// would give appris == false here.
TEST(Etat, SeulLePremierAPPRISCompte)
{
    auto arbre = parametres();
    arbre.appendChild(elementAppris(apprisComplet()), nullptr);
    arbre.appendChild(elementAppris(Appris{}), nullptr);
    juce::MemoryBlock bloc;
    ecrireEnveloppe(*arbre.createXml(), bloc);
    const auto lu = lire(bloc);
    ASSERT_TRUE(lu.has_value());
    EXPECT_TRUE(lu->appris.appris);
}

// Before anything is learnt, the element holds just the version and the flag, so default values
// are never stored as if they had been measured.
TEST(Etat, AvantTouteEcouteSeulsVersionEtDrapeau)
{
    const auto element = elementAppris(Appris{});
    EXPECT_EQ(element.getNumProperties(), 2);
    EXPECT_EQ(static_cast<int>(element["v"]), 1);
    EXPECT_FALSE(static_cast<bool>(element["appris"]));
    const auto lu = lire(ecrireEtat(parametres(), Appris{}));
    ASSERT_TRUE(lu.has_value());
    EXPECT_FALSE(lu->appris.appris);
}

TEST(Etat, DonneesQuiNeSontPasUnEtatDeTalve)
{
    const auto bon = ecrireEtat(parametres(), apprisComplet());
    // Bytes 0 to 3 hold the magic number and bytes 4 to 7 the length of the text, which starts at
    // byte 8. Only the length is overwritten, so the text itself stays good.
    auto avecLongueur = [&](juce::int32 longueur) {
        auto b = bon;
        std::memcpy(static_cast<char*>(b.getData()) + 4, &longueur, 4);
        return b;
    };
    auto avecRacine = [&](const char* racine) {
        juce::XmlElement xml(racine);
        juce::MemoryBlock b;
        ecrireEnveloppe(xml, b);
        return b;
    };
    // Writes the envelope by hand (magic number, length, text, final zero) because an XmlElement
    // cannot produce malformed XML. The copy is cut at the stream's position so that it holds the
    // bytes written and nothing after them.
    auto texte = [](const juce::String& xml) {
        juce::MemoryBlock b;
        juce::MemoryOutputStream sortie(b, false);
        sortie.writeInt(0x21324356);
        sortie.writeInt(static_cast<int>(xml.getNumBytesAsUTF8()));
        sortie << xml;
        sortie.writeByte(0);
        sortie.flush();
        return juce::MemoryBlock(b.getData(), static_cast<size_t>(sortie.getPosition()));
    };
    auto tronque = [&](size_t taille) { return juce::MemoryBlock(bon.getData(), taille); };
    auto mauvaisMagique = bon;
    // Flipping one bit of the first byte spoils the magic number and leaves the length and text
    // valid, so nothing else can explain the refusal.
    static_cast<char*>(mauvaisMagique.getData())[0] ^= 1;

    struct Cas { juce::MemoryBlock bloc; bool accepte; const char* nom; };
    // The length is not treated alike on both sides: zero or negative is refused, but 1 << 30, far
    // beyond the block, is accepted because reading stops at the end of the data. Cutting the
    // block in half is refused because the XML is then incomplete. The accepted rows matter as
    // much as the others: they keep the reader from becoming stricter than intended.
    const Cas cas[] = {
        {juce::MemoryBlock(), false, "vide"},
        {tronque(8), false, "en-tête seul"},
        {mauvaisMagique, false, "nombre magique faux"},
        {avecLongueur(0), false, "longueur nulle"},
        {avecLongueur(-5), false, "longueur négative"},
        {tronque(bon.getSize() / 2), false, "XML tronqué"},
        {avecRacine("AUTRE"), false, "racine d'un autre nom"},
        {avecRacine("talve"), true, "racine à la casse près"},
        {avecLongueur(1 << 30), true, "longueur trop grande : le texte s'arrête à la fin des données"},
        {texte("<TALVE>" + juce::String::repeatedString("<PARAM ", 120)), false, "balises laissées ouvertes"},
        {texte("<TALVE><PARAM id=\"a\" 2\" value=\"1\"/></TALVE>"), false, "guillemets désappariés"},
        {texte("<TALVE></PARAM></TALVE>"), false, "fermeture d'une balise jamais ouverte"},
        {texte("<TALVE/><TALVE/>"), false, "deux racines"},
        {texte("<?xml version=\"1.0\"?> <TALVE><!-- note --><PARAM id=\"amount\" value=\"1\"/></TALVE>"), true,
         "déclaration et commentaire"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(lire(c.bloc).has_value(), c.accepte) << c.nom;
}

// Ce que Talve écrit se relit ; absent, un champ prend sa valeur par défaut ; lisible mais hors plage, il est
// borné.
TEST(Etat, RelectureDesChampsAbsentsOuHorsPlage)
{
    struct Cas {
        const char* nom;
        std::function<void(juce::ValueTree&)> modifier;
        std::function<void(const Appris&)> verifier;
    };
    const Cas cas[] = {
        {"spectre absent : enregistrement vide", [](auto& e) { e.removeProperty("spectre", nullptr); },
         [](const Appris& a) { EXPECT_FALSE(a.appris); }},
        {"appris faux : rien d'autre n'est lu", [](auto& e) {
             e.setProperty("appris", false, nullptr);
             e.setProperty("grave", "illisible, mais jamais lu", nullptr);
         },
         [](const Appris& a) { EXPECT_FALSE(a.appris); EXPECT_EQ(a.grave, 0.0); EXPECT_TRUE(a.nom.empty()); }},
        {"bruit absent : pas de bruit de fond", [](auto& e) { e.removeProperty("bruit", nullptr); },
         [](const Appris& a) {
             EXPECT_TRUE(a.appris);
             EXPECT_FALSE(a.aBruit);
             EXPECT_EQ(a.bruit, bandesUniformes(niveauAbsent));
             EXPECT_EQ(a.spectre, apprisComplet().spectre);
         }},
        {"correction absente : refaite depuis le spectre", [](auto& e) { e.removeProperty("correction", nullptr); },
         [](const Appris& a) { EXPECT_TRUE(a.appris); EXPECT_FALSE(a.aCourbe); EXPECT_EQ(a.correction, Bandes{}); }},
        {"hors plage : bornes", [](auto& e) {
             e.setProperty("reconnue", 0, nullptr);
             e.setProperty("pente", -12.0, nullptr);
             e.setProperty("famille", 99, nullptr);
             e.setProperty("confiance", 7.5, nullptr);
             e.setProperty("coups", juce::String::repeatedString("9", 300), nullptr);
         },
         [](const Appris& a) {
             EXPECT_EQ(a.reconnue, 1);
             EXPECT_EQ(a.pente, -9.0f);
             EXPECT_EQ(a.coups, 60.0);
             EXPECT_EQ(a.famille, 13);
             EXPECT_EQ(a.confiance, 1.0);
         }},
        {"nombres absents : valeurs par défaut", [](auto& e) {
             e.removeProperty("secondes", nullptr);
             e.removeProperty("reconnue", nullptr);
             e.removeProperty("pente", nullptr);
         },
         [](const Appris& a) {
             EXPECT_TRUE(a.appris);
             EXPECT_EQ(a.secondes, 0.0);
             EXPECT_EQ(a.reconnue, familleIncertaine);
             EXPECT_EQ(a.pente, -3.0f);
         }},
        {"nombres écrits autrement, mais entiers", [](auto& e) {
             e.setProperty("grave", " +0.25 ", nullptr);
             e.setProperty("aCourbe", juce::String::repeatedString("7", 40), nullptr);
             e.setProperty("aBruit", "true", nullptr);
         },
         [](const Appris& a) { EXPECT_EQ(a.grave, 0.25); EXPECT_TRUE(a.aCourbe); EXPECT_TRUE(a.aBruit); }},
        {"niveaux hors plage bornés", [](auto& e) { e.setProperty("correction", encoderBandes(rampe(-20.0f, 0.5f)), nullptr); },
         [](const Appris& a) {
             EXPECT_TRUE(a.aCourbe);
             EXPECT_EQ(a.correction.front(), static_cast<float>(correctionMin));
             EXPECT_EQ(a.correction.back(), static_cast<float>(correctionMax));
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto lu = lire(etatModifie(c.modifier));
        ASSERT_TRUE(lu.has_value());
        EXPECT_EQ(lu->valeurs.count("amount"), 1u) << "les paramètres restent lisibles";
        c.verifier(lu->appris);
    }
}

// Un enregistrement dont un champ présent n'est pas ce que Talve écrit tombe entier : le plug-in réécoute
// plutôt que de poser une courbe faite sur des morceaux. Les paramètres, eux, restent.
TEST(Etat, UnEnregistrementAbimeTombeEntier)
{
    const Bandes avecNan = [] {
        auto b = rampe(-60.0f, 0.1f);
        b[10] = std::numeric_limits<float>::quiet_NaN();
        return b;
    }();
    std::vector<std::pair<std::string, std::function<void(juce::ValueTree&)>>> cas = {
        {"spectre avec NaN", [&](auto& e) { e.setProperty("spectre", encoderBandes(avecNan), nullptr); }},
        {"spectre de 240 octets", [](auto& e) { e.setProperty("spectre", juce::MemoryBlock(240).toBase64Encoding(), nullptr); }},
        {"taille annoncée démesurée", [](auto& e) {
             e.setProperty("bruit", "88888888888888888888." + encoderBandes(Bandes{}).fromFirstOccurrenceOf(".", false, false), nullptr);
         }},
        {"grave suivi de lettres", [](auto& e) { e.setProperty("grave", "0.5xyz", nullptr); }},
        {"pente vide", [](auto& e) { e.setProperty("pente", "", nullptr); }},
        {"famille en mots", [](auto& e) { e.setProperty("famille", "voix", nullptr); }},
        {"secondes démesurées", [](auto& e) { e.setProperty("secondes", "1e99999999999999", nullptr); }},
        {"largeur non finie", [](auto& e) { e.setProperty("largeur", "inf", nullptr); }},
        {"grave NaN", [](auto& e) { e.setProperty("grave", "nan", nullptr); }},
        {"aCourbe illisible", [](auto& e) { e.setProperty("aCourbe", juce::String::fromUTF8("peut-être"), nullptr); }},
        {"perdus en hexadécimal", [](auto& e) { e.setProperty("perdus", "0x10", nullptr); }},
    };
    const auto sain = encoderBandes(rampe(-60.0f, 0.25f)).toStdString();
    for (const char* champ : {"spectre", "bruit", "correction"})
        for (const auto& t : hostiles::textesBandesAbimes(sain)) {
            const juce::String texte(t.texte);
            cas.emplace_back(std::string(champ) + " : " + t.nom, [=](auto& e) { e.setProperty(champ, texte, nullptr); });
        }
    for (const auto& [nom, modifier] : cas) {
        SCOPED_TRACE(nom);
        const auto lu = lire(etatModifie(modifier));
        ASSERT_TRUE(lu.has_value());
        EXPECT_FALSE(lu->appris.appris);
        EXPECT_EQ(lu->appris.reconnue, familleIncertaine);
        EXPECT_EQ(lu->valeurs.count("amount"), 1u) << "les paramètres restent lisibles";
    }
}

// Le décodage strict relit au bit près ce que JUCE écrit et décode, pour toutes sortes d'octets.
TEST(Etat, LesBandesSeRelisentCommeJUCELesDecode)
{
    juce::Random hasard(31);
    for (int essai = 0; essai < 200; ++essai) {
        Bandes b;
        for (auto& v : b)
            v = juce::jmap(hasard.nextFloat(), -200.0f, 40.0f);
        const auto texte = encoderBandes(b);
        juce::MemoryBlock parJuce;
        ASSERT_TRUE(parJuce.fromBase64Encoding(texte));
        Bandes relues{};
        ASSERT_TRUE(decoderBandes(texte, -200.0f, 40.0f, relues));
        EXPECT_EQ(std::memcmp(relues.data(), parJuce.getData(), sizeof relues), 0);
    }
}

} // namespace
} // namespace talve::etat

namespace talve::etat {
namespace {

// The accented name and guillemets check UTF-8 in this element too.
Reference referenceEssai()
{
    Reference r;
    r.presente = true;
    r.nom = "Mix de référence « été »";
    r.spectre = rampe(-50.0f, 0.3f);
    r.secondes = 20.5;
    return r;
}

// Un état dont l'élément REFERENCE est celui-ci, écrit à la main.
juce::MemoryBlock etatAvecReference(const juce::ValueTree& reference)
{
    auto arbre = parametres();
    arbre.appendChild(reference.createCopy(), nullptr);
    arbre.appendChild(elementAppris(apprisComplet()), nullptr);
    juce::MemoryBlock bloc;
    ecrireEnveloppe(*arbre.createXml(), bloc);
    return bloc;
}

// L'élément REFERENCE : écrit avant APPRIS s'il y a une référence, relu à l'identique ; abîmé, il ne fait
// tomber que la référence ; un projet sans référence s'écrit comme avant qu'elles existent.
TEST(Etat, Reference)
{
    auto appris = apprisComplet();
    appris.surReference = true;
    const auto bloc = ecrireEtat(parametres(), appris, referenceEssai());
    const auto lu = lire(bloc);
    ASSERT_TRUE(lu.has_value());
    EXPECT_TRUE(lu->reference.presente);
    EXPECT_EQ(lu->reference.nom, referenceEssai().nom);
    EXPECT_EQ(lu->reference.spectre, referenceEssai().spectre);
    EXPECT_EQ(lu->reference.secondes, referenceEssai().secondes);
    EXPECT_TRUE(lu->appris.surReference);
    EXPECT_EQ(lu->reference.provenance, Provenance::fichier);
    const auto xml = lireEnveloppe(bloc.getData(), static_cast<int>(bloc.getSize()));
    EXPECT_EQ(xml->getChildElement(xml->getNumChildElements() - 2)->getTagName(), "REFERENCE");
    EXPECT_EQ(xml->getChildElement(xml->getNumChildElements() - 1)->getTagName(), "APPRIS");
    // Un fichier visé s'écrit comme avant les cibles personnelles, sans provenance.
    EXPECT_FALSE(xml->getChildElement(xml->getNumChildElements() - 2)->hasAttribute("provenance"));

    // Une cible de la bibliothèque ou le side-chain : son spectre et son nom dans le projet, et d'où elle vient ;
    // relue puis réécrite, le même état octet pour octet. Une provenance inconnue se lit comme un fichier.
    const struct {
        Provenance provenance;
        const char* attribut;
    } provenances[] = {{Provenance::cible, "cible"}, {Provenance::sideChain, "side-chain"}};
    auto cible = referenceEssai();
    for (const auto& p : provenances) {
        cible.provenance = p.provenance;
        const auto avecCible = ecrireEtat(parametres(), appris, cible);
        const auto luCible = lire(avecCible);
        ASSERT_TRUE(luCible.has_value()) << p.attribut;
        EXPECT_EQ(luCible->reference.provenance, p.provenance) << p.attribut;
        EXPECT_EQ(luCible->reference.spectre, cible.spectre) << p.attribut;
        EXPECT_EQ(ecrireEtat(parametres(), luCible->appris, luCible->reference), avecCible) << p.attribut;
        EXPECT_EQ(elementReference(cible).getProperty("provenance").toString(), p.attribut);
    }
    auto ailleurs = elementReference(cible);
    ailleurs.setProperty("provenance", "ailleurs", nullptr);
    const auto luInconnue = lire(etatAvecReference(ailleurs));
    ASSERT_TRUE(luInconnue.has_value());
    EXPECT_TRUE(luInconnue->reference.presente);
    EXPECT_EQ(luInconnue->reference.provenance, Provenance::fichier);

    const auto sans = ecrireEtat(parametres(), apprisComplet());
    EXPECT_FALSE(juce::String::fromUTF8(static_cast<const char*>(sans.getData()) + 8).contains("REFERENCE"));
    EXPECT_FALSE(juce::String::fromUTF8(static_cast<const char*>(sans.getData()) + 8).contains("reference="));
    EXPECT_FALSE(lire(sans)->reference.presente);

    struct Abime {
        const char* nom;
        const char* attribut;
        juce::String texte;
    };
    const Abime abimes[] = {{"spectre illisible", "spectre", "240.illisible"},
                            {"spectre coupé après « 244. »", "spectre", "244."},
                            {"secondes suivies d'une unité", "secondes", "20 s"}};
    for (const auto& c : abimes) {
        SCOPED_TRACE(c.nom);
        auto abimee = elementReference(referenceEssai());
        abimee.setProperty(c.attribut, c.texte, nullptr);
        const auto luAbime = lire(etatAvecReference(abimee));
        ASSERT_TRUE(luAbime.has_value());
        EXPECT_FALSE(luAbime->reference.presente);
        exigerEgaux(luAbime->appris, apprisComplet());
        EXPECT_EQ(luAbime->valeurs.count("amount"), 1u);
    }
}

} // namespace
} // namespace talve::etat
