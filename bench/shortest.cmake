# The shortest text of a long double: ShortestChars against std::to_chars, time per number, and
# a check that both write the same bytes on many random values (see README.md).
add_executable(shortest_chars_bench ${CMAKE_CURRENT_LIST_DIR}/shortest_chars_bench.cpp)
target_link_libraries(shortest_chars_bench PRIVATE kelvora_cli)
