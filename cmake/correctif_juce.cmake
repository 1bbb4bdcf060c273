# Les enveloppes de JUCE 7.0.5 que Talve corrige : on compile une copie corrigée à la place de
# l'originale, sans toucher aux sources de JUCE. Si le texte attendu manque (JUCE a changé), la
# configuration s'arrête : la correction est à revoir.

# talve_lire_enveloppe(FORMAT CHEMIN VARIABLE) : le texte de l'enveloppe du client FORMAT (VST3, LV2),
# CHEMIN relatif au dossier juce_audio_plugin_client ; la configuration suit ses changements.
function(talve_lire_enveloppe format chemin variable)
    set(cible juce_audio_plugin_client_${format})
    get_target_property(sources ${cible} INTERFACE_SOURCES)
    set(unite ${sources})
    list(FILTER unite INCLUDE REGEX "/juce_audio_plugin_client_${format}\\.cpp$")
    list(LENGTH unite nombre_unites)
    if(NOT nombre_unites EQUAL 1)
        message(FATAL_ERROR "correctif ${format} : ${cible} ne compile pas une seule unité juce_audio_plugin_client_${format}.cpp")
    endif()
    get_filename_component(dossier_client "${unite}" DIRECTORY)
    set(origine "${dossier_client}/${chemin}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${origine}")
    file(READ "${origine}" texte)
    string(REPLACE "\r\n" "\n" texte "${texte}")
    set(${variable} "${texte}" PARENT_SCOPE)
endfunction()

# Remplace dans le texte l'unique occurrence exacte de ancien ; s'arrête si elle manque ou se répète.
function(talve_remplacer_unique variable ancien nouveau)
    string(FIND "${${variable}}" "${ancien}" premiere)
    string(FIND "${${variable}}" "${ancien}" derniere REVERSE)
    if(premiere EQUAL -1 OR NOT premiere EQUAL derniere)
        message(FATAL_ERROR "correctif : texte attendu absent ou répété dans l'enveloppe de JUCE :\n${ancien}")
    endif()
    string(REPLACE "${ancien}" "${nouveau}" resultat "${${variable}}")
    set(${variable} "${resultat}" PARENT_SCOPE)
endfunction()

# talve_compiler_enveloppe(FORMAT NOM TEXTE) : écrit la copie corrigée (NOM, le nom du fichier d'origine)
# et son unité dans le dossier de construction, et la fait compiler à la place de l'originale. L'unité
# est rendue dans talve_unite_<FORMAT>.
function(talve_compiler_enveloppe format nom texte)
    # La copie vit ailleurs : ses inclusions relatives deviennent relatives au dossier des modules.
    string(REPLACE "#include \"../" "#include \"juce_audio_plugin_client/" texte "${texte}")
    string(REGEX MATCH "#include \"\\.\\./[^\"]*\"" reste_relatif "${texte}")
    if(reste_relatif)
        message(FATAL_ERROR "correctif ${format} : inclusion relative inattendue : ${reste_relatif}")
    endif()

    # Écrits seulement s'ils changent, pour ne pas tout recompiler à chaque configuration.
    string(TOLOWER "${format}" minuscule)
    set(dossier "${CMAKE_BINARY_DIR}/correctif_${minuscule}")
    set(unite "${dossier}/juce_audio_plugin_client_${format}.cpp")
    file(WRITE "${dossier}/${nom}.tmp" "${texte}")
    configure_file("${dossier}/${nom}.tmp" "${dossier}/${nom}" COPYONLY)
    file(WRITE "${unite}.tmp" "// L'enveloppe ${format} de JUCE, corrigée par cmake/correctif_${minuscule}.cmake.\n#include \"${nom}\"\n")
    configure_file("${unite}.tmp" "${unite}" COPYONLY)

    set(cible juce_audio_plugin_client_${format})
    get_target_property(sources ${cible} INTERFACE_SOURCES)
    list(TRANSFORM sources REPLACE ".*/juce_audio_plugin_client_${format}\\.cpp$" "${unite}")
    set_target_properties(${cible} PROPERTIES INTERFACE_SOURCES "${sources}")
    target_include_directories(${cible} INTERFACE "${JUCE_MODULES_DIR}")
    set(talve_unite_${format} "${unite}" PARENT_SCOPE)
endfunction()
