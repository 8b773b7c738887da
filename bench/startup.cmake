# Start-up of Kelvora's main window against a minimal Qt Widgets program (see startup.sh).
add_executable(startup_kelvora ${CMAKE_CURRENT_LIST_DIR}/startup_kelvora.cpp)
target_link_libraries(startup_kelvora PRIVATE kelvora_app qt_translations)
add_executable(startup_minimal ${CMAKE_CURRENT_LIST_DIR}/startup_minimal.cpp)
target_link_libraries(startup_minimal PRIVATE Qt6::Widgets)
