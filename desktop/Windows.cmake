# Installation on Windows, and the installer and the portable zip made from it
# (WindowsPackage.cmake). Each program carries its icon and version information as resources.
# The programs go into bin, as CPack's installer expects them; Qt's libraries, the plug-ins the
# programs load, Qt's Russian texts and MinGW's run-time libraries are installed beside them, as a
# deployed Qt program has them, and qt.conf tells Qt where its plug-ins and translations are.

set(installed_programs kelvora kelvora-solve bounzel)
install(TARGETS ${installed_programs} RUNTIME DESTINATION bin)

# windows_resources(TARGET SVG PRODUCT DESCRIPTION): the program's icon, rendered from the SVG
# by the build-time tool, and its version information.
function(windows_resources target svg product description)
    set(RC_ICON ${CMAKE_CURRENT_BINARY_DIR}/${target}.ico)
    add_custom_command(OUTPUT ${RC_ICON}
        COMMAND $<TARGET_FILE:record_images> ${RC_ICON} ico ${svg} 16 20 24 32 40 48 64 256
        DEPENDS record_images ${svg} VERBATIM)
    set(RC_NAME ${target})
    set(RC_PRODUCT ${product})
    set(RC_DESCRIPTION ${description})
    configure_file(windows/program.rc.in ${target}.rc @ONLY)
    # The program is in another folder: a target of this one makes the icon before it.
    add_custom_target(${target}_icon DEPENDS ${RC_ICON})
    add_dependencies(${target} ${target}_icon)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()

set(kelvora_svg ${PROJECT_SOURCE_DIR}/app/images/kelvora.svg)
windows_resources(kelvora ${kelvora_svg} Kelvora "Kelvora: plane triangle solver")
windows_resources(kelvora-solve ${kelvora_svg} Kelvora
                  "Kelvora's triangle solver for the command line")
windows_resources(bounzel ${CMAKE_CURRENT_SOURCE_DIR}/bounzel.svg Bounzel
                  "Bounzel: a bouncing ball")

# Qt: its libraries, the platform plug-ins (the window system's, and the minimal one that
# kelvora-solve runs on), the style of the system's own look, Qt's Russian texts (data alike on
# every system: the build machine's).
set(qt_bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
set(qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
install(FILES ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll DESTINATION bin)
install(FILES ${qt_plugins}/platforms/qwindows.dll ${qt_plugins}/platforms/qminimal.dll
        DESTINATION bin/plugins/platforms)
install(FILES ${qt_plugins}/styles/qwindowsvistastyle.dll DESTINATION bin/plugins/styles)
# The build machine's catalogue of Qt's Russian texts (qt6-translations-l10n), which Qt for Windows
# does not carry; the Windows tests (tests/app, tests/cli) give it to the programs they run too.
find_file(KELVORA_QT_RUSSIAN qtbase_ru.qm PATHS ${QT_HOST_PATH}/${QT6_HOST_INFO_TRANSLATIONSDIR}
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${KELVORA_QT_RUSSIAN} DESTINATION bin/translations)
install(FILES windows/qt.conf DESTINATION bin)

# MinGW's run-time libraries, where the compiler finds them.
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler does not find ${library}")
    endif()
    install(FILES ${path} DESTINATION bin)
endforeach()

include(WindowsPackage.cmake)
