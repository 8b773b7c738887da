# Start-up of Kelvora's main window against a minimal Qt Widgets program (see startup.sh). The
# Kelvora probe is the program's own entry, built as the program is, with the probe beside it.
add_executable(startup_kelvora ${PROJECT_SOURCE_DIR}/app/Kelvora.cpp
               ${CMAKE_CURRENT_LIST_DIR}/StartupProbe.cpp)
target_link_libraries(startup_kelvora PRIVATE kelvora_app)
target_compile_definitions(startup_kelvora PRIVATE
    APPLICATION_ID="$<TARGET_PROPERTY:kelvora,APPLICATION_ID>")
add_executable(startup_minimal ${CMAKE_CURRENT_LIST_DIR}/startup_minimal.cpp
               ${CMAKE_CURRENT_LIST_DIR}/StartupProbe.cpp)
target_link_libraries(startup_minimal PRIVATE Qt6::Widgets)
