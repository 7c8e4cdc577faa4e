// Every library a test program loads stays loaded until the program ends,
// so that the leak checker's report at the end can name the library that
// made each block.
//
// The leak checker records an allocation's call stack as bare addresses
// (the fast unwinder: system libraries such as the graphics drivers keep no
// frame pointers, so a stack often holds only the allocator and its direct
// caller) and turns them into library names only when it reports, after
// main has returned.  A library unloaded before that, as the OpenGL driver
// is when the program's display connection closes, leaves its addresses
// nameless ("<unknown module>"), and no suppression can excuse a block a
// system library leaked there: the test fails with every check passed, on
// some processors and driver builds and not on others.  A library kept
// loaded is named whatever its build, and a leak of ours, made in the
// program itself, is named and reported as before.
//
// dlclose is defined here, in the program, so that the dynamic linker binds
// every library's call to this one: it does nothing, and the library stays
// mapped (its destructors run at the program's end instead, as those of a
// library nobody unloads do).  Linked into the sanitizer build's test
// programs only.
extern "C" __attribute__((visibility("default"), used)) int dlclose(void*)
{
    return 0;
}
