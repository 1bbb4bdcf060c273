# Le plug-in : la colle JUCE autour du cœur. Les modules JUCE sont compilés une seule fois par
# plate-forme, dans la bibliothèque de code partagé que juce_add_plugin crée (cible « Talve ») ; l'hôte
# sans tête, l'outil talve et les tests s'y lient aussi. L'hébergement VST3 y est donc compilé, inerte
# dans le plug-in (l'enveloppe VST3 de JUCE le prévoit), et les formats de fichiers audio s'y trouvent.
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

juce_add_plugin(Talve
    COMPANY_NAME "Belvane"
    COMPANY_WEBSITE "https://belvane.example"
    PRODUCT_NAME "Talve"
    VERSION 1.0.1
    PLUGIN_MANUFACTURER_CODE Blvn
    PLUGIN_CODE Tlve
    FORMATS VST3
    VST3_CATEGORIES Fx EQ
    IS_SYNTH FALSE
    NEEDS_MIDI_INPUT FALSE
    NEEDS_MIDI_OUTPUT FALSE
    IS_MIDI_EFFECT FALSE
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE
    COPY_PLUGIN_AFTER_BUILD FALSE)
# L'enveloppe VST3 de JUCE, corrigée pour les états dont la fin annonce plus qu'ils ne contiennent.
include("${CMAKE_CURRENT_LIST_DIR}/correctif_vst3.cmake")

file(GLOB sources_processeur CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/src/processeur/*.cpp"
    "${CMAKE_SOURCE_DIR}/src/editeur/*.cpp")
target_sources(Talve PRIVATE ${sources_processeur})
target_include_directories(Talve PUBLIC "${CMAKE_SOURCE_DIR}/src")
target_compile_definitions(Talve PUBLIC ${TALVE_DEFINITIONS_JUCE} JUCE_VST3_CAN_REPLACE_VST2=0)
target_link_libraries(Talve
    PRIVATE
        juce::juce_audio_processors
        juce::juce_audio_formats
        juce::juce_gui_basics
    PUBLIC
        talve_coeur
        talve_vues
        talve_cibles
        juce::juce_recommended_config_flags
        juce::juce_recommended_warning_flags)
if(WIN32)
    target_link_libraries(Talve PRIVATE talve_images_windows)
endif()
# Les tests du processeur se lient à cette bibliothèque : ils héritent de ses en-têtes et définitions JUCE.
target_compile_definitions(Talve INTERFACE $<TARGET_PROPERTY:Talve,COMPILE_DEFINITIONS>)
target_include_directories(Talve INTERFACE $<TARGET_PROPERTY:Talve,INCLUDE_DIRECTORIES>)
