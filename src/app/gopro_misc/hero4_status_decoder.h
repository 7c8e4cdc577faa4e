// Reads a HERO4 status body ({"status":{...},"settings":{...}}) into the
// values the status table takes, without touching the table: the engine
// applies them (camera::jsonCamStatus) and the fuzz target and benchmark
// drive the decoder alone.
#pragma once

#include "camera.h"

#include <QByteArray>
#include <QVarLengthArray>

struct Hero4Status {
    struct Entry {
        int index;  // camera::CameraInfoIndex
        quint16 value;
    };
    // In the order the camera's values are read: the status items, then
    // the settings (some settings appear twice, as the camera's list has
    // them).
    QVarLengthArray<Entry, 96> status;
    QVarLengthArray<Entry, 96> settings;
    int streamState = 0;  // status 32, the camera's live-stream state
};

// False, with `out` left as it was, when the body holds no JSON object with
// both a "status" and a "settings" object: such a reply says nothing about
// the camera and must not overwrite what the table holds.  A key missing
// from either object, or a value that is no number, reads 0.
bool decodeHero4Status(const QByteArray& body, Hero4Status* out);
