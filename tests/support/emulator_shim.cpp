// Preloaded into the board's test programs when they run under qemu's
// user-mode emulator (scripts/test cross); never part of a program.
//
// QProcess starts children through forkfd, which first asks the kernel
// whether it can wait on process file descriptors (waitid with P_PIDFD) and
// then clones with CLONE_PIDFD.  Under the emulator the question reaches the
// build host's kernel, which says yes, while the emulator itself refuses
// the clone flag: QProcess then loses every child's exit status.  Here the
// question is answered "not supported", as an older kernel would, and
// forkfd uses a plain fork and SIGCHLD, which the emulator handles.
#include <dlfcn.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>

namespace {

constexpr long kPidfd = 3;  // P_PIDFD

using SyscallFunction = long (*)(long, ...);

// The library stays out of the environment of what the test starts (the
// fake tools, ffmpeg): it is an armhf library, and they are the host's.
__attribute__((constructor)) void leaveEnvironment()
{
    unsetenv("LD_PRELOAD");
}

}  // namespace

extern "C" long syscall(long number, ...)
{
    va_list list;
    va_start(list, number);
    long a[6];
    for (long& argument : a)
        argument = va_arg(list, long);
    va_end(list);
    if (number == SYS_waitid && a[0] == kPidfd) {
        errno = EINVAL;
        return -1;
    }
    static const auto next = reinterpret_cast<SyscallFunction>(dlsym(RTLD_NEXT, "syscall"));
    return next(number, a[0], a[1], a[2], a[3], a[4], a[5]);
}
