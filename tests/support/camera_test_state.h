// A way into the camera control's status table and command queue for
// tests, and helpers that put the table into a named model, mode, sub-mode
// and recording state by the camera's own texts; a capture of debug
// messages.  Shared by the tests of both user-interface programs.
#pragma once

#include "camera.h"
#include "log_capture.h"

#include <QList>
#include <QMutexLocker>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class CameraTestAccess {
public:
    static void set(camera& c, int index, quint16 value) { c.m_camera_info[index] = value; }
    static QStringList queue(camera& c)
    {
        QMutexLocker lock(&c.m_cmd_mutex);
        return c.m_cmd_queue;
    }
    static void clearQueue(camera& c)
    {
        QMutexLocker lock(&c.m_cmd_mutex);
        c.m_cmd_queue.clear();
    }
    static void step(camera& c) { c.runCycle(); }
    static void setPause(camera& c, std::function<bool(int)> pause) { c.m_pause = std::move(pause); }
    static int identified(const camera& c) { return c.m_identified; }
    static bool pollGate(const camera& c) { return c.m_poll_gate; }
};

namespace camera_test_state {

using A = CameraTestAccess;

// Model codes of the status table by the camera's model text.
inline quint16 modelCode(const QString& model)
{
    static const QList<QPair<QString, quint16>> codes = {
        {"GOPRO4 BLACK", camera::MODEL_HERO4_BLACK},       {"GOPRO4 SILVER", camera::MODEL_HERO4_SILVER},
        {"GOPRO4 SESSION", camera::MODEL_HERO4_SESSION},   {"GOPRO3 WHITE", camera::MODEL_HERO3_WHITE},
        {"GOPRO3 SILVER", camera::MODEL_HERO3_SILVER},     {"GOPRO3 BLACK", camera::MODEL_HERO3_BLACK},
        {"GOPRO3+SILVER", camera::MODEL_HERO3PLUS_SILVER}, {"GOPRO3+BLACK", camera::MODEL_HERO3PLUS_BLACK},
    };
    for (const auto& entry : codes) {
        if (entry.first == model)
            return entry.second;
    }
    return camera::kNotReported;  // "X": no camera
}

// Writes the first code of `index` (0 to 255) whose text the getter answers
// with `text`; false when no code gives it.
inline bool setByText(camera& c, int index, const QString& text, const std::function<QString()>& getter)
{
    for (int code = 0; code < 256; ++code) {
        A::set(c, index, quint16(code));
        if (getter() == text)
            return true;
    }
    A::set(c, index, camera::kNotReported);
    return getter() == text;
}

// Puts the table into a model, mode and (HERO4) sub-mode given as the
// camera's texts; an empty mode or sub-mode leaves that entry unreported.
inline bool setCameraState(camera& c, const QString& model, const QString& mode = QString(),
                           const QString& subMode = QString())
{
    A::set(c, camera::TAP_BACPAC_MODEL, modelCode(model));
    if (c.getCurrentModel() != (model.isEmpty() ? QStringLiteral("X") : model))
        return false;
    if (!mode.isEmpty() && !setByText(c, camera::TAP_CURRENT_MODE, mode, [&c] { return c.getCurrentMode(); }))
        return false;
    if (!subMode.isEmpty() &&
        !setByText(c, camera::TAP_CURRENT_SUBMODE, subMode, [&c] { return c.getCurrentSubMode(); }))
        return false;
    return true;
}

inline void setRecording(camera& c, bool recording)
{
    A::set(c, camera::TAP_RECORDING, recording ? 1 : 0);
    A::set(c, camera::TAP_RECORDING_2, recording ? 1 : 0);
}

// The log capture every shell test uses.
using ::LogCapture;

}  // namespace camera_test_state
