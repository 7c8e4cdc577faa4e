// For tests that paint with OpenGL under Xvfb and run under the leak
// checker.  Mesa's software driver leaves a few bytes allocated at exit,
// which the leak checker can attribute to the driver (and the suppression
// file excuse) only while the driver is still loaded then; the display
// connection unloads it when it closes.  Call this once the driver has been
// loaded (after the first OpenGL paint, e.g. in cleanupTestCase): it marks
// every loaded driver as never to be unloaded.
#pragma once

#include <QByteArray>

#include <dlfcn.h>
#include <link.h>

inline void keepGraphicsDriversLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const QByteArray name(info->dlpi_name);
            if (name.endsWith("_dri.so"))
                dlopen(name.constData(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
