# La construction croisée pour Windows. La JUCE de Debian exige libpng et libjpeg externes :
# scripts/test-windows.sh les compile pour mingw-w64 depuis les sources Debian, dans TALVE_MINGW_PREFIX.
set(TALVE_MINGW_PREFIX "" CACHE PATH "Préfixe des libpng et libjpeg statiques compilées pour mingw-w64")
if(NOT EXISTS "${TALVE_MINGW_PREFIX}/include/png.h" OR NOT EXISTS "${TALVE_MINGW_PREFIX}/include/jpegint.h")
    message(FATAL_ERROR "libpng et libjpeg pour mingw-w64 introuvables dans « ${TALVE_MINGW_PREFIX} » "
                        "(TALVE_MINGW_PREFIX ; scripts/test-windows.sh les construit)")
endif()

add_library(talve_images_windows INTERFACE)
target_include_directories(talve_images_windows INTERFACE "${TALVE_MINGW_PREFIX}/include")
target_link_libraries(talve_images_windows INTERFACE
    "${TALVE_MINGW_PREFIX}/lib/libpng16.a"
    "${TALVE_MINGW_PREFIX}/lib/libjpeg.a"
    z)
