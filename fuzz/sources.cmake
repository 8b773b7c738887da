# The fuzz targets and what each is built from, shared by the libFuzzer build (fuzz/) and the
# corpus replays (fuzz/replay/). Each target's corpus is fuzz/corpus/<name>/.
set(KELVORA_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

function(kelvora_fuzz_sources name out)
    set(common ${KELVORA_FUZZ_DIR}/FuzzCheck.h ${KELVORA_FUZZ_DIR}/FuzzValues.h)
    if(name STREQUAL "number")
        set(${out} ${KELVORA_FUZZ_DIR}/number_fuzz.cpp ${common} PARENT_SCOPE)
    elseif(name STREQUAL "rtf")
        set(${out} ${KELVORA_FUZZ_DIR}/rtf_fuzz.cpp ${common} PARENT_SCOPE)
    elseif(name STREQUAL "solve")
        set(${out} ${KELVORA_FUZZ_DIR}/solve_fuzz.cpp ${KELVORA_FUZZ_DIR}/SolveModel.cpp
            ${KELVORA_FUZZ_DIR}/SolveModel.h ${common} PARENT_SCOPE)
    elseif(name STREQUAL "csv")
        set(${out} ${KELVORA_FUZZ_DIR}/csv_fuzz.cpp ${common} PARENT_SCOPE)
    elseif(name STREQUAL "shortest")
        set(${out} ${KELVORA_FUZZ_DIR}/shortest_fuzz.cpp ${common} PARENT_SCOPE)
    endif()
endfunction()

# Links what the target's code under test needs.
function(kelvora_fuzz_link target name)
    target_include_directories(${target} PRIVATE ${KELVORA_FUZZ_DIR})
    if(name STREQUAL "number")
        target_link_libraries(${target} PRIVATE kelvora_report Qt6::Core)
    elseif(name STREQUAL "rtf")
        target_link_libraries(${target} PRIVATE kelvora_rtf Qt6::Gui)
    elseif(name STREQUAL "solve")
        target_link_libraries(${target} PRIVATE kelvora_engine)
    elseif(name STREQUAL "csv")
        target_link_libraries(${target} PRIVATE kelvora_cli kelvora_report Qt6::Core)
    elseif(name STREQUAL "shortest")
        target_link_libraries(${target} PRIVATE kelvora_cli)
    endif()
endfunction()

set(KELVORA_FUZZ_TARGETS number rtf solve csv shortest)
