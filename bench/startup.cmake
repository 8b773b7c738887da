# Start-up of Kelvora's main window against the smallest main window that shows a line of text,
# and against an empty one (see startup.sh). The Kelvora probe starts the program through the
# app library's start, as the program's own entry does, with the probe beside it.
add_executable(startup_kelvora ${CMAKE_CURRENT_LIST_DIR}/startup_kelvora.cpp
               ${CMAKE_CURRENT_LIST_DIR}/StartupProbe.cpp)
target_link_libraries(startup_kelvora PRIVATE kelvora_app Qt6::Widgets)
add_executable(startup_minimal ${CMAKE_CURRENT_LIST_DIR}/startup_minimal.cpp
               ${CMAKE_CURRENT_LIST_DIR}/StartupProbe.cpp)
target_link_libraries(startup_minimal PRIVATE kelvora_widgets kelvora_report Qt6::Widgets)
add_executable(startup_empty ${CMAKE_CURRENT_LIST_DIR}/startup_empty.cpp
               ${CMAKE_CURRENT_LIST_DIR}/StartupProbe.cpp)
target_link_libraries(startup_empty PRIVATE Qt6::Widgets)
