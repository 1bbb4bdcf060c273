#pragma once
// Un hôte VST3 et LV2 minimal et sans fenêtre : il charge le paquet construit comme le ferait une
// station audio et le pilote (préparation, paramètres, nom de piste, audio, état).
#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace talve::hote {

// Initialise JUCE pour un programme console qui héberge le plug-in (et peut ouvrir des fenêtres).
class Session {
public:
    Session();
    ~Session();

private:
    juce::ScopedJuceInitialiser_GUI juce;
};

// Chemin du paquet VST3 construit avec ce programme, et sous Linux du paquet LV2 construit à côté : pour
// les tests et l'hôte console, que la construction renseigne (jamais compilés dans l'outil installé).
#ifdef TALVE_PAQUET_VST3
inline juce::String cheminPaquetParDefaut() { return TALVE_PAQUET_VST3; }
#endif
#ifdef TALVE_PAQUET_LV2
inline juce::String cheminPaquetLv2ParDefaut() { return TALVE_PAQUET_LV2; }
#endif

class HoteSansTete {
public:
    // nullptr et un message dans erreur si le paquet ne se charge pas. Un dossier « .lv2 » est chargé
    // en LV2, tout autre chemin en VST3.
    static std::unique_ptr<HoteSansTete> charger(const juce::String& cheminPaquet, juce::String& erreur);
    ~HoteSansTete();

    const juce::PluginDescription& description() const { return desc; }
    bool enLv2() const { return lv2; }
    juce::AudioPluginInstance& instance() { return *plugin; }

    // Propose une disposition d'entrées/sorties (0 = pas de bus) et du side-chain (0 = coupé, comme un hôte
    // qui n'y branche rien) ; faux si le plug-in la refuse. Le plug-in est désactivé : preparer() doit suivre
    // avant de traiter. Le tampon de traiter tient alors l'entrée principale, puis le side-chain.
    bool disposer(int canauxEntree, int canauxSortie, int canauxSideChain = 0);
    void preparer(double frequence, int blocMax);

    // Paramètres par identifiant, en unités propres (pourcent, 0/1, indice de choix, dB/oct).
    juce::AudioProcessorParameter* parametre(const juce::String& id) const;
    void definir(const juce::String& id, float valeur);
    float valeur(const juce::String& id) const;
    juce::String texte(const juce::String& id) const;
    juce::String texte(const juce::String& id, float valeur) const;
    float depuisTexte(const juce::String& id, const juce::String& texte) const;

    // Un rendu hors ligne (export plus rapide que le temps réel) ou en temps réel ; vaut dès le bloc suivant.
    void rendreHorsLigne(bool horsLigne) { plugin->setNonRealtime(horsLigne); }

    void nommerPiste(const juce::String& nom);
    void traiter(juce::AudioBuffer<float>& tampon);

    // L'état propre du plug-in (ce qu'il écrit lui-même) et l'état complet tel que l'hôte l'enregistre.
    juce::MemoryBlock etat();
    // L'état complet que l'hébergement de JUCE enregistrerait autour de cet état propre.
    static juce::MemoryBlock etatHoteAutour(const juce::MemoryBlock& etatPlugin);
    void restaurer(const juce::MemoryBlock& etatPlugin);
    juce::MemoryBlock etatHote();
    void restaurerHote(const juce::MemoryBlock& etat);

    // Fait tourner la boucle de messages (minuteries et rappels du plug-in).
    static void pomper(int millisecondes);

private:
    juce::String texteNormalise(const juce::String& id, float normalisee) const;

    HoteSansTete(std::unique_ptr<juce::AudioPluginInstance> instance, juce::PluginDescription description, bool lv2);

    std::unique_ptr<juce::AudioPluginInstance> plugin;
    juce::PluginDescription desc;
    bool lv2;
    juce::MidiBuffer midiVide;
};

} // namespace talve::hote
