// The fence of every test program: a test run by hand (./tst_camera_a), with
// no board of its own in the environment, must still never reach the host's
// board paths, its real tools or the camera's real address.
//
// Before anything else of the program runs (this constructor runs ahead of
// every ordinary static initialiser and of main), a program linked with the
// test support library looks at OMBRA_SYSROOT and OMBRA_TOOLS.  When either
// is unset or empty, both are pointed at fresh temporary folders (an empty
// sysroot and an empty tools folder, so every tool fails as a missing one),
// the camera host at 127.0.0.1 and the port maps are cleared: the same
// ground CTest gives every test.  A program that cannot make them stops at
// once.
//
// The folders go when the program ends, however it ends.  An ordinary end
// removes them at once.  A crash, a kill, or an end after the program gave
// up its privileges (it may no longer remove what it made as root) leaves
// that to a sweeper: a process of its own that waits on a pipe whose write
// end only this program holds, and removes the folders when the last holder
// is gone.  The end survives exec (a test that starts itself again as
// another user still uses the folders) and is passed on to the program's
// children, so the folders stay as long as anything started from here runs.
//
// Only the C library is used here: Qt is not to be relied on this early.
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Plain bytes, not a std::string: an object with a constructor of its own
// would be set up (emptied) only after the fence has run.
char g_fenceDir[PATH_MAX];

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

[[noreturn]] void giveUp(const char* what)
{
    std::fprintf(stderr, "test fence: %s; refusing to run without a temporary board\n", what);
    std::fflush(stderr);
    _exit(70);
}

void removeFence()
{
    if (g_fenceDir[0] == '\0')
        return;
    std::error_code ignored;
    std::filesystem::remove_all(g_fenceDir, ignored);
}

// Closes every descriptor from `from` on.
void closeFrom(int from)
{
    if (::close_range(unsigned(from), ~0U, 0) == 0)
        return;
    const long limit = sysconf(_SC_OPEN_MAX);
    for (long fd = from; fd < (limit > 0 && limit < 65536 ? limit : 65536); ++fd)
        close(int(fd));
}

[[noreturn]] void sweep(int readEnd)
{
    // Its own session: a Ctrl+C or a hang-up meant for the program's
    // process group does not end the sweeper before its work.
    setsid();
    for (const int sig : {SIGINT, SIGQUIT, SIGHUP, SIGPIPE})
        signal(sig, SIG_IGN);
    // Nothing of the program's stays open here (a caller waiting for the
    // end of the program's output must not wait for the sweeper too), and
    // no folder is kept busy.
    if (readEnd != 3) {
        dup2(readEnd, 3);
        readEnd = 3;
    }
    const int null = open("/dev/null", O_RDWR);
    for (int fd = 0; fd < 3; ++fd)
        dup2(null >= 0 ? null : readEnd, fd);
    closeFrom(4);
    if (chdir("/") != 0) {
        // Then the folder it started in stays busy; the sweep works all the same.
    }
    // Nothing is ever written: the read ends when the last write end is gone.
    for (;;) {
        char byte;
        const ssize_t n = read(readEnd, &byte, 1);
        if (n == 0 || (n < 0 && errno != EINTR))
            break;
    }
    removeFence();
    _exit(0);
}

// Starts the sweeper; 0 or the error that kept it from starting (then only
// an ordinary end removes the folders).
int startSweeper()
{
    int ends[2];
    if (pipe(ends) != 0)
        return errno;
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[1]);
        sweep(ends[0]);
    }
    const int error = errno;
    close(ends[0]);
    if (pid < 0) {
        close(ends[1]);
        return error;
    }
    // ends[1] stays open, also across exec, until this program and all it
    // started have ended.
    return 0;
}

__attribute__((constructor(101))) void raiseFence()
{
    if (isSet("OMBRA_SYSROOT") && isSet("OMBRA_TOOLS"))
        return;
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = tmp && *tmp == '/' ? tmp : "/tmp";
    const std::string pattern = base + "/ombra-test-fence-XXXXXX";
    if (pattern.size() + 16 >= sizeof g_fenceDir)
        giveUp("the temporary folder's name is too long");
    std::strcpy(g_fenceDir, pattern.c_str());
    if (!mkdtemp(g_fenceDir)) {
        g_fenceDir[0] = '\0';
        giveUp("cannot make a temporary folder");
    }
    const std::string sysroot = std::string(g_fenceDir) + "/sysroot";
    const std::string tools = std::string(g_fenceDir) + "/tools";
    std::error_code error;
    if (!std::filesystem::create_directory(sysroot, error) ||
        !std::filesystem::create_directory(tools, error)) {
        removeFence();
        giveUp("cannot make the temporary sysroot and tools folders");
    }
    if (setenv("OMBRA_SYSROOT", sysroot.c_str(), 1) != 0 || setenv("OMBRA_TOOLS", tools.c_str(), 1) != 0 ||
        setenv("OMBRA_CAMERA_HOST", "127.0.0.1", 1) != 0 || unsetenv("OMBRA_CAMERA_PORTS") != 0 ||
        unsetenv("OMBRA_LOCAL_PORTS") != 0) {
        removeFence();
        giveUp("cannot set the platform variables");
    }
    if (const int error = startSweeper())
        std::fprintf(stderr, "test fence: no sweeper (%s); a crash would leave %s behind\n",
                     std::strerror(error), g_fenceDir);
    std::atexit(removeFence);
    std::fprintf(stderr, "test fence: no temporary board given; using %s\n", g_fenceDir);
}

}  // namespace
