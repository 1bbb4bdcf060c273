#include "familles/mots_cles.h"

namespace talve {

// L'ordre des groupes règle les conflits : « bass drum » est un kick (2 avant 10), un bus de n'importe quoi
// est un mix (1 d'abord), « bassoon » est un bois (9 avant 10), l'harmonica et l'harmonium sont pris (6)
// avant les harmonies vocales (11), une « nappe synthé » est une nappe (15 avant 16). Une espace au bord d'un
// mot marque une limite de mot.
const std::array<GroupeMots, nbGroupesMots> groupesMots = {{
    // 1. Mix / bus complet
    {mix, {" mix", "master", " bus ", " buss", " stem", "somme", " sum ", "bounce", " st out", "stereo out",
           "premix", "submix", " group", " groupe"}},
    // 2. Kick
    {kick, {" kick", " kik ", " bd ", "bassdrum", "bass drum", "grosse caisse", " gc "}},
    // 3. Percussions / kit
    {percussions, {" kit", " drums ", "drum loop", "drumloop", "batterie", "breakbeat", "break beat", "drumkit",
                   " beat "}},
    // 4. Caisse claire / clap
    {caisseClaire, {" snare", " snr", " clap", " snap", " rim", "caisse claire", " sd ", " sn ", " clp"}},
    // 5. Charley / cymbales
    {charley, {" hihat", " hi hat", " hat", " hh", "cymbal", " crash", " ride", " splash", " china", "shaker",
               " tamb", "charley", " open hat", "charleston"}},
    // 6. Piano / clavier / synthé, mais Bois / flûte dès que l'harmonica y est
    {piano, {" harmonium", " harmonica"}, {" harmonica"}, bois},
    // 7. Piano / clavier / synthé
    {piano, {" steel", " handpan", " hang drum"}},
    // 8. Percussions / kit
    {percussions, {" perc", "conga", "bongo", " tom", "djemb", "cajon", "timbal", "cowbell", " clave", "guiro",
                   "darbouk", "darbuk", "derbouk", "bendir", "tabla", "taiko", " udu", "agogo", "triangle",
                   "woodblock", " drum", "karkab", "qraqeb"}},
    // 9. Bois / flûte
    {bois, {" flute", " flut", "piccolo", "clarinet", "oboe", "hautbois", "bassoon", "basson", " sax",
            "recorder", "whistle", " ney ", " nay ", "duduk", "shakuhachi", " fife", "woodwind", " bois ",
            "ocarina", "gasba", "zorna", "zurna", "ghaita", "pan flute", "flageolet"}},
    // 10. Basse / 808
    {basse, {" 808", " bass", " basse", " sub ", " subbass", "contrebasse", "contrabass", "low end", " lowend"}},
    // 11. Voix
    {voix, {" vox", " vocal", " voc ", " voix", " voice", " chant", "choeur", " choir", " adlib", " ad lib",
            " rap ", " bv ", "backing", "acapella", "a cappella", "acappella", " talk", " spoken", " harmon",
            " lead v", " speech", " narrat", " dialog"}},
    // 12. Cuivres
    {cuivres, {" brass", "trumpet", "trompette", "trombone", " horn", " cor ", " tuba", "flugel", "cornet",
               "euphonium", " bugle", " cuivre"}},
    // 13. Cordes, mais Guitare / cordes pincées quand elles sont pincées ou que c'est une guitare à 12 cordes
    {cordes,
     {"string", " violin", " violon", " viola", " cello", "violoncelle", " erhu", " harp", "orchestr", "ensemble",
      "pizz", " fiddle", "kamanja", "kamenja", " rebab", " alto ", "quartet", " corde", "quatuor"},
     {" pince", " guitar", " gtr"},
     guitare},
    // 14. Guitare / cordes pincées
    {guitare, {" guitar", " gtr", " gt ", " strat", " tele ", "les paul", " nylon", " banjo", "mandolin",
               "ukulele", " uke ", " oud", "guzheng", " koto", " sitar", "bouzouki", "mandole", "gumbri",
               "guembri", " lute", " luth", " gratte"}},
    // 15. Nappe / pad, avant les claviers : une « Synth Pad » est une nappe
    {nappe, {" pad", " nappe"}},
    // 16. Piano / clavier / synthé
    {piano, {" piano", " keys", " key ", " rhodes", " wurli", "epiano", "e piano", " organ", " orgue", " clav",
             " synth", " pluck", " arp", " lead", "marimba", "kalimba", "vibraphone", " vibes", " xylo",
             " glock", "celesta", " bell", "mallet", " accord", "harpsichord", "clavecin", " chord", " stab",
             "mellotron", " moog", " juno", " prophet", "music box", "boite a musique", "mbira", "balafon",
             "santur", "santoor", "dulcimer", "qanun", "kanun", "cimbalom", " cloche"}},
    // 17. Nappe / pad, les mots d'ambiance : après les claviers, qu'ils ne prennent pas
    {nappe, {"atmos", "ambient", "ambiance", " drone", "texture", " swell", "soundscape", " evolving", " tapis"}},
}};

} // namespace talve
