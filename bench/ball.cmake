# Bounzel's ticks per second and CPU per tick with the real window and timer; run it through
# ball_ticks.sh, which gives it a private X server.
add_executable(ball_ticks ${CMAKE_CURRENT_LIST_DIR}/ball_ticks.cpp)
target_link_libraries(ball_ticks PRIVATE bounzel_lib Qt6::Widgets Qt6::Test)
