/*
 * Picks the program at compile time: OMBRA_VARIANT_A builds are RemoteUiA, all others RemoteUiB.
 */
#include "this_program.h"

Program thisProgram()
{
#if defined(OMBRA_VARIANT_A)
    return Program::RemoteUiA;
#else
    return Program::RemoteUiB;
#endif
}
