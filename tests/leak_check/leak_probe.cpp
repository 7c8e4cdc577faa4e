// A program that leaks on demand, run by tst_leak_report under the leak
// checker:
//
//   leak_probe [driver] [ours]
//
// "driver" loads the stand-in driver (STAND_IN_DRIVER), has it leak and
// unloads it, as a program's display connection unloads the OpenGL driver;
// "ours" leaks a block of 77 bytes in the program itself.  Ends 0; the leak
// checker decides the exit status.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>

namespace {

__attribute__((noinline)) void leakOfOurs()
{
    char* volatile block = new char[77];
    std::memset(block, 1, 77);
}

// Overwrites the stack below the caller, so that no stale copy of a lost
// pointer there is taken for a reference.
__attribute__((noinline)) void scrubStack()
{
    char scratch[4096];
    std::memset(scratch, 0, sizeof scratch);
    asm volatile("" : : "r"(scratch) : "memory");
}

int driverLeak()
{
    void* driver = dlopen(STAND_IN_DRIVER, RTLD_NOW | RTLD_LOCAL);
    if (!driver) {
        std::fprintf(stderr, "leak_probe: %s\n", dlerror());
        return 1;
    }
    auto open = reinterpret_cast<int (*)()>(dlsym(driver, "stand_in_driver_open"));
    if (!open || open() != 1) {
        std::fprintf(stderr, "leak_probe: the stand-in driver did not start\n");
        return 1;
    }
    dlclose(driver);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "driver") == 0) {
            if (driverLeak() != 0)
                return 1;
        } else if (std::strcmp(argv[i], "ours") == 0) {
            leakOfOurs();
        } else {
            std::fprintf(stderr, "usage: leak_probe [driver] [ours]\n");
            return 2;
        }
    }
    scrubStack();
    std::printf("leak_probe: done\n");
    std::fflush(stdout);
    return 0;
}
