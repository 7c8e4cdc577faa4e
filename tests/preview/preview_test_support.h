// Shared pieces of the live preview's tests: putting the camera's status
// table into a described state (model, mode, sub-mode, recording, card and
// the counters the display reads), setting a setting by its display text,
// and where the screen gallery lands.
#pragma once

#include "app_core_support.h"

#include <QDir>
#include <QImage>
#include <QMetaType>
#include <QVector>

namespace preview_test {

using app_core_test::A;

// One status entry: index of the table and its value.
struct Entry {
    int index;
    int value;
};
using Entries = QVector<Entry>;

// Puts `text` into whichever status entry makes `getter` answer it: the
// entries are tried one by one with every code from 0 to 255, and each is
// put back when none of its codes gives the text.  False when no entry does.
inline bool setText(camera& c, const QString& text, const std::function<QString()>& getter)
{
    if (getter() == text)
        return true;
    for (int index = 0; index < camera::TAP_INFO_COUNT; ++index) {
        const quint16 saved = quint16(c.getCameraInfo(index));
        for (int code = 0; code < 256; ++code) {
            A::set(c, index, quint16(code));
            if (getter() == text)
                return true;
        }
        A::set(c, index, saved);
    }
    return false;
}

// A camera state: the model, mode and sub-mode as the camera's texts, the
// recording flag, the power and the given entries; every other entry
// unreported.
inline bool setState(camera& c, const QString& model, const QString& mode, const QString& subMode,
                     bool recording, const Entries& entries = {})
{
    c.clrMem();
    if (!app_core_test::setCameraState(c, model, mode, subMode))
        return false;
    app_core_test::setRecording(c, recording);
    A::set(c, camera::TAP_CAMERA_POWER, 1);
    for (const Entry& e : entries)
        A::set(c, e.index, quint16(e.value));
    return true;
}

// The status entries of a card in the camera (or of none).
inline Entries cardEntries(bool hero4, bool card)
{
    if (hero4)
        return {{camera::TAP_CARD_STATE, card ? 0 : 2}};
    const int v = card ? 10 : 0xFFFF;
    return {{camera::TAP_CARD_ERROR, 0},
            {camera::TAP_REMAINING_VIDEO, v},
            {camera::TAP_VIDEO_COUNT, v},
            {camera::TAP_REMAINING_PHOTOS, v},
            {camera::TAP_PHOTO_COUNT, v}};
}

// The two-colour LED as the board's lines show it: 0 off, 1 first colour,
// 2 red, 3 both.
inline int led(const TestRoot& root)
{
    return (root.readFile("/sys/class/gpio_sw/PB8/data").left(1) == "1" ? 1 : 0) +
           (root.readFile("/sys/class/gpio_sw/PB10/data").left(1) == "1" ? 2 : 0);
}

// <build>/gallery/remote_ui_a/<name>.png; false when it cannot be written.
inline bool saveGallery(const QImage& image, const QString& name)
{
    const QString folder = QStringLiteral(OMBRA_GALLERY_DIR);
    return QDir().mkpath(folder) && image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// True when the picture differs from plain black in the rectangle.
inline bool hasContent(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) + qGreen(p) + qBlue(p) > 60)
                return true;
        }
    }
    return false;
}

}  // namespace preview_test

Q_DECLARE_METATYPE(preview_test::Entries)
