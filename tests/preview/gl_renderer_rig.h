// The live-picture renderer on its own: the remote's shared state on a
// throw-away board, a camera put into a described state, and the renderer
// connected as the live preview connects it, with no player behind it.
// Touches are given in overlay coordinates (those of the screens' forms) and
// reach the widget turned, as on the board's panel; pictures are read back
// turned the same way.
#pragma once

#include "gl_renderer.h"
#include "preview_test_support.h"
#include "sharing.h"
#include "sunxi_ts.h"

#include <QSettings>
#include <QtTest>

#include <memory>

namespace gl_rig {

using namespace preview_test;
using C = camera;

struct Rig {
    TestRoot root;
    std::unique_ptr<sharing> s;
    std::unique_ptr<gl_renderer> r;
    QList<int> hides;  // m_next_scene at each hide of the renderer

    explicit Rig(const QHash<QString, int>& settings = {})
    {
        QSettings stored;
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            stored.setValue(it.key(), it.value());
        stored.sync();
        root.writeFile("/sys/class/gpio_sw/PB8/data", "0");
        root.writeFile("/sys/class/gpio_sw/PB10/data", "0");
        s = std::make_unique<sharing>();
        // The screen starts unlocked.
        s->touch_lock = false;
        r = std::make_unique<gl_renderer>(nullptr, s.get(), nullptr);
        QObject::connect(r.get(), &gl_renderer::sig_hide_renderer_widget, r.get(),
                         [this] { hides << r->m_next_scene; });
        QObject::connect(s->screen_lock_timer, &QTimer::timeout, r.get(),
                         &gl_renderer::slot_cancel_screen_lock_widget);
        QObject::connect(s->screen_unlock_timer, &QTimer::timeout, r.get(),
                         &gl_renderer::slot_cancel_screen_unlock_widget);
        r->setGeometry(0, 0, 720, 480);
        r->setWindowFlags(Qt::FramelessWindowHint);
    }
    ~Rig()
    {
        r.reset();
        s.reset();
    }
    camera& cam() { return *s->cam; }
    gl_renderer_info& gl() { return s->gl_renderer_s; }

    // A camera of the model in the mode (and HERO4 sub-mode), on, with a
    // card unless `card` is false, recording or not; its command queue empty.
    bool setCamera(const QString& model, const QString& mode, const QString& sub = QString(),
                   bool recording = false, bool card = true)
    {
        const bool hero4 = model.startsWith("GOPRO4");
        if (!setState(cam(), model, mode, sub, recording, cardEntries(hero4, card)))
            return false;
        // A HERO4 also reports the sub-mode of its mode's category apart.
        const QHash<QString, int> category = {{"VIDEO", C::TAP_VIDEO_SUBMODE},
                                              {"PHOTO", C::TAP_PHOTO_SUBMODE},
                                              {"MULTISHOT", C::TAP_MULTI_SUBMODE}};
        const auto ofCategory = [this, mode] {
            return mode == "VIDEO"   ? cam().getCurrentVideoSubMode()
                   : mode == "PHOTO" ? cam().getCurrentPhotoSubMode()
                                     : cam().getCurrentMultiSubMode();
        };
        if (hero4 && !sub.isEmpty() && category.contains(mode) &&
            !app_core_test::setByText(cam(), category[mode], sub, ofCategory))
            return false;
        s->check_gopro_mode_change();
        A::clearQueue(cam());
        return true;
    }
    QStringList queue() { return A::queue(cam()); }

    // Touches at a point of the overlay: the widget gets it turned.
    QPoint widgetPoint(QPoint overlay) const { return r->overlayTransform().map(overlay); }
    void press(QPoint overlay) { QTest::mousePress(r.get(), Qt::LeftButton, {}, widgetPoint(overlay)); }
    void release(QPoint overlay) { QTest::mouseRelease(r.get(), Qt::LeftButton, {}, widgetPoint(overlay)); }
    void tap(QPoint overlay)
    {
        press(overlay);
        release(overlay);
    }
    // Press and release of key A, S or D; false when the renderer left a
    // key event unaccepted.
    bool key(Qt::Key k)
    {
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(r.get(), &down);
        QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier);
        QCoreApplication::sendEvent(r.get(), &up);
        return down.isAccepted() && up.isAccepted();
    }
    // One of the main window's custom events; whether it was handled.
    bool custom(int type)
    {
        QEvent e{QEvent::Type(type)};
        return QCoreApplication::sendEvent(r.get(), &e);
    }
};

// Centres of the hit zones, in overlay coordinates.
inline QPoint modeButton(int k)
{
    static const QPoint c[] = {{141, 136}, {367, 136}, {593, 136}, {141, 336}, {367, 336}, {593, 336}};
    return c[k - 1];
}
inline QPoint deviceButton(int k)
{
    static const QPoint c[] = {{116, 74}, {278, 74}, {440, 74}, {602, 74}};
    return c[k - 1];
}
inline QPoint unlockButton(int k)
{
    static const QPoint c[] = {{146, 350}, {359, 350}, {572, 350}};
    return c[k - 1];
}
inline const QPoint kLockButton(359, 350);
inline const QPoint kArrow[] = {{62, 235}, {656, 235}, {359, 89}, {359, 383}};
inline const QPoint kNowhere(360, 460);  // on no button of any screen

}  // namespace gl_rig
