# The Debian package: one .deb with every installed program, its launcher entry, icon and
# AppStream metainfo, made by CPack (cpack -G DEB in the build folder). Its run-time
# dependencies are computed from the installed executables by dpkg-shlibdeps; plugins that Qt
# loads at run time are not linked and so are recommended by name.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kelvora team")
set(CPACK_PACKAGE_CONTACT "Kelvora team <kelvora@example.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION non-free/math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross build's package is for the target's Debian architecture (dpkg-architecture names it from
# the GNU triplet); CPack would take the machine's. dpkg-shlibdeps must then look up the target's
# libraries with the target's objdump, which it does when DEB_HOST_ARCH names that architecture:
# PackageTarget.cmake sets it when cpack runs.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
                    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
    set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageTarget.cmake)
endif()
# Kelvora links no QtSvg, but its menu icons (and its window icon at sizes not rendered at build
# time) are read by Qt's SVG icon engine plug-in, which that package holds; shlibdeps adds the rest.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Wayland sessions need Qt's Wayland platform plugin, Qt's own texts in the user's language its
# translations; the windows name Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "plane triangle solver and bouncing ball demonstration
Kelvora solves plane triangles: from the known sides, angles or vertex
coordinates it finds the missing sides and angles, the perimeter, the area
and the radii of the inscribed and circumscribed circles, in 80-bit extended
precision, and saves the report as RTF. Its texts are Russian.
.
Bounzel shows a red ball bouncing in a sky-blue window.")
include(CPack)
