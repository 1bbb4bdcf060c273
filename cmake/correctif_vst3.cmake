# L'enveloppe VST3 de JUCE 7.0.5, corrigée sur deux points :
# - elle croit la taille que la fin d'un état annonce pour ses données privées : un projet abîmé qui
#   annonce plus qu'il ne contient la fait lire hors du bloc et donner au processeur une taille absurde ;
# - elle donne aux listes de choix leur nombre de pas mais pas le drapeau kIsList : les stations les
#   montrent alors comme des curseurs de 0 à 1, sans leurs noms.
# On compile une copie corrigée de l'enveloppe à la place de l'originale, sans toucher aux sources de
# JUCE. Si le texte attendu manque (JUCE a changé), la configuration s'arrête : la correction est à revoir.
set(cible_vst3 juce_audio_plugin_client_VST3)
get_target_property(sources_vst3 ${cible_vst3} INTERFACE_SOURCES)
set(unite_vst3 ${sources_vst3})
list(FILTER unite_vst3 INCLUDE REGEX "/juce_audio_plugin_client_VST3\\.cpp$")
list(LENGTH unite_vst3 nombre_unites)
if(NOT nombre_unites EQUAL 1)
    message(FATAL_ERROR "correctif VST3 : ${cible_vst3} ne compile pas une seule unité juce_audio_plugin_client_VST3.cpp")
endif()
get_filename_component(dossier_client "${unite_vst3}" DIRECTORY)
get_filename_component(dossier_modules "${dossier_client}" DIRECTORY)
set(enveloppe_origine "${dossier_client}/VST3/juce_VST3_Wrapper.cpp")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${enveloppe_origine}")

# Remplace dans texte l'unique occurrence exacte de ancien ; s'arrête si elle manque ou se répète.
function(talve_remplacer_unique variable ancien nouveau)
    string(FIND "${${variable}}" "${ancien}" premiere)
    string(FIND "${${variable}}" "${ancien}" derniere REVERSE)
    if(premiere EQUAL -1 OR NOT premiere EQUAL derniere)
        message(FATAL_ERROR "correctif VST3 : texte attendu absent ou répété dans ${enveloppe_origine} :\n${ancien}")
    endif()
    string(REPLACE "${ancien}" "${nouveau}" resultat "${${variable}}")
    set(${variable} "${resultat}" PARENT_SCOPE)
endfunction()

file(READ "${enveloppe_origine}" enveloppe)
string(REPLACE "\r\n" "\n" enveloppe "${enveloppe}")

talve_remplacer_unique(enveloppe [=[
                privateDataSize = ByteOrder::swapIfBigEndian (privateDataSize);
                size -= privateDataSize + jucePrivDataIdentifierSize + sizeof (uint64);

                if (privateDataSize > 0)
                    setJucePrivateStateInformation (buffer + size, static_cast<int> (privateDataSize));

                size -= sizeof (uint64);
            }
]=] [=[
                privateDataSize = ByteOrder::swapIfBigEndian (privateDataSize);
                const auto tailleFin = (uint64) jucePrivDataIdentifierSize + 2 * sizeof (uint64);

                // Talve : des données privées qui ne tiennent pas dans l'état ne sont pas une fin JUCE ;
                // l'état entier va au processeur, dont le lecteur est prudent.
                if (size >= tailleFin && privateDataSize <= size - tailleFin)
                {
                    size -= privateDataSize + jucePrivDataIdentifierSize + sizeof (uint64);

                    if (privateDataSize > 0)
                        setJucePrivateStateInformation (buffer + size, static_cast<int> (privateDataSize));

                    size -= sizeof (uint64);
                }
            }
]=])

talve_remplacer_unique(enveloppe [=[
            if (isBypassParameter)
                info.flags |= Vst::ParameterInfo::kIsBypass;
]=] [=[
            if (isBypassParameter)
                info.flags |= Vst::ParameterInfo::kIsBypass;

            // Talve : une liste de choix est une liste pour l'hôte, qui la montre et l'automatise par ses noms.
            if (dynamic_cast<const AudioParameterChoice*> (&param) != nullptr)
                info.flags |= Vst::ParameterInfo::kIsList;
]=])

# La copie vit ailleurs : ses inclusions relatives deviennent relatives au dossier des modules.
string(FIND "${enveloppe}" "#include \"../utility/" inclusion_relative)
if(inclusion_relative EQUAL -1)
    message(FATAL_ERROR "correctif VST3 : inclusions \"../utility/\" introuvables dans ${enveloppe_origine}")
endif()
string(REPLACE "#include \"../utility/" "#include \"juce_audio_plugin_client/utility/" enveloppe "${enveloppe}")
string(REGEX MATCH "#include \"\\.\\./[^\"]*\"" reste_relatif "${enveloppe}")
if(reste_relatif)
    message(FATAL_ERROR "correctif VST3 : inclusion relative inattendue : ${reste_relatif}")
endif()

# Écrits seulement s'ils changent, pour ne pas tout recompiler à chaque configuration.
set(dossier_correctif "${CMAKE_BINARY_DIR}/correctif_vst3")
file(WRITE "${dossier_correctif}/juce_VST3_Wrapper.cpp.tmp" "${enveloppe}")
configure_file("${dossier_correctif}/juce_VST3_Wrapper.cpp.tmp" "${dossier_correctif}/juce_VST3_Wrapper.cpp" COPYONLY)
file(WRITE "${dossier_correctif}/juce_audio_plugin_client_VST3.cpp.tmp"
     "// L'enveloppe VST3 de JUCE, corrigée par cmake/correctif_vst3.cmake.\n#include \"juce_VST3_Wrapper.cpp\"\n")
configure_file("${dossier_correctif}/juce_audio_plugin_client_VST3.cpp.tmp"
               "${dossier_correctif}/juce_audio_plugin_client_VST3.cpp" COPYONLY)

list(TRANSFORM sources_vst3 REPLACE ".*/juce_audio_plugin_client_VST3\\.cpp$"
     "${dossier_correctif}/juce_audio_plugin_client_VST3.cpp")
set_target_properties(${cible_vst3} PROPERTIES INTERFACE_SOURCES "${sources_vst3}")
target_include_directories(${cible_vst3} INTERFACE "${dossier_modules}")
