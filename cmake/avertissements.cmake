# Les avertissements. Le code de Talve se compile avec -Wall -Wextra, en erreurs quand la CI le demande
# (TALVE_AVERTISSEMENTS_ERREURS, que scripts/test.sh active) ; ceux des sources de JUCE sont l'affaire du
# framework : tus pour ses seules sources, et ses en-têtes vus comme ceux du système.
option(TALVE_AVERTISSEMENTS_ERREURS "Les avertissements du code de Talve en erreurs" OFF)
set(TALVE_AVERTISSEMENTS -Wall -Wextra)
if(TALVE_AVERTISSEMENTS_ERREURS)
    list(APPEND TALVE_AVERTISSEMENTS -Werror)
endif()

# talve_avertir(CIBLE...) : les avertissements de Talve pour ces cibles, qui ne compilent que son code.
function(talve_avertir)
    foreach(cible ${ARGN})
        target_compile_options(${cible} PRIVATE ${TALVE_AVERTISSEMENTS})
    endforeach()
endfunction()

# talve_taire_juce(CIBLE [SOURCE...]) : les unités de JUCE que CIBLE compile (et les copies corrigées
# données en plus) sans avertissements. Leurs options ne changent pas avec TALVE_AVERTISSEMENTS_ERREURS :
# basculer l'option ne recompile jamais le framework.
function(talve_taire_juce cible)
    file(GLOB unites_juce "${JUCE_MODULES_DIR}/*/*.cpp")
    set_source_files_properties(${unites_juce} ${ARGN} TARGET_DIRECTORY ${cible} PROPERTIES COMPILE_OPTIONS -w)
    # Les en-têtes de JUCE inclus par le code de Talve : ceux du système, dont le compilateur ne dit rien.
    target_include_directories(${cible} SYSTEM PUBLIC "${JUCE_MODULES_DIR}")
endfunction()
