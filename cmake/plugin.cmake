# Le plug-in. Les modules JUCE sont compilés une seule fois par plate-forme, dans la bibliothèque de code
# partagé que juce_add_plugin crée (cible « Talve ») ; la colle JUCE de Talve (talve_processeur et
# talve_editeur, src/CMakeLists.txt), l'hôte sans tête, l'outil talve et les tests s'y lient. L'hébergement VST3 (et LV2 sous Linux) y est donc
# compilé, inerte dans le plug-in (l'enveloppe VST3 de JUCE le prévoit), et les formats de fichiers audio
# s'y trouvent.
set(TALVE_DEFINITIONS_JUCE
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_PLUGINHOST_VST3=1
    # L'hôte sans tête fait tourner la boucle de messages lui-même ; le plug-in n'ouvre aucune boucle modale.
    JUCE_MODAL_LOOPS_PERMITTED=1)

# Le même plug-in en LV2 sous Linux, le format des distributions. Son URI le désigne aux hôtes et dans
# les projets : il ne change jamais.
set(TALVE_URI_LV2 "https://belvane.example/plugins/talve")
set(formats VST3)
if(NOT WIN32)
    list(APPEND formats LV2)
    # L'hôte sans tête le charge aussi, comme l'autre.
    list(APPEND TALVE_DEFINITIONS_JUCE JUCE_PLUGINHOST_LV2=1)
    # Les .ttl du paquet LV2 sont écrits à la construction par l'aide que Debian livre avec JUCE
    # (juce::juce_lv2_helper), sous le nom que juce_add_plugin cherche avant de la compiler lui-même.
    get_target_property(aide_lv2 juce::juce_lv2_helper LOCATION)
    add_executable(juce_lv2_helper IMPORTED)
    set_target_properties(juce_lv2_helper PROPERTIES IMPORTED_LOCATION "${aide_lv2}")
endif()

juce_add_plugin(Talve
    COMPANY_NAME "Belvane"
    COMPANY_WEBSITE "https://belvane.example"
    PRODUCT_NAME "Talve"
    VERSION ${PROJECT_VERSION}
    PLUGIN_MANUFACTURER_CODE Blvn
    PLUGIN_CODE Tlve
    FORMATS ${formats}
    LV2URI "${TALVE_URI_LV2}"
    VST3_CATEGORIES Fx EQ
    IS_SYNTH FALSE
    NEEDS_MIDI_INPUT FALSE
    NEEDS_MIDI_OUTPUT FALSE
    IS_MIDI_EFFECT FALSE
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE
    COPY_PLUGIN_AFTER_BUILD FALSE)
# Où la construction range les paquets : l'hôte sans tête, les tests et l'installation les y prennent.
set(TALVE_PAQUET_VST3 "${CMAKE_BINARY_DIR}/Talve_artefacts/$<CONFIG>/VST3/Talve.vst3")
set(TALVE_PAQUET_LV2 "${CMAKE_BINARY_DIR}/Talve_artefacts/$<CONFIG>/LV2/Talve.lv2")

# L'enveloppe VST3 de JUCE, corrigée pour les états dont la fin annonce plus qu'ils ne contiennent.
include("${CMAKE_CURRENT_LIST_DIR}/correctif_vst3.cmake")
if(TARGET Talve_LV2)
    include("${CMAKE_CURRENT_LIST_DIR}/correctif_lv2.cmake")
    # La JUCE de Debian donne au client LV2 l'URI « Talve » (le nom du produit) avant de lire celle que
    # juce_add_plugin a écrite : un URI relatif, que les hôtes refusent. Il reçoit la sienne ici.
    target_compile_definitions(Talve_LV2 PRIVATE JucePlugin_LV2URI="${TALVE_URI_LV2}")
    # Le nom que les autres paquets LV2 donnent à leur bibliothèque.
    set_target_properties(Talve_LV2 PROPERTIES PREFIX "")
endif()

# Le code de JUCE, sans avertissements : celui de Talve est dans ses couches.
talve_taire_juce(Talve ${talve_unite_VST3} ${talve_unite_LV2})
# TALVE_VERSION : la version du projet, la seule (les paquets, l'outil et les tests la lisent d'ici).
target_compile_definitions(Talve PUBLIC ${TALVE_DEFINITIONS_JUCE} JUCE_VST3_CAN_REPLACE_VST2=0
                                        TALVE_VERSION="${PROJECT_VERSION}")
target_link_libraries(Talve
    PRIVATE
        juce::juce_audio_processors
        juce::juce_audio_formats
        juce::juce_gui_basics
        juce::juce_recommended_warning_flags
    PUBLIC
        juce::juce_recommended_config_flags)
# Chaque module reçoit le processeur, qui tire l'éditeur et le noyau.
foreach(format ${formats})
    target_link_libraries(Talve_${format} PRIVATE talve_processeur)
endforeach()
if(WIN32)
    target_link_libraries(Talve PRIVATE talve_images_windows)
else()
    # Les modules n'exportent que leurs points d'entrée : ni le code de Talve ni le lilv que JUCE compile
    # pour l'hébergement LV2 (inerte dans le plug-in) ne se mêlent aux symboles d'un hôte qui a le sien.
    set(TALVE_EXPORTS_VST3 GetPluginFactory ModuleEntry ModuleExit)
    set(TALVE_EXPORTS_LV2 lv2_descriptor lv2ui_descriptor)
    foreach(format ${formats})
        list(JOIN TALVE_EXPORTS_${format} "; " exports)
        set(script "${CMAKE_BINARY_DIR}/exports_${format}.map")
        file(WRITE "${script}.tmp" "{ global: ${exports}; local: *; };\n")
        configure_file("${script}.tmp" "${script}" COPYONLY)
        target_link_options(Talve_${format} PRIVATE "-Wl,--version-script=${script}")
        set_property(TARGET Talve_${format} APPEND PROPERTY LINK_DEPENDS "${script}")
    endforeach()
endif()
# Le processeur et l'éditeur se lient à cette bibliothèque : ils héritent de ses en-têtes et définitions JUCE.
# Sauf celles qui disent quel format est construit : chaque enveloppe (VST3, LV2) a les siennes, qu'elles
# ne doivent pas recevoir d'ici (le module VST3 compilerait aussi le client LV2, et inversement).
target_compile_definitions(Talve INTERFACE
    $<FILTER:$<TARGET_PROPERTY:Talve,COMPILE_DEFINITIONS>,EXCLUDE,JucePlugin_Build_|JUCE_SHARED_CODE>)
target_include_directories(Talve INTERFACE $<TARGET_PROPERTY:Talve,INCLUDE_DIRECTORIES>)
