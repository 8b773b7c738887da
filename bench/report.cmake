# Appending a report to a growing page and saving pages of reports, through the real main
# window; prints the ratios the targets are stated in (see README.md).
add_executable(report_bench ${CMAKE_CURRENT_LIST_DIR}/report_bench.cpp)
target_link_libraries(report_bench PRIVATE kelvora_app kelvora_widgets Qt6::Widgets benchmark::benchmark)
