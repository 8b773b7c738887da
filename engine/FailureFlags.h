#pragma once

#include <cstdint>

// The sticky exception flags of the x87 unit, which records every invalid operation, division
// by zero and overflow of extended arithmetic even while the exceptions are masked. Only x87
// instructions compute on long double (the SSE flags of MXCSR see none of it), so the x87
// status word alone shows every failure of the engine's arithmetic; underflow, denormal and
// inexact flags are not failures and are ignored.
//
// The compiler knows nothing of these flags and may move arithmetic across a plain read of
// them, or drop an evaluation whose result is not used. So the read takes the results of the
// guarded evaluation as memory operands: every result is stored, and so computed, before the
// flags are read. The flags are sticky: an evaluation done earlier than intended can only add
// a flag, never hide one, as long as nothing clears them in between.

namespace FailureFlags {

#if defined(__x86_64__) || defined(__i386__)

// Invalid operation (bit 0), division by zero (bit 2) and overflow (bit 3) of the status word.
inline constexpr std::uint16_t FailureMask = 0x0d;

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

// Makes the values of Stored be written to memory here, so that an evaluation whose result is
// overwritten later still takes place (and raises its flags) before the flags are read.
template <typename Stored> inline void KeepStored(Stored& Values) {
    asm volatile("" : "+m"(Values));
}

#else

// Without the x87 unit nothing here is known about the flags: report a failure every time, so
// that every evaluation is repeated with the per-operation checks.
inline void Clear() {}
template <typename Results, typename MoreResults> inline bool Raised(Results&, MoreResults&) {
    return true;
}
template <typename Stored> inline void KeepStored(Stored&) {}

#endif

} // namespace FailureFlags
