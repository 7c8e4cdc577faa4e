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
// ground CTest gives every test.  The folders are removed when the program
// ends.  A program that cannot make them stops at once.
//
// Only the C library is used here: Qt is not to be relied on this early.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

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
    std::atexit(removeFence);
    std::fprintf(stderr, "test fence: no temporary board given; using %s\n", g_fenceDir);
}

}  // namespace
