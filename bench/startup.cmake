# Start-up of Kelvora's main window against the smallest main window that shows a line of text,
# and against an empty one (see startup.sh). The Kelvora probe is the program's own entry, built
# as the program is, with the probe beside it.
add_executable(startup_kelvora ${PROJECT_SOURCE_DIR}/app/Kelvora.cpp
               ${CMAKE_CURRENT_LIST_DIR}/StartupProbe.cpp)
target_link_libraries(startup_kelvora PRIVATE kelvora_app)
target_compile_definitions(startup_kelvora PRIVATE
    APPLICATION_ID="$<TARGET_PROPERTY:kelvora,APPLICATION_ID>")
add_executable(startup_minimal ${CMAKE_CURRENT_LIST_DIR}/startup_minimal.cpp
               ${CMAKE_CURRENT_LIST_DIR}/StartupProbe.cpp)
target_link_libraries(startup_minimal PRIVATE kelvora_widgets kelvora_report Qt6::Widgets)
add_executable(startup_empty ${CMAKE_CURRENT_LIST_DIR}/startup_empty.cpp
               ${CMAKE_CURRENT_LIST_DIR}/StartupProbe.cpp)
target_link_libraries(startup_empty PRIVATE Qt6::Widgets)
