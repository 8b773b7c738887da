// Linked into the tests of a cross build that runs them under qemu-user. Qt starts a program with
// clone(CLONE_PIDFD) once the kernel answers waitid(P_PIDFD) as a kernel that has pidfds does;
// qemu-user 7.2 passes that waitid on to the kernel but refuses such a clone (EINVAL), so no test
// could start a program. Answering that one waitid as a kernel without pidfds does (EINVAL) makes
// Qt fork as it does there. This definition takes the place of the C library's syscall() for Qt;
// every other call goes on to the C library's.
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <sys/syscall.h>

extern "C" long syscall(long number, ...) {
    // The kernel takes at most six arguments, passed as longs.
    long a[6];
    va_list arguments;
    va_start(arguments, number);
    for (long& argument : a)
        argument = va_arg(arguments, long);
    va_end(arguments);
    constexpr long ByPidFd = 3; // waitid's P_PIDFD
    if (number == SYS_waitid && a[0] == ByPidFd) {
        errno = EINVAL;
        return -1;
    }
    using Syscall = long (*)(long, ...);
    static const auto next = reinterpret_cast<Syscall>(dlsym(RTLD_NEXT, "syscall"));
    return next(number, a[0], a[1], a[2], a[3], a[4], a[5]);
}
