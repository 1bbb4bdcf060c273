# L'installation : le paquet VST3 dans <préfixe>/lib/vst3, le paquet LV2 dans <préfixe>/lib/lv2 (les dossiers
# où les hôtes les cherchent sous ce préfixe), l'outil et sa page de manuel dans bin et share/man.
#   cmake --install build --prefix /usr/local
# La composante « utilisateur », à part, installe pour soi seul : ~/.vst3, ~/.lv2, ~/.local.
#   cmake --install build --component utilisateur
include(GNUInstallDirs)
set(TALVE_DOSSIER_VST3 lib/vst3)
set(TALVE_DOSSIER_LV2 lib/lv2)
set(contenu_vst3 "Talve.vst3/Contents/${JUCE_TARGET_ARCHITECTURE}-linux")
set(descriptions_lv2 "${TALVE_PAQUET_LV2}/manifest.ttl" "${TALVE_PAQUET_LV2}/dsp.ttl" "${TALVE_PAQUET_LV2}/ui.ttl")
set(manuel "${CMAKE_SOURCE_DIR}/distribution/talve.1")

install(TARGETS talve RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(TARGETS Talve_VST3 LIBRARY DESTINATION "${TALVE_DOSSIER_VST3}/${contenu_vst3}")
install(TARGETS Talve_LV2 LIBRARY DESTINATION "${TALVE_DOSSIER_LV2}/Talve.lv2")
install(FILES ${descriptions_lv2} DESTINATION "${TALVE_DOSSIER_LV2}/Talve.lv2")
install(FILES "${manuel}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# Chez l'utilisateur : des dossiers que l'on ne connaît qu'au moment d'installer ($HOME).
set(descriptions "")
foreach(fichier ${descriptions_lv2})
    string(APPEND descriptions " \"${fichier}\"")
endforeach()
install(CODE "
    set(maison \"\$ENV{HOME}\")
    if(NOT IS_DIRECTORY \"\${maison}\")
        message(FATAL_ERROR \"HOME ne désigne pas un dossier : « \${maison} »\")
    endif()
    file(INSTALL \"$<TARGET_FILE:talve>\" DESTINATION \"\${maison}/.local/bin\" USE_SOURCE_PERMISSIONS)
    file(INSTALL \"$<TARGET_FILE:Talve_VST3>\" DESTINATION \"\${maison}/.vst3/${contenu_vst3}\" USE_SOURCE_PERMISSIONS)
    file(INSTALL \"$<TARGET_FILE:Talve_LV2>\"${descriptions} DESTINATION \"\${maison}/.lv2/Talve.lv2\" USE_SOURCE_PERMISSIONS)
    file(INSTALL \"${manuel}\" DESTINATION \"\${maison}/.local/share/man/man1\")
" COMPONENT utilisateur EXCLUDE_FROM_ALL)

# L'outil trouve le paquet installé à côté de lui, ou celui de sa construction, par son propre chemin.
file(RELATIVE_PATH vers_paquet "/${CMAKE_INSTALL_BINDIR}" "/${TALVE_DOSSIER_VST3}/Talve.vst3")
file(RELATIVE_PATH vers_construit "${CMAKE_BINARY_DIR}" "${TALVE_PAQUET_VST3}")
target_compile_definitions(talve_cli PRIVATE TALVE_PAQUET_INSTALLE="${vers_paquet}" TALVE_PAQUET_CONSTRUIT="${vers_construit}")
