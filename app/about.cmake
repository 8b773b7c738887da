# The About window and its description, added to the program's library.
target_sources(kelvora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AboutBoxUnit.cpp ${CMAKE_CURRENT_LIST_DIR}/AboutBoxUnit.h
    ${CMAKE_CURRENT_LIST_DIR}/ApplicationWindows.cpp ${CMAKE_CURRENT_LIST_DIR}/ApplicationWindows.h
)
target_link_libraries(kelvora_app PUBLIC kelvora_rtf)

# The description is resource "AboutBoxText" of type "RTF": path :/RTF/AboutBoxText.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/AboutBoxText.rtf
    PROPERTIES QT_RESOURCE_ALIAS AboutBoxText)
qt_add_resources(kelvora_app "about_text" PREFIX "/RTF" BASE ${CMAKE_CURRENT_LIST_DIR}
    FILES ${CMAKE_CURRENT_LIST_DIR}/AboutBoxText.rtf)
