// What the fuzz targets share: an application object and one camera engine
// whose reply handlers the inputs go through, with its logging silenced.
#pragma once

#include "camera.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace fuzz {

inline void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

inline camera& engine()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = [] {
        qInstallMessageHandler(quiet);
        return new QCoreApplication(argc, argv);
    }();
    Q_UNUSED(app);
    static camera* cam = new camera;
    return *cam;
}

// Takes `n` bytes off the front of the input.
inline QByteArray take(const uint8_t*& data, size_t& size, size_t n)
{
    n = n < size ? n : size;
    const QByteArray out(reinterpret_cast<const char*>(data), int(n));
    data += n;
    size -= n;
    return out;
}

}  // namespace fuzz
