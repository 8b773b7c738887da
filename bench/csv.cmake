# kelvora-solve --csv on generated batches against reading and writing the same CSV without
# solving; time per row and peak memory at two sizes (see README.md).
add_executable(csv_batch_bench ${CMAKE_CURRENT_LIST_DIR}/csv_batch_bench.cpp)
target_link_libraries(csv_batch_bench PRIVATE kelvora_cli kelvora_report Qt6::Core)
target_compile_definitions(csv_batch_bench PRIVATE KELVORA_SOLVE="$<TARGET_FILE:kelvora-solve>")
add_dependencies(csv_batch_bench kelvora-solve)
