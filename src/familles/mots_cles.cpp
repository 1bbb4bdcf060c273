#include "familles/mots_cles.h"

namespace talve {

// Un bus de quoi que ce soit est un mix (1 d'abord) ; un kick l'emporte sur la basse et la batterie (« Kick
// Sub », « Bass Drum ») ; les mots d'une batterie entière passent avant la caisse claire, mais « drum » seul
// après elle (« Snare Drum ») ; les bois avant la basse (« Bass Clarinet ») ; la basse avant la voix, les
// cuivres, les cordes, les guitares et les claviers (« Bass Gtr », « Synth Bass ») ; une nappe avant les
// claviers (« Synth Pad »), les mots d'ambiance après (« Keys Texture ») ; en dernier, des mots qui ne
// disent l'instrument que seuls (« Acoustic », « Upright »).
const std::array<GroupeMots, nbGroupesMots> groupesMots = {{
    // 1. Mix / bus complet
    {mix,
     {"mix", "mixbus", "master", "bus", "buss", "stem", "somme", "sum", "submix", "premix", "group", "groupe",
      "grp", "mixdown", "remastered", "mastered", "remix", "instrumental"},
     {"stereo out", "st out", "main out"}},
    // 2. Kick
    {kick, {"kick", "kik", "kck", "bd", "bassdrum", "gc", "bombo", "cassa", "subkick"},
     {"bass drum", "grosse caisse"}},
    // 3. Percussions / kit : la batterie entière
    {percussions,
     {"kit", "drums", "drumkit", "batterie", "batt", "breakbeat", "beat", "schlagzeug", "bateria", "batteria",
      "drummer"},
     {"drum loop", "break beat", "drum kit"}},
    // 4. Caisse claire / clap
    {caisseClaire,
     {"snare", "snr", "clap", "clp", "snap", "rim", "rimshot", "sd", "sn", "cc", "caisse", "rullante", "caja",
      "sidestick"},
     {"caisse claire", "side stick"}},
    // 5. Charley / cymbales
    {charley,
     {"hihat", "hat", "hh", "oh", "overhead", "cymbal", "cymbale", "cym", "crash", "ride", "splash", "china",
      "shaker", "shk", "tamb", "tambourine", "tambourin", "charley", "charleston", "becken", "platillo",
      "piatti", "maracas"},
     {"hi hat", "open hat"}},
    // 6. Bois / flûte : l'harmonica
    {bois, {"harmonica"}},
    // 7. Piano / clavier / synthé : l'harmonium
    {piano, {"harmonium"}},
    // 8. Piano / clavier / synthé : les percussions accordées
    {piano, {"steel", "handpan", "steelpan"}, {"hang drum", "steel pan"}},
    // 9. Percussions / kit
    {percussions,
     {"perc", "percussion", "tom", "conga", "bongo", "djembe", "cajon", "timbale", "timbal", "cowbell", "clave",
      "guiro", "darbouka", "darbuka", "derbouka", "bendir", "tabla", "taiko", "udu", "agogo", "triangle",
      "woodblock", "drum", "karkab", "qraqeb", "ft", "timpani", "surdo", "tambour", "cabasa", "trommel"},
     {"floor tom", "rack tom"}},
    // 10. Bois / flûte
    {bois,
     {"flute", "fl", "flt", "piccolo", "picc", "clarinet", "clar", "cl", "clarinette", "oboe", "ob", "hautbois",
      "bassoon", "bsn", "basson", "sax", "saxophone", "recorder", "whistle", "ney", "nay", "duduk", "shakuhachi",
      "fife", "woodwind", "winds", "bois", "ocarina", "gasba", "zorna", "zurna", "ghaita", "panflute",
      "flageolet", "flote", "flauta", "flauto", "fagott", "fagot", "fagotto", "klarinette", "clarinete",
      "clarinetto"},
     {"pan flute", "english horn", "cor anglais", "blues harp"}},
    // 11. Basse / 808
    {basse,
     {"bass", "basse", "bs", "sub", "subbass", "contrebasse", "contrabass", "lowend", "808", "303", "bassline",
      "bajo", "basso", "kontrabass", "contrabbasso", "contrabajo", "fretless"},
     {"low end", "double bass"}},
    // 12. Voix
    {voix,
     {"vox", "vocal", "voc", "voix", "voice", "chant", "chanteur", "chanteuse", "choeur", "choir", "adlib", "rap",
      "rapper", "bv", "bgv", "bvox", "backing", "acapella", "acappella", "talk", "talkback", "spoken", "harmony",
      "harmonie", "harm", "speech", "narration", "narrator", "narrateur", "dialog", "dialogue", "vx", "lv", "mc",
      "vo", "stimme", "gesang", "chor", "voz", "coro", "voce", "cori", "vocalist", "singer"},
     {"ad lib", "a cappella", "voice over"}},
    // 13. Cuivres
    {cuivres,
     {"brass", "trumpet", "trompette", "trombone", "horn", "cor", "tuba", "flugel", "flugelhorn", "cornet",
      "euphonium", "bugle", "cuivre", "hn", "tpt", "trp", "tbn", "tbone", "sousaphone", "trompete", "posaune",
      "tromba", "trompeta", "trombon", "corno", "corni"},
     {"french horn", "bass trombone"}},
    // 14. Cordes
    {cordes,
     {"string", "str", "strgs", "violin", "vln", "vl", "vn", "violon", "viola", "vla", "alto", "cello", "celli",
      "vc", "vlc", "violoncelle", "erhu", "harp", "harpe", "orchestra", "orchestre", "orchestral", "orch",
      "ensemble", "pizz", "pizzicato", "fiddle", "kamanja", "kamenja", "rebab", "quartet", "quatuor", "corde",
      "streicher", "geige", "bratsche", "cuerda", "violino", "violini", "violoncello", "violoncelli",
      "violonchelo", "archi", "harfe", "arpa"}},
    // 15. Guitare / cordes pincées
    {guitare,
     {"guitar", "gtr", "gt", "strat", "tele", "nylon", "banjo", "mandolin", "mandoline", "mando", "ukulele",
      "uke", "oud", "guzheng", "koto", "sitar", "bouzouki", "mandole", "gumbri", "guembri", "lute", "luth",
      "gratte", "ag", "eg", "dobro", "gitarre", "guitarra", "chitarra", "guitare"},
     {"les paul", "steel gtr", "steel guitar", "pedal steel", "lap steel", "steel string", "12 string",
      "12 corde", "corde pincee"}},
    // 16. Nappe / pad
    {nappe, {"pad", "nappe"}, {"harmonium pad", "nappe corde"}},
    // 17. Piano / clavier / synthé
    {piano,
     {"piano", "pno", "keys", "key", "kbd", "keyboard", "rhodes", "wurli", "wurlitzer", "epiano", "ep", "organ",
      "orgue", "hammond", "clav", "clavinet", "synth", "syn", "synthe", "synthesizer", "synthetiseur", "pluck",
      "arp", "arpeggio", "marimba", "kalimba", "vibraphone", "vibes", "xylo", "xylophone", "glock",
      "glockenspiel", "celesta", "celeste", "bell", "mallet", "accord", "accordion", "accordeon", "harpsichord",
      "clavecin", "chord", "stab", "mellotron", "moog", "juno", "prophet", "mbira", "balafon", "santur",
      "santoor", "dulcimer", "qanun", "kanun", "cimbalom", "cloche", "klavier", "orgel", "teclado", "tastiere",
      "tastiera", "organo", "pianoforte", "clavier"},
     {"music box", "boite a musique", "b 3", "upright piano"}},
    // 18. Nappe / pad : les mots d'ambiance
    {nappe, {"atmo", "atmos", "atmosphere", "ambient", "ambiance", "drone", "texture", "swell", "soundscape",
             "evolving", "tapis"}},
    // 19. Guitare / cordes pincées, quand rien d'autre n'est nommé
    {guitare, {"acoustic", "acoustique"}},
    // 20. Basse / 808, quand rien d'autre n'est nommé
    {basse, {"upright"}},
}};

const std::vector<const char*> composesSansFamille = {"gratte ciel"};

const std::vector<const char*> motsDeLiaison = {
    "in", "out", "top", "bottom", "btm", "bot", "up", "dn", "down", "lead", "ld", "dbl", "double", "main",
    "room", "close", "di", "amp", "hi", "lo", "low", "high", "loop", "left", "right", "mono", "stereo",
    "sample", "trig",
};

} // namespace talve
