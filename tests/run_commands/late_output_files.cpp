// Preloaded into the shell that runs a scripts/run command: every file that
// a child of that shell creates before it runs its program (the redirections
// of a command started in the background, "prog >out &") is opened 0.3 s
// late, as a busy machine may schedule the child.  A script that reads such
// a file right after starting the command then meets it missing every time,
// not once in a while.
//
// The shell itself opens its files at once, and the programs it starts run
// without this library: it takes itself out of the environment before the
// shell reads it.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

pid_t shell = 0;

// The C library hands an initialiser the environment the program's main
// gets; the entry is taken out of that very list, so that the shell never
// sees it (unsetenv may leave the shell's own copy alone).
__attribute__((constructor)) void noteShell(int, char**, char** environment)
{
    shell = getpid();
    for (char** entry = environment; entry && *entry; ++entry) {
        if (std::strncmp(*entry, "LD_PRELOAD=", 11) == 0) {
            char** rest = entry;
            do
                rest[0] = rest[1];
            while (*rest++);
            break;
        }
    }
    unsetenv("LD_PRELOAD");
}

void lateWhenCreatedByAChild(int flags)
{
    if ((flags & O_CREAT) && shell != 0 && getpid() != shell)
        usleep(300 * 1000);
}

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(arguments, int)) : 0;
}

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    static const auto real = next<int (*)(const char*, int, ...)>("open");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    lateWhenCreatedByAChild(flags);
    return real(path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    static const auto real = next<int (*)(const char*, int, ...)>("open64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    lateWhenCreatedByAChild(flags);
    return real(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...)
{
    static const auto real = next<int (*)(int, const char*, int, ...)>("openat");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    lateWhenCreatedByAChild(flags);
    return real(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...)
{
    static const auto real = next<int (*)(int, const char*, int, ...)>("openat64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    lateWhenCreatedByAChild(flags);
    return real(folder, path, flags, mode);
}

}  // extern "C"
