# Solve of each method against the bare sine, cosine, arc tangent and square root calls it
# makes; prints the ratios at the end of the run (see README.md).
add_executable(engine_bench ${CMAKE_CURRENT_LIST_DIR}/engine_bench.cpp)
target_link_libraries(engine_bench PRIVATE kelvora_engine benchmark::benchmark)
