// The keyword table of the dispatcher (camera::getCommand), as data.
#pragma once

#include <QString>

class camera;

struct CameraDispatchRow {
    const char* keyword;
    // Builds the request from the whole command string; null for the
    // requests the dispatcher makes itself ("HEAD", "PREVIEW", "CV").
    QString (*build)(const camera& c, const QString& cmd);
    // Matched anywhere in the command string instead of at its start.
    bool anywhere = false;
};

// The rows in the order they are tried; `count` receives their number.
const CameraDispatchRow* cameraDispatchRows(int* count);
// The first row whose keyword the command string matches, or null.
const CameraDispatchRow* cameraDispatchMatch(const QString& cmd);
