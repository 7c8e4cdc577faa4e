// Shared pieces of the tests of remote_ui_b's HERO4 menus: the camera
// engine's internals (the camera link tests' access: status table, command
// queue, cycle by cycle), a helper that puts a setting of the status table
// at the value whose text a getter shows, the snapshot the main window
// would send, and the test main with the menus' pictures.
#pragma once

#define CAMERA_TEST_ACCESS_GIVEN
#include "camera_link_support.h"
#include "main_records.h"
#include "menu_b_support.h"

namespace hero4menu_test {

// Puts status entry `index` at the first value for which `getter` shows
// `text`; false when no value does.
template <class Getter>
bool setTo(camera& c, int index, Getter getter, const QString& text)
{
    for (int code = 0; code < 256; ++code) {
        CameraTestAccess::set(c, index, quint16(code));
        if ((c.*getter)() == text)
            return true;
    }
    return false;
}

// A HERO4 in video mode, given as the camera's texts.
struct video_state {
    const char* model;
    const char* subMode;
    const char* res;
    const char* fps;
    const char* format;
    const char* protune;
};

// Puts the status table into `s`; false when a text is none the camera shows.
inline bool put(camera& c, const video_state& s)
{
    bool ok = menu_b_test::setCamera(c, QLatin1String(s.model), QStringLiteral("VIDEO"));
    ok = ok && setTo(c, camera::TAP_VIDEO_SUBMODE, &camera::getCurrentVideoSubMode, QLatin1String(s.subMode));
    ok = ok && setTo(c, camera::TAP_CURRENT_SUBMODE, &camera::getCurrentSubMode, QLatin1String(s.subMode));
    ok = ok && setTo(c, camera::TAP_VIDEO_RESOLUTION, &camera::getCurrentVideoRes, QLatin1String(s.res));
    ok = ok && setTo(c, camera::TAP_VIDEO_FPS, &camera::getCurrentVideoFps, QLatin1String(s.fps));
    ok = ok && setTo(c, camera::TAP_VIDEO_FORMAT, &camera::getCurrentCvbs, QLatin1String(s.format));
    ok = ok && setTo(c, camera::TAP_VIDEO_PROTUNE, &camera::getCurrentVideoProtune, QLatin1String(s.protune));
    return ok;
}

// The snapshot the main window sends for the camera's state.
inline cameraInfo snapshot(const camera& c)
{
    cameraInfo info;
    info.m_cameraModel = c.getCurrentModel();
    info.m_camMode = c.getCurrentMode();
    info.m_videoSubMode = c.getCurrentVideoSubMode();
    info.m_videoRes = c.getCurrentVideoRes();
    info.m_videoFps = c.getCurrentVideoFps();
    info.m_videoFov = c.getCurrentVideoFov();
    info.m_videoInterval = c.getCurrentVideoInterval();
    info.m_videoTimelapse = c.getCurrentVideoTimelapse();
    info.m_videoLooping = c.getCurrentVideoLooping();
    info.m_videoLowlight = c.getCurrentVideoLowlight();
    info.m_videoSpot = c.getCurrentVideoSpot();
    info.m_videoProtune = c.getCurrentVideoSettings_PROTUNE();
    info.m_videoWb = c.getCurrentVideoWb();
    info.m_videoColor = c.getCurrentVideoColor();
    info.m_videoIso = c.getCurrentVideoIso();
    info.m_videoSharpness = c.getCurrentVideoSharpness();
    info.m_videoEv = c.getCurrentVideoEv();
    info.m_photoSubMode = c.getCurrentPhotoSubMode();
    info.m_multiSubMode = c.getCurrentMultiSubMode();
    info.m_videoFormat = c.getCurrentCvbs();
    info.m_hero4NewFw = c.m_hero4_fw_new;
    return info;
}

}  // namespace hero4menu_test

#define HERO4MENU_TEST_MAIN(TestClass)                                    \
    int main(int argc, char** argv)                                       \
    {                                                                     \
        QApplication app(argc, argv);                                     \
        QCoreApplication::setOrganizationName(QStringLiteral("ombra-k")); \
        QCoreApplication::setApplicationName(QStringLiteral("player"));   \
        QApplication::setFont(program_font::remote_ui_b());               \
        Q_INIT_RESOURCE(menu_toolkit_b);                                  \
        Q_INIT_RESOURCE(menu_b);                                          \
        Q_INIT_RESOURCE(hero4menu_b);                                     \
        TestClass test;                                                   \
        return QTest::qExec(&test, argc, argv);                           \
    }
