// Des noms de pistes tels que les ingénieurs les tapent (sessions françaises et anglaises, abréviations de
// studio, numéros, mots collés, accents composés ou décomposés), avec la famille que chacun doit donner ;
// puis des noms qui n'en nomment aucune et doivent laisser le son décider.
#include <gtest/gtest.h>

#include <cstdio>

#include "familles/reconnaissance_nom.h"

using namespace talve;

namespace {

struct NomAttendu {
    const char* nom;
    Famille famille;
};

const NomAttendu nomsDeStudio[] = {
    // Kick
    {"Kick", kick}, {"Kick In", kick}, {"Kick Out", kick}, {"KICK IN", kick}, {"Kick_In", kick},
    {"Kick Sub", kick}, {"SubKick", kick}, {"Sub Kick", kick}, {"BD", kick}, {"BD1", kick}, {"BD 2", kick},
    {"Kik", kick}, {"Kck", kick}, {"Bass Drum", kick}, {"Bassdrum", kick}, {"BassDrum", kick},
    {"Grosse caisse", kick}, {"GC", kick}, {"Kick Trig", kick}, {"Kick Sample", kick}, {"Kick 808", kick},
    {"Kicks", kick}, {"kick_01", kick}, {"Kick-in", kick}, {"Kick (D112)", kick}, {"KickOut", kick},
    {"Bombo", kick}, {"Cassa", kick}, {"Kick Beta91", kick}, {"kickin", kick},
    // Caisse claire / clap
    {"Snare", caisseClaire}, {"Snare Top", caisseClaire}, {"Snare Bottom", caisseClaire},
    {"Snare Btm", caisseClaire}, {"Snr", caisseClaire}, {"SN", caisseClaire}, {"SN Top", caisseClaire},
    {"SD", caisseClaire}, {"SD T", caisseClaire}, {"Snare Up", caisseClaire}, {"Snare Dn", caisseClaire},
    {"SnareTop", caisseClaire}, {"Snares", caisseClaire}, {"Snare 2", caisseClaire}, {"Clap", caisseClaire},
    {"Claps", caisseClaire}, {"Clp", caisseClaire}, {"Clap Stack", caisseClaire}, {"Rim", caisseClaire},
    {"Rimshot", caisseClaire}, {"Snap", caisseClaire}, {"Finger Snaps", caisseClaire},
    {"Caisse claire", caisseClaire}, {"CC", caisseClaire}, {"Caisse", caisseClaire},
    {"Snare Room", caisseClaire}, {"Rullante", caisseClaire}, {"Caja", caisseClaire},
    {"snr_top", caisseClaire}, {"snaretop", caisseClaire},
    // Charley / cymbales
    {"HH", charley}, {"Hat", charley}, {"Hats", charley}, {"HiHat", charley}, {"Hi-Hat", charley},
    {"Hi Hat", charley}, {"HH Close", charley}, {"Open Hat", charley}, {"OH", charley}, {"OH L", charley},
    {"OH R", charley}, {"OHs", charley}, {"Overheads", charley}, {"Overhead L", charley},
    {"Cymbals", charley}, {"Cym", charley}, {"Crash", charley}, {"Crash L", charley}, {"Ride", charley},
    {"Ride Bell", charley}, {"Splash", charley}, {"China", charley}, {"Shaker", charley},
    {"Shakers", charley}, {"Tamb", charley}, {"Tambourine", charley}, {"Charley", charley},
    {"Charleston", charley}, {"Cymbales", charley}, {"Becken", charley}, {"Platillos", charley},
    {"Piatti", charley}, {"Hat Loop", charley}, {"Maracas", charley}, {"hihat", charley},
    // Percussions / kit
    {"Drums", percussions}, {"Drum", percussions}, {"Kit", percussions}, {"Drum Kit", percussions},
    {"DrumKit", percussions}, {"Batterie", percussions}, {"Toms", percussions}, {"Tom 1", percussions},
    {"Tom1", percussions}, {"Floor Tom", percussions}, {"FT", percussions}, {"Rack Tom", percussions},
    {"Perc", percussions}, {"Percs", percussions}, {"Percussion", percussions}, {"Perc Loop", percussions},
    {"Conga", percussions}, {"Congas", percussions}, {"Bongos", percussions}, {"Djembe", percussions},
    {"Cajon", percussions}, {"Timbales", percussions}, {"Cowbell", percussions}, {"Claves", percussions},
    {"Guiro", percussions}, {"Darbouka", percussions}, {"Tabla", percussions}, {"Taiko", percussions},
    {"Triangle", percussions}, {"Woodblock", percussions}, {"Drum Loop", percussions},
    {"Breakbeat", percussions}, {"Drums Room", percussions}, {"Schlagzeug", percussions},
    {"Batería", percussions}, {"Batteria", percussions}, {"Timpani", percussions}, {"Agogo", percussions},
    {"Surdo", percussions}, {"Tambour", percussions}, {"Drummer", percussions}, {"drumloop", percussions},
    // Basse / 808
    {"Bass", basse}, {"Bass DI", basse}, {"Bass Amp", basse}, {"Bass D.I.", basse}, {"BASS", basse},
    {"Bs", basse}, {"Bass Gtr", basse}, {"Bass Guitar", basse}, {"E-Bass", basse}, {"Synth Bass", basse},
    {"SynthBass", basse}, {"Sub", basse}, {"Sub Bass", basse}, {"SubBass", basse}, {"808", basse},
    {"808 Bass", basse}, {"Moog Bass", basse}, {"Basse", basse}, {"Basse DI", basse},
    {"Contrebasse", basse}, {"Double Bass", basse}, {"Upright", basse}, {"Upright Bass", basse},
    {"Bassline", basse}, {"Bass Synth", basse}, {"Bajo", basse}, {"Basso", basse}, {"Kontrabass", basse},
    {"Low End", basse}, {"Bass 2", basse}, {"Bass_Amp_SVT", basse}, {"Fretless", basse},
    {"Fretless Bass", basse}, {"Slap Bass", basse}, {"Reese Bass", basse}, {"synthbass", basse},
    // Voix
    {"Vox", voix}, {"Lead Vox", voix}, {"LeadVox", voix}, {"Lead Vocal", voix}, {"Ld Vox", voix},
    {"LV", voix}, {"Vocal", voix}, {"Vocals", voix}, {"Voc", voix}, {"Voc2", voix}, {"Vx", voix},
    {"Vx Lead Dbl", voix}, {"Vox Dbl", voix}, {"Vox Double", voix}, {"BV", voix}, {"BV1", voix},
    {"BVs", voix}, {"BGV", voix}, {"BGVs", voix}, {"Backing Vox", voix}, {"Bkg Vox", voix},
    {"Backing Vocals", voix}, {"Harmony", voix}, {"Harmonies", voix}, {"Harm 1", voix}, {"Adlib", voix},
    {"Adlibs", voix}, {"Ad Libs", voix}, {"Choir", voix}, {"Choeurs", voix}, {"Chœurs", voix},
    {"Voix", voix}, {"Voix lead", voix}, {"Voix principale", voix}, {"Chant", voix}, {"Chant lead", voix},
    {"Chanteur", voix}, {"Rap", voix}, {"Rap Vox", voix}, {"MC", voix}, {"Hook Vox", voix},
    {"Narration", voix}, {"VO", voix}, {"Voice Over", voix}, {"Dialogue", voix}, {"Talkback", voix},
    {"Speech", voix}, {"Stimme", voix}, {"Gesang", voix}, {"Voz", voix}, {"Coros", voix}, {"Voce", voix},
    {"Cori", voix}, {"Vocal Comp", voix}, {"Main Vox", voix}, {"Dbl Vox", voix}, {"Scratch Vox", voix},
    {"Vox_Lead_01", voix}, {"LEAD VOX", voix}, {"leadvox", voix}, {"Chorus Vox", voix},
    // Guitare / cordes pincées
    {"Gtr", guitare}, {"Gtr DI", guitare}, {"Guitar", guitare}, {"Guitars", guitare}, {"Guitare", guitare},
    {"Guitare rythmique", guitare}, {"Gratte", guitare}, {"AG", guitare}, {"AG1", guitare},
    {"Ac Gtr", guitare}, {"Acoustic", guitare}, {"Acoustic Gtr", guitare}, {"AcGtr", guitare},
    {"EG", guitare}, {"EGtr", guitare}, {"Elec Gtr", guitare}, {"Electric Guitar", guitare},
    {"Rhythm Gtr", guitare}, {"Lead Gtr", guitare}, {"Gtr Solo", guitare}, {"Gtr L", guitare},
    {"Steel Gtr", guitare}, {"Pedal Steel", guitare}, {"Lap Steel", guitare}, {"Nylon", guitare},
    {"Nylon Gtr", guitare}, {"Classical Gtr", guitare}, {"12 String", guitare}, {"12-String", guitare},
    {"Banjo", guitare}, {"Mandolin", guitare}, {"Mando", guitare}, {"Ukulele", guitare}, {"Uke", guitare},
    {"Oud", guitare}, {"Sitar", guitare}, {"Bouzouki", guitare}, {"Dobro", guitare}, {"Strat", guitare},
    {"Tele", guitare}, {"Les Paul", guitare}, {"Gtr Amp", guitare}, {"Gitarre", guitare},
    {"Guitarra", guitare}, {"Chitarra", guitare}, {"Cordes pincées", guitare}, {"Clean Gtr", guitare},
    {"Dist Gtr", guitare}, {"Slide Gtr", guitare}, {"Guitare 12 cordes", guitare},
    // Piano / clavier / synthé
    {"Piano", piano}, {"Pno", piano}, {"Pno L", piano}, {"Grand Piano", piano}, {"Upright Piano", piano},
    {"Keys", piano}, {"Kbd", piano}, {"Keyboard", piano}, {"Rhodes", piano}, {"Wurli", piano},
    {"Wurlitzer", piano}, {"EP", piano}, {"E-Piano", piano}, {"EPiano", piano}, {"Organ", piano},
    {"Orgue", piano}, {"B3", piano}, {"Hammond", piano}, {"Clav", piano}, {"Clavinet", piano},
    {"Synth", piano}, {"Synths", piano}, {"Synth Lead", piano}, {"Lead Synth", piano}, {"SynthLead", piano},
    {"Pluck", piano}, {"Plucks", piano}, {"Arp", piano}, {"Synth Arp", piano}, {"Marimba", piano},
    {"Vibes", piano}, {"Vibraphone", piano}, {"Xylophone", piano}, {"Glock", piano},
    {"Glockenspiel", piano}, {"Celesta", piano}, {"Bells", piano}, {"Mallets", piano},
    {"Accordion", piano}, {"Accordéon", piano}, {"Harpsichord", piano}, {"Clavecin", piano},
    {"Chords", piano}, {"Stabs", piano}, {"Mellotron", piano}, {"Moog", piano}, {"Juno", piano},
    {"Music Box", piano}, {"Kalimba", piano}, {"Harmonium", piano}, {"Klavier", piano},
    {"Teclado", piano}, {"Pianoforte", piano}, {"Clavier", piano}, {"Synthé", piano}, {"Toy Piano", piano},
    {"Steel Pan", piano}, {"Handpan", piano},
    // Nappe / pad
    {"Pad", nappe}, {"Pads", nappe}, {"Synth Pad", nappe}, {"Warm Pad", nappe}, {"Pad chaud", nappe},
    {"Nappe", nappe}, {"Nappes", nappe}, {"Nappe synthé", nappe}, {"Atmos", nappe}, {"Atmosphere", nappe},
    {"Ambient", nappe}, {"Ambiance", nappe}, {"Drone", nappe}, {"Texture", nappe}, {"Swell", nappe},
    {"Soundscape", nappe}, {"Harmonium Pad", nappe}, {"Pad Rhodes", nappe}, {"Evolving Pad", nappe},
    {"Tapis", nappe}, {"Pad 2", nappe}, {"PAD", nappe}, {"Pad_Wide", nappe},
    // Cuivres
    {"Brass", cuivres}, {"Horns", cuivres}, {"Horn", cuivres}, {"Hn", cuivres}, {"Tpt", cuivres},
    {"Trp", cuivres}, {"Trumpet", cuivres}, {"Trumpets", cuivres}, {"Trompette", cuivres}, {"Tbn", cuivres},
    {"Trombone", cuivres}, {"Tbone", cuivres}, {"Tuba", cuivres}, {"Flugel", cuivres},
    {"Flugelhorn", cuivres}, {"Cornet", cuivres}, {"Euphonium", cuivres}, {"Cuivres", cuivres},
    {"Cor", cuivres}, {"Cors", cuivres}, {"French Horn", cuivres}, {"Sousaphone", cuivres},
    {"Trompete", cuivres}, {"Posaune", cuivres}, {"Tromba", cuivres}, {"Trompeta", cuivres},
    {"Horn Section", cuivres}, {"Brass Section", cuivres}, {"Bass Trombone", cuivres}, {"Tpt 1", cuivres},
    // Cordes
    {"Strings", cordes}, {"Str", cordes}, {"Strgs", cordes}, {"Violin", cordes}, {"Violins", cordes},
    {"Vln", cordes}, {"Vln I", cordes}, {"Vln II", cordes}, {"Vln 1", cordes}, {"Vl1", cordes},
    {"Violon", cordes}, {"Violons", cordes}, {"Violons pincés", cordes}, {"Viola", cordes}, {"Vla", cordes},
    {"Altos", cordes}, {"Alto", cordes}, {"Cello", cordes}, {"Celli", cordes}, {"Cellos", cordes},
    {"Vc", cordes}, {"Vlc", cordes}, {"Violoncelle", cordes}, {"Violoncelles", cordes}, {"Harp", cordes},
    {"Harpe", cordes}, {"Orchestra", cordes}, {"Orch", cordes}, {"Pizz", cordes}, {"Pizzicato", cordes},
    {"Pizz Strings", cordes}, {"Fiddle", cordes}, {"Quartet", cordes}, {"Quatuor", cordes},
    {"Cordes", cordes}, {"Streicher", cordes}, {"Geige", cordes}, {"Bratsche", cordes}, {"Cuerdas", cordes},
    {"Violín", cordes}, {"Archi", cordes}, {"Violino", cordes}, {"Violoncello", cordes},
    {"Strings Hi", cordes}, {"Str Lo", cordes}, {"Erhu", cordes}, {"String Ensemble", cordes},
    // Bois / flûte
    {"Flute", bois}, {"Flûte", bois}, {"Flutes", bois}, {"Fl", bois}, {"Flt", bois}, {"Piccolo", bois},
    {"Picc", bois}, {"Clarinet", bois}, {"Clar", bois}, {"Cl", bois}, {"Clarinette", bois},
    {"Bass Clarinet", bois}, {"Oboe", bois}, {"Ob", bois}, {"Hautbois", bois}, {"Bassoon", bois},
    {"Bsn", bois}, {"Basson", bois}, {"Sax", bois}, {"Saxophone", bois}, {"Alto Sax", bois},
    {"Tenor Sax", bois}, {"Bari Sax", bois}, {"Recorder", bois}, {"Whistle", bois},
    {"Tin Whistle", bois}, {"Duduk", bois}, {"Shakuhachi", bois}, {"Ocarina", bois}, {"Pan Flute", bois},
    {"Panflute", bois}, {"Woodwinds", bois}, {"Winds", bois}, {"Bois", bois}, {"Harmonica", bois},
    {"Blues Harp", bois}, {"Flöte", bois}, {"Flauta", bois}, {"Flauto", bois}, {"Fagott", bois},
    {"Klarinette", bois}, {"English Horn", bois}, {"Cor Anglais", bois},
    // Mix / bus complet
    {"Mix", mix}, {"Mix Bus", mix}, {"MixBus", mix}, {"Master", mix}, {"Master Bus", mix}, {"2 Bus", mix},
    {"2Bus", mix}, {"Stereo Out", mix}, {"St Out", mix}, {"Drum Bus", mix}, {"Piano Bus", mix},
    {"Vox Bus", mix}, {"Drums Bus", mix}, {"Gtr Bus", mix}, {"Bus A", mix}, {"Submix", mix}, {"Premix", mix},
    {"Stem", mix}, {"Stems", mix}, {"Drum Stem", mix}, {"Mixdown", mix}, {"Full Mix", mix},
    {"Rough Mix", mix}, {"Somme", mix}, {"Sum", mix}, {"Group", mix}, {"Groupe", mix}, {"Vox Group", mix},
    {"Drum Grp", mix}, {"Remastered", mix}, {"Mastered", mix}, {"Remix", mix}, {"Mix_v3", mix},
    {"Final Mix", mix}, {"Instrumental", mix},
    // Aucune famille : le son décidera.
    {"Audio 1", familleAuto}, {"Audio 3", familleAuto}, {"Audio Track 7", familleAuto},
    {"Track 1", familleAuto}, {"Track 12", familleAuto}, {"Piste 4", familleAuto},
    {"Piste audio 2", familleAuto}, {"Untitled", familleAuto}, {"Sans titre", familleAuto},
    {"New Track", familleAuto}, {"Nouvelle piste", familleAuto}, {"Inst 1", familleAuto},
    {"MIDI 1", familleAuto}, {"Bounce 1", familleAuto}, {"Bounce 2", familleAuto},
    {"Tomorrow", familleAuto}, {"Padlock", familleAuto}, {"Gratte-ciel", familleAuto}, {"Aux 1", familleAuto},
    {"FX 1", familleAuto}, {"Reverb", familleAuto}, {"Verb", familleAuto}, {"Delay", familleAuto},
    {"Hall Verb", familleAuto}, {"Plate", familleAuto}, {"Click", familleAuto}, {"Clic", familleAuto},
    {"Metronome", familleAuto}, {"Print 1", familleAuto}, {"Take 3", familleAuto}, {"Comp", familleAuto},
    {"Temp", familleAuto}, {"Test", familleAuto}, {"Noise", familleAuto}, {"Élégie", familleAuto},
    {"Subway", familleAuto}, {"Kickoff", familleAuto}, {"Tombstone", familleAuto}, {"Clapton", familleAuto},
    {"Chantal", familleAuto}, {"Basement", familleAuto}, {"Flutter", familleAuto}, {"Organic", familleAuto},
    {"Keynote", familleAuto}, {"Snapshot", familleAuto}, {"Hatchback", familleAuto}, {"Harpoon", familleAuto},
    {"Hornet", familleAuto}, {"Saxon", familleAuto}, {"Bellevue", familleAuto}, {"Rapport", familleAuto},
    {"Padre", familleAuto}, {"Kitchen", familleAuto}, {"Intro", familleAuto}, {"Outro", familleAuto},
    {"Verse", familleAuto}, {"Chorus", familleAuto}, {"Bridge", familleAuto}, {"SFX", familleAuto},
    {"Foley", familleAuto}, {"Room", familleAuto}, {"L", familleAuto}, {"DI", familleAuto},
    {"Dbl", familleAuto}, {"Top", familleAuto}, {"In", familleAuto}, {"Out", familleAuto},
    {"Main", familleAuto}, {"Mixte", familleAuto}, {"Stringer", familleAuto}, {"Ridley", familleAuto},
    // Une seconde liste, écrite une fois le vocabulaire arrêté sur la première.
    {"Kick Drum", kick}, {"KickDrum", kick}, {"Kick Mic", kick}, {"Kik In", kick}, {"BD Out", kick},
    {"Kick_Sub_01", kick}, {"Kick Click", kick}, {"Kick L", kick}, {"Snare Drum", caisseClaire},
    {"SnrTop", caisseClaire}, {"Snare Ghost", caisseClaire}, {"SN Btm", caisseClaire}, {"Snare Rim", caisseClaire},
    {"Claps Stack 2", caisseClaire}, {"Clap Verb", caisseClaire}, {"Snare Sidestick", caisseClaire},
    {"Hi-Hats", charley}, {"HH Open", charley}, {"Ride Cym", charley}, {"Crash Cym", charley},
    {"Cymbals OH", charley}, {"Tambourine 2", charley}, {"Shaker Loop", charley}, {"OH Mono", charley},
    {"Overhead Left", charley}, {"Drum Overdub", percussions}, {"Toms Floor", percussions}, {"Tom Hi", percussions},
    {"Hi Tom", percussions}, {"Congas L", percussions}, {"Perc 2", percussions}, {"Bongo Loop", percussions},
    {"Drum Machine", percussions}, {"Drums Mono", percussions}, {"Tabla Loop", percussions},
    {"Kit Room", percussions}, {"Bass Mic", basse}, {"BassAmp", basse}, {"Sub 808", basse}, {"808s", basse},
    {"Synth Sub", basse}, {"Bass Line", basse}, {"Bass Fuzz", basse}, {"Bass (Ampeg)", basse}, {"Basse élec", basse},
    {"Basse synthé", basse}, {"Synthé basse", basse}, {"Lead Vocals", voix}, {"LdVox", voix}, {"Vox Chorus", voix},
    {"Vocals Dbl L", voix}, {"BGV High", voix}, {"Backing Vox 3", voix}, {"Vox Harmony", voix}, {"Chœur", voix},
    {"Voix off", voix}, {"Chant principal", voix}, {"Rap Dbl", voix}, {"Vocal Chop", voix}, {"Vox FX", voix},
    {"Lead Singer", voix}, {"Gtr 1", guitare}, {"Gtr Crunch", guitare}, {"Acoustic Guitar", guitare},
    {"AG Mic", guitare}, {"Elec Gtr 2", guitare}, {"Gtr Lead", guitare}, {"Guitare folk", guitare},
    {"Guitare électrique", guitare}, {"Banjo 2", guitare}, {"Mandolin Dbl", guitare}, {"Piano L", piano},
    {"Pianos", piano}, {"Rhodes DI", piano}, {"Organ Leslie", piano}, {"Synth 2", piano}, {"Synth Pluck", piano},
    {"Arp Synth", piano}, {"Keys 2", piano}, {"Wurli DI", piano}, {"Clavier électrique", piano},
    {"Orgue Hammond", piano}, {"Pad Synth", nappe}, {"Big Pad", nappe}, {"Ambient Pad", nappe}, {"Atmo", nappe},
    {"Drone Low", nappe}, {"Nappe cordes", nappe}, {"Horns L", cuivres}, {"Trumpet Solo", cuivres},
    {"Trombones", cuivres}, {"Brass Stabs", cuivres}, {"Tuba Low", cuivres}, {"Violin 1", cordes},
    {"Violins 2", cordes}, {"Celli Pizz", cordes}, {"Violas", cordes}, {"Strings Low", cordes},
    {"Cello Solo", cordes}, {"Viola Solo", cordes}, {"Harp Gliss", cordes}, {"Orch Strings", cordes},
    {"Flute Solo", bois}, {"Flutes 1", bois}, {"Sax Solo", bois}, {"Clarinets", bois}, {"Oboe 2", bois},
    {"Bassoons", bois}, {"Master Out", mix}, {"Mix Print", mix}, {"2-Mix", mix}, {"Drum Buss", mix},
    {"Mix Bus Comp", mix}, {"Stereo Mix", mix}, {"Music Bus", mix}, {"FX Bus", mix}, {"Reverb Bus", mix},
    {"Audio 12", familleAuto}, {"Track 3 copy", familleAuto}, {"Untitled 2", familleAuto}, {"Scratch", familleAuto},
    {"Guide", familleAuto}, {"Idea 1", familleAuto}, {"Sample 4", familleAuto}, {"Loop 3", familleAuto},
    {"FX Return", familleAuto}, {"Reverb Return", familleAuto}, {"Tape Stop", familleAuto}, {"Riser", familleAuto},
    {"Impact", familleAuto}, {"Sweep", familleAuto}, {"White Noise", familleAuto}, {"Vinyl Crackle", familleAuto},
    {"Count In", familleAuto}, {"Cue", familleAuto},
};

// Le même nom tapé sur un système qui range les accents décomposés (NFD) ou composés (NFC).
const NomAttendu nomsDecomposes[] = {
    {"Flu\xCC\x82te", bois},                       // Flûte
    {"Fl\xC3\xBB" "te", bois},                     // Flûte
    {"Accorde\xCC\x81on", piano},                  // Accordéon
    {"Violons pince\xCC\x81s", cordes},            // Violons pincés
    {"Cordes pince\xCC\x81" "es", guitare},        // Cordes pincées
    {"Bateri\xCC\x81" "a", percussions},           // Batería
    {"Flo\xCC\x88te", bois},                       // Flöte
    {"Synthe\xCC\x81", piano},                     // Synthé
    {"E\xCC\x81le\xCC\x81gie", familleAuto},        // Élégie
};

} // namespace

TEST(NomsDeStudio, ChaqueNomDonneSaFamille)
{
    int justes = 0, total = 0;
    const auto verifier = [&](const NomAttendu& c) {
        const Famille obtenue = familleDuNom(c.nom);
        ++total;
        justes += obtenue == c.famille;
        EXPECT_EQ(obtenue, c.famille) << "'" << c.nom << "' donne " << nomFamille(obtenue);
    };
    for (const auto& c : nomsDeStudio)
        verifier(c);
    for (const auto& c : nomsDecomposes)
        verifier(c);
    std::printf("noms de studio : %d justes sur %d\n", justes, total);
}
