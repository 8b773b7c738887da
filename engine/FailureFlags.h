#pragma once

#include <cfenv>
#include <cstdint>

// The sticky exception flags of the floating-point unit, which record every invalid operation,
// division by zero and overflow even while the exceptions are masked; underflow, denormal and
// inexact flags are not failures and are ignored.
//
// Where long double is the x87 extended format, only x87 instructions compute on it (the SSE
// flags of MXCSR see none of it), so the x87 status word alone shows every failure of the
// engine's arithmetic, and it is read directly. Where long double is IEEE binary128 (arm64 and
// others), its arithmetic is done by the compiler's support library, which raises the IEEE
// flags of <cfenv> as the hardware would; they are read through <cfenv>. Where <cfenv> has no
// such flags (wasm32, whose long double is binary128 in software that records none), Available
// is false: the quick evaluation is not tried, and the checked one alone decides every solve.
//
// The compiler knows nothing of these flags and may move arithmetic across a plain read of
// them, or drop an evaluation whose result is not used. So the read takes the results of the
// guarded evaluation as memory operands: every result is stored, and so computed, before the
// flags are read. The flags are sticky: an evaluation done earlier than intended can only add
// a flag, never hide one, as long as nothing clears them in between.

namespace FailureFlags {

#if (defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64

// Invalid operation (bit 0), division by zero (bit 2) and overflow (bit 3) of the status word.
inline constexpr std::uint16_t FailureMask = 0x0d;

inline constexpr bool Available = true;

// Clears the flags (all of them: the instruction has no finer form). It is a barrier for
// memory too, so that no evaluation that reads memory later moves before it.
inline void Clear() {
    asm volatile("fnclex" ::: "memory");
}

// Whether an invalid operation, a division by zero or an overflow happened since the flags
// were last cleared; the values of Results are stored before the flags are read.
template <typename Results, typename MoreResults>
inline bool Raised(Results& Values, MoreResults& MoreValues) {
    std::uint16_t Status;
    asm volatile("fnstsw %0" : "=a"(Status), "+m"(Values), "+m"(MoreValues));
    return (Status & FailureMask) != 0;
}

#elif defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)

inline constexpr int FailureMask = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

inline constexpr bool Available = true;

// Clears the flags, then a barrier for memory, so that no evaluation that reads memory later
// moves before it.
inline void Clear() {
    std::feclearexcept(FE_ALL_EXCEPT);
    asm volatile("" ::: "memory");
}

template <typename Results, typename MoreResults>
inline bool Raised(Results& Values, MoreResults& MoreValues) {
    asm volatile("" : "+m"(Values), "+m"(MoreValues)::"memory");
    return std::fetestexcept(FailureMask) != 0;
}

#else

// No flags to read: nothing to clear, and every evaluation counts as one that may have failed,
// so that a caller that reads them anyway falls back to its checked evaluation.
inline constexpr bool Available = false;

inline void Clear() {}

template <typename Results, typename MoreResults> inline bool Raised(Results&, MoreResults&) {
    return true;
}

#endif

// Makes the values of Stored be written to memory here, so that an evaluation whose result is
// overwritten later still takes place (and raises its flags) before the flags are read.
template <typename Stored> inline void KeepStored(Stored& Values) {
    asm volatile("" : "+m"(Values));
}

} // namespace FailureFlags
