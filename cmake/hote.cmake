# L'hôte sans tête : le vrai paquet chargé comme une station le charge. Il se sert de la JUCE compilée
# dans le code partagé du plug-in (plugin.cmake), avec l'hébergement VST3.
file(GLOB sources_hote CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/hote/*.cpp")
list(FILTER sources_hote EXCLUDE REGEX "main\\.cpp$")
if(WIN32)
    # Le thème du bureau et la lecture de l'écran passent par X : l'hôte Windows a les siens. Pas de LV2.
    list(FILTER sources_hote EXCLUDE REGEX "_x(11)?\\.cpp$|_lv2\\.cpp$")
else()
    list(FILTER sources_hote EXCLUDE REGEX "_windows\\.cpp$")
endif()
# L'état du plug-in se relit avec le même code que le plug-in : les outils voient ce qu'il a appris.
add_library(talve_hote STATIC ${sources_hote})
target_include_directories(talve_hote PUBLIC "${CMAKE_SOURCE_DIR}/tools")
target_link_libraries(talve_hote PUBLIC talve_processeur)
# Le chemin du paquet construit, pour que l'hôte et les tests le trouvent sans argument.
set(paquet_vst3 "${TALVE_PAQUET_VST3}")
if(WIN32)
    # L'hébergement VST3 de JUCE 7.0.5 sous Windows charge le module du paquet, pas le dossier.
    string(APPEND paquet_vst3 "/Contents/x86_64-win/Talve.vst3")
endif()
target_compile_definitions(talve_hote INTERFACE TALVE_PAQUET_VST3="${paquet_vst3}")
add_dependencies(talve_hote Talve_VST3)
if(TARGET Talve_LV2)
    target_compile_definitions(talve_hote INTERFACE TALVE_PAQUET_LV2="${TALVE_PAQUET_LV2}")
    add_dependencies(talve_hote Talve_LV2)
endif()

add_executable(talve_hote_console "${CMAKE_SOURCE_DIR}/tools/hote/main.cpp")
target_link_libraries(talve_hote_console PRIVATE talve_hote)
talve_avertir(talve_hote talve_hote_console)
if(UNIX AND NOT APPLE)
    find_package(X11 REQUIRED)
    # XTest : l'hôte clique dans la fenêtre du plug-in comme la souris d'un utilisateur.
    if(NOT X11_XTest_FOUND)
        message(FATAL_ERROR "libXtst introuvable (paquet Debian libxtst-dev)")
    endif()
    target_link_libraries(talve_hote PRIVATE X11::X11 X11::Xtst)
endif()

if(WIN32)
    # Sous Windows, l'hôte de test et ses tests suffisent : les outils restent sous Linux.
    return()
endif()

# L'outil en ligne de commande talve (analyse et rendu d'un fichier par le vrai paquet) ; ses pièces
# sont aussi dans une bibliothèque pour ses tests.
file(GLOB sources_talve CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/talve/*.cpp")
list(FILTER sources_talve EXCLUDE REGEX "main\\.cpp$")
add_library(talve_cli STATIC ${sources_talve})
# Les fichiers audio se lisent et s'écrivent par libsndfile (Debian) : WAV, BWF, RF64, AIFF, FLAC.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
target_link_libraries(talve_cli PUBLIC talve_hote talve_vues PkgConfig::SNDFILE)
add_executable(talve "${CMAKE_SOURCE_DIR}/tools/talve/main.cpp")
target_link_libraries(talve PRIVATE talve_cli)
add_executable(talve_piste_demo "${CMAKE_SOURCE_DIR}/tools/talve/demo/piste_demo.cpp")
target_link_libraries(talve_piste_demo PRIVATE Talve)

# La torture : le vrai paquet sous un hôte hostile (voir scripts/torture.sh).
add_executable(talve_torture "${CMAKE_SOURCE_DIR}/tools/torture/main.cpp" "${CMAKE_SOURCE_DIR}/tools/torture/materiau.cpp")
target_link_libraries(talve_torture PRIVATE talve_hote)
talve_avertir(talve_cli talve talve_piste_demo talve_torture)
