# The Windows installer (NSIS) and the portable zip, made by CPack (cpack in the build folder).
# The installer, in Russian only, is our own script (windows/nsis/NSIS.template.in, which CPack
# finds on CMAKE_MODULE_PATH before its stock one, whose options page is English and whose pages
# follow the system's language): the programs' terms of use as its licence, Start-menu entries
# for Kelvora and Bounzel with their icons, an uninstaller, and a page of options that offers to
# add the programs' folder to the PATH, so that kelvora-solve runs from any console (a silent
# install leaves the PATH alone), and icons on the desktop.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Kelvora)
set(CPACK_PACKAGE_VENDOR "Kelvora team")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Plane triangle solver and bouncing ball demonstration")
set(CPACK_PACKAGE_FILE_NAME kelvora-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kelvora)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Kelvora)
# The licence page shows the terms of use that the About text states, taken from it.
include(windows/TermsOfUse.cmake)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_BINARY_DIR}/terms-of-use.rtf)
terms_of_use(${PROJECT_SOURCE_DIR}/app/AboutBoxText.rtf ${CPACK_RESOURCE_FILE_LICENSE})
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/windows/nsis)
# Start-menu entries: executable name, then the entry's text; each shows its program's icon.
set(CPACK_PACKAGE_EXECUTABLES kelvora Kelvora bounzel Bounzel)
set(CPACK_NSIS_DISPLAY_NAME Kelvora)
set(CPACK_NSIS_PACKAGE_NAME Kelvora)
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\kelvora.exe)
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_BINARY_DIR}/kelvora.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_BINARY_DIR}/kelvora.ico)
# A 64-bit installer for 64-bit programs, installing into the 64-bit program folder.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
include(CPack)
