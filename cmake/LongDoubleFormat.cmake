# The engine computes in long double and relies on the range and precision of the x87 extended
# format: overflow only past about 1.19e4932 and a significand of at least 64 bits. x87
# extended (amd64, i386) and IEEE binary128 (arm64, s390x, riscv64, and wasm32 in software)
# have both; a long double that is double (armhf, some compilers) or double-double (ppc64el)
# has not, and the engine built there would overflow at 1.8e308 or round its results
# differently. Configuring stops on such a target instead.
#
# Each property is a static_assert compiled (not run) for the target, so the check also works
# when cross-compiling.

function(kelvora_require_long_double_property name condition why)
    set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
    try_compile(holds
        SOURCE_FROM_CONTENT long_double_${name}.cpp
        "#include <limits>\nusing L = std::numeric_limits<long double>;\nstatic_assert(${condition});\n"
        CXX_STANDARD 20
        NO_CACHE
        OUTPUT_VARIABLE output)
    if(NOT holds)
        message(FATAL_ERROR
            "The engine needs a long double with at least the x87 extended format's range and "
            "precision (x87 extended or IEEE binary128). This compiler's long double for "
            "${CMAKE_SYSTEM_PROCESSOR} fails: ${condition}\n${why}")
    endif()
endfunction()

message(CHECK_START "Checking that long double has at least the x87 extended format")
kelvora_require_long_double_property(digits "L::radix == 2 && L::digits >= 64"
    "Its significand is narrower than 64 bits: results would lose precision.")
kelvora_require_long_double_property(range "L::max_exponent >= 16384 && L::min_exponent <= -16381"
    "Its exponent range is narrower: values overflow past about 1.8e308 instead of 1.19e4932 "
    "(a double-double long double has 106 digits but only the range of double).")
kelvora_require_long_double_property(ieee "L::is_iec559 && L::has_infinity && L::has_quiet_NaN"
    "It has no IEEE infinities and NaNs, which the engine's checks rely on.")
message(CHECK_PASS "yes (${CMAKE_SYSTEM_PROCESSOR})")
