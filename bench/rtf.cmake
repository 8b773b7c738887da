# Writing and reading reports of 10, 100 and 1000 report blocks as RTF; prints the time per
# paragraph of each size relative to the smallest at the end of the run (see README.md).
add_executable(rtf_bench ${CMAKE_CURRENT_LIST_DIR}/rtf_bench.cpp)
target_link_libraries(rtf_bench PRIVATE kelvora_report kelvora_rtf kelvora_engine Qt6::Gui
                      benchmark::benchmark)
