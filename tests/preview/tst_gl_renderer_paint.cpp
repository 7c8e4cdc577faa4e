// What the live-picture renderer paints over a picture of the stream, for
// one table of states: the display and its arrows, the notices, the
// camera-mode menu of both families at both levels, the device menu, focus
// and press, the lock and unlock screens and the countdown.  Each painted
// element is found by comparing the painted picture, turned back as the
// board's panel shows it, with the same picture drawn over a paint of the
// bare stream picture; a button's state is told from its two other
// pictures.  Every state goes to the screen gallery.
#include "gl_renderer_rig.h"
#include "gl_renderer_tables.h"
#include "screen_checks.h"

#include <QPainter>

extern "C" {
#include <libavutil/frame.h>
}

using namespace gl_rig;

namespace {

// A picture of the stream: bands of colour and a brightness ramp, so that
// whatever is painted over it shows.
ombra::player::VideoFrame streamPicture()
{
    // The 720x480 frame uses 4:2:0 layout, so its two colour planes are 360x240, half the size in
    // each direction; the loops below fill exactly those sizes.
    AVFrame* f = av_frame_alloc();
    f->width = 720;
    f->height = 480;
    f->format = 0;  // AV_PIX_FMT_YUV420P
    // The buffer is aligned to 32 bytes, so a row can be longer than its width; every write below
    // indexes through linesize for that reason. If allocation fails, an empty VideoFrame comes
    // back.
    if (av_frame_get_buffer(f, 32) < 0) {
        av_frame_free(&f);
        return {};
    }
    // Brightness rises from 60 at the left edge to 60 + 719*120/720 = 179 at x = 719. panelTurn()
    // relies on this ramp to tell which way the picture is turned.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 720; ++x)
            f->data[0][y * f->linesize[0] + x] = uint8_t(60 + (x * 120) / 720);
    // The first colour plane is 170 in the top half and 90 in the bottom half. The second is 160
    // in the left half and 100 in the right half. Together they cut the picture into four coloured
    // quarters.
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 360; ++x) {
            f->data[1][y * f->linesize[1] + x] = uint8_t(y < 120 ? 170 : 90);
            f->data[2][y * f->linesize[2] + x] = uint8_t(x < 180 ? 160 : 100);
        }
    }
    ombra::player::VideoFrame frame(f, 1000, false);
    av_frame_free(&f);
    return frame;
}

// A camera that reports the settings its display shows: resolution, rate
// and field of view read well on the settings line.
bool reportSettings(camera& c)
{
    // The && stops at the first value the camera fails to take. These three values are the ones
    // paints() later expects as the settings line "1080 / 60 / W".
    return setText(c, "1080", [&c] { return c.getCurrentVideoRes(); }) &&
           setText(c, "60", [&c] { return c.getCurrentVideoFps(); }) &&
           setText(c, "W", [&c] { return c.getCurrentVideoFov(); });
}

// What the renderer painted as text: every text whole and reported by the
// camera.  Empty when it passes.
QString paintedFaults(const gl_renderer& r)
{
    // The complaints are joined with "; ". An empty list gives an empty string, which is what the
    // callers test for as passing.
    return gallery::values_unreported(r.painted_texts(), QStringLiteral("the renderer"))
        .join(QStringLiteral("; "));
}

// The renderer's paint, as seen on the turned panel: in overlay
// coordinates.
QImage paintOf(gl_renderer& r)
{
    // The repaint comes before the grab, so the picture shows every state change made since the
    // last paint.
    r.updateGL();
    QImage image = r.grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    // Mirroring on both axes is a half-turn: widget pixel (x, y) goes to (719 - x, 479 - y) for a
    // 720x480 widget. Any other rotation is returned as grabbed.
    if (r.rotation() == 180)
        image = image.mirrored(true, true);
    return image;
}

// What one expected element of a paint is: a picture drawn at a place
// (checked, or only drawn beneath the others when `under` is set), or a
// rectangle where nothing is drawn.
struct Item {
    // The resource path of the picture expected here. It is empty for a bare item.
    QString path;
    // The top-left corner of the picture, in overlay coordinates.
    QPoint at;
    // Non-null only for a "-@" entry: the rectangle that must show what lies beneath, with nothing
    // of this item painted there.
    QRect bare;
    // An under item is drawn into the expected picture, so the items over it are compared against
    // it, but it is never checked itself.
    bool under = false;
};

// The bare stream picture with the listed pictures drawn over it in order,
// item `swap` drawn with `swapPath` instead.
QImage composite(const QImage& base, const QList<Item>& items, int swap = -1, const QString& swapPath = {})
{
    QImage out = base;
    QPainter p(&out);
    for (int i = 0; i < items.size(); ++i) {
        // A bare item adds nothing, so its area of the expected picture is the stream plus any
        // other items that overlap it.
        if (!items[i].bare.isNull())
            continue;
        // The swap replaces only item i's picture and keeps the drawing order. Overlaps with the
        // other items therefore stay as they are.
        p.drawImage(items[i].at, QImage(i == swap ? swapPath : items[i].path));
    }
    return out;
}

// Mean difference per channel over an area.
double mismatch(const QImage& painted, const QImage& expected, const QRect& area)
{
    // The area is clipped to the painted picture. The expected picture is read at the same
    // coordinates, so both must be the same size.
    const QRect r = area.intersected(painted.rect());
    double sum = 0;
    int count = 0;
    // Only every second pixel in each direction is sampled, a quarter of the area. A one-pixel
    // feature can fall between samples.
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        for (int x = r.left(); x <= r.right(); x += 2) {
            const QRgb a = painted.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            sum += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            // Each sample adds three channel differences and a count of 3. The result is the mean
            // per channel, from 0 to 255. For example, one sample that differs by 12 in red only
            // gives 12/3 = 4, which is not below kSame.
            count += 3;
        }
    }
    // An empty area gives a huge error, so a check over it fails instead of passing.
    return count ? sum / count : 1e9;
}

// kSame serves twice: as the limit for a match, and as the margin by which a button's other
// pictures must do worse.
constexpr double kSame = 4.0;  // mean difference of a match (blending, rounding)

// The other two pictures of a button's triple, or none for a single one.
QStringList siblings(const QString& path)
{
    // Each state word found anywhere in the path is swapped for the other two at its last
    // occurrence. "preview_quick_menu_left_press.png" gives the "_normal" and "_focus" paths.
    // "preview_osd_bg.png" gives none. A path holding two state words gives siblings for each of
    // them.
    static const QStringList kStates = {"_normal", "_focus", "_press"};
    QStringList out;
    for (const QString& state : kStates) {
        const int at = path.lastIndexOf(state);
        if (at < 0)
            continue;
        for (const QString& other : kStates) {
            if (other != state)
                out << QString(path).replace(at, state.size(), other);
        }
    }
    return out;
}

// A state of the overlay, set from the row's words.
struct State {
    QString model, mode, sub;
    bool recording = false;
    QStringList flags;  // words, see apply()
};

// A word is "key" or "key=value". The return is false for an unknown key, or when the camera does
// not take a setText value; otherwise it is true.
bool apply(Rig& rig, const QString& word)
{
    sharing& s = *rig.s;
    gl_renderer_info& gl = rig.gl();
    const QStringList parts = word.split('=');
    const QString key = parts[0];
    // value() gives an empty string when there is no "=". toInt() on that gives 0, so "menu" alone
    // sets menu 0.
    const QString value = parts.value(1);
    if (key == "osd-off")
        gl.osd_visible = false;
    else if (key == "tag")
        gl.tag_highlight_osd = true;
    else if (key == "no-card")
        gl.no_card_osd = true;
    else if (key == "arrow-pressed")
        gl.arrow_state[value.toInt()] = 2;
    else if (key == "menu")
        gl.gl_menu = value.toInt();
    else if (key == "states")  // button_state of the six buttons, e.g. 100000
        for (int i = 0; i < 6; ++i)
            gl.button_state[i] = value.mid(i, 1).toInt();
    else if (key == "sub-level")
        s.hero4_mode_submenu = true, s.hero4_mode_category = value.toInt();
    else if (key == "new-firmware")
        rig.cam().m_hero4_fw_new = true;
    else if (key == "touch-lock")
        s.touch_lock = true;
    else if (key == "lock")
        s.gl_lock_shown = true;
    else if (key == "lock-released")
        s.gl_lock_released = true;
    else if (key == "lock-state")
        s.gl_lock_state = true;
    else if (key == "unlock")
        s.gl_unlock_shown = true;
    else if (key == "unlock-released")
        s.gl_unlock_highlight[value.toInt() - 1] = true;
    else if (key == "unlock-state")
        s.gl_unlock_highlight[3] = true;
    else if (key == "countdown")
        s.record_timer_visible = true, s.record_timer_text = "03 Sec";
    else if (key == "clock")
        s.clock_widget_time_info_s.clock_shown = true;
    else if (key == "simultaneous")
        return setText(rig.cam(), value, [&] { return rig.cam().getCurrentSimultaneous(); });
    else if (key == "looping")
        return setText(rig.cam(), value, [&] { return rig.cam().getCurrentLoopingVideo(); });
    else if (key == "continuous")
        return setText(rig.cam(), value, [&] { return rig.cam().getCurrentContinuousSettings(); });
    else if (key == "photo-sub")
        return setText(rig.cam(), value, [&] { return rig.cam().getCurrentPhotoSubMode(); });
    else if (key == "multi-sub")
        return setText(rig.cam(), value, [&] { return rig.cam().getCurrentMultiSubMode(); });
    else
        return false;
    // Every flag key ends here. Only the setText keys can fail after matching.
    return true;
}

// Qt resource prefixes. The rows below join them with file names, and paints() checks that each
// joined path loads.
const QString kP = ":/preview/resource/preview/";
const QString kG3 = ":/gopro_mode/resource/gopro_mode/hero3_mode/";
const QString kG4 = ":/gopro_mode/resource/gopro_mode/hero4_mode/";
const QString kK = ":/ombra_mode/resource/ombra_mode/";
const QString kS = ":/screen_control/resource/screen_control/";

// "path@x,y": the picture is painted there; "-@x,y,w,h": nothing is.
QString at(const QString& path, int x, int y)
{
    // at("a.png", 23, 200) gives "a.png@23,200" and none(13, 3, 694, 58) gives "-@13,3,694,58".
    // paints() splits these back on "@" and ",".
    return QStringLiteral("%1@%2,%3").arg(path).arg(x).arg(y);
}
QString none(int x, int y, int w, int h)
{
    return QStringLiteral("-@%1,%2,%3,%4").arg(x).arg(y).arg(w).arg(h);
}

// The six cells of the camera-mode menu.
QStringList modeCells(const QStringList& paths)
{
    // The menu is a 3x2 grid: columns are 226 apart and rows 200 apart.
    static const QPoint cells[] = {{29, 37}, {255, 37}, {481, 37}, {29, 237}, {255, 237}, {481, 237}};
    QStringList out;
    // An empty path expects a bare 200x176 rectangle inset by 12 from its cell. Cell 0 empty gives
    // "-@41,49,200,176".
    for (int i = 0; i < 6; ++i)
        out << (paths[i].isEmpty() ? none(cells[i].x() + 12, cells[i].y() + 12, 200, 176)
                                   : at(paths[i], cells[i].x(), cells[i].y()));
    return out;
}

}  // namespace

// A Qt Test class: each private slot is one test, and a slot ending in _data supplies the rows for
// the slot of the same name.
class tst_gl_renderer_paint : public QObject {
    Q_OBJECT

private slots:
    void paints_data();
    void paints();
    void countdownOverEverything();
    void everyPictureLoads();
    void panelTurn_data();
    void panelTurn();
};

void tst_gl_renderer_paint::paints_data()
{
    // model, mode and sub go to Rig::setCamera. words go to apply() one by one. expected is parsed
    // in paints() into Items.
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("expected");

    // The four arrows in their normal pictures. The display row expects all of them; other rows
    // list only the ones they check.
    const QStringList arrows = {at(kP + "preview_quick_menu_left_normal.png", 23, 200),
                                at(kP + "preview_quick_menu_right_normal.png", 617, 200),
                                at(kP + "preview_quick_menu_top_normal.png", 317, 61),
                                at(kP + "preview_quick_menu_bottom_normal.png", 317, 355)};
    // The "+" makes the display background an under item. It is drawn beneath the mode picture in
    // the expected composite but is not checked itself.
    QTest::newRow("display") << "GOPRO4 BLACK"
                             << "VIDEO"
                             << "Video" << QStringList()
                             << (QStringList{"+" + at(kP + "preview_osd_bg.png", 13, 3),
                                             at(kP + "hero4_mode_video_normal.png", 23, 3)}
                                 << arrows);
    // With the display off and the clock word set, all four rectangles must show the bare stream
    // picture.
    QTest::newRow("display-off") << "GOPRO4 BLACK"
                                 << "VIDEO"
                                 << "Video" << QStringList{"osd-off", "clock"}
                                 << QStringList{none(13, 3, 694, 58), none(13, 413, 694, 58),
                                                none(23, 200, 80, 72), none(80, 127, 560, 220)};
    // Arrow 0 pressed must show the left arrow's press picture. The top arrow must stay normal.
    QTest::newRow("arrow-pressed") << "GOPRO4 BLACK"
                                   << "VIDEO"
                                   << "Video" << QStringList{"arrow-pressed=0"}
                                   << QStringList{at(kP + "preview_quick_menu_left_press.png", 23, 200),
                                                  at(kP + "preview_quick_menu_top_normal.png", 317, 61)};
    // With both notice flags set, only the tagged message is expected at the notice's place.
    QTest::newRow("tag-and-no-card") << "GOPRO4 BLACK"
                                     << "VIDEO"
                                     << "Video" << QStringList{"tag", "no-card"}
                                     << QStringList{at(kP + "msg_hilight_tagged.png", 146, 173)};
    // The missing-card notice is still expected with the display turned off.
    QTest::newRow("no-card-display-off")
        << "GOPRO3+BLACK"
        << "VIDEO"
        << "" << QStringList{"no-card", "osd-off"} << QStringList{at(kP + "msg_no_sd_card.png", 146, 173)};

    // The three values the first-family menu reads to pick its cell pictures. The rows add a
    // "states=" word for focus and press.
    const QStringList hero3 = {"osd-off", "menu=1", "simultaneous=OFF", "looping=OFF", "continuous=Single"};
    // States "100000" puts button 0 in focus, so the first cell expects a "_focus" picture.
    QTest::newRow("hero3-menu-focus")
        << "GOPRO3+BLACK"
        << "VIDEO"
        << "" << (QStringList(hero3) << "states=100000")
        << modeCells({kG3 + "hero3_video_normal_focus.png", kG3 + "hero3_photo_single_normal.png",
                      kG3 + "hero3_burst_normal.png", kG3 + "hero3_timelapse_normal.png",
                      kG3 + "hero3_setting_normal.png", kG4 + "hero4_mode_exit_normal.png"});
    // States "020001": in the expected pictures, a 2 shows the press picture (photo) and a 1 the
    // focus picture (exit).
    QTest::newRow("hero3-menu-press")
        << "GOPRO3+BLACK"
        << "PHOTO"
        << "" << (QStringList(hero3) << "states=020001")
        << modeCells({kG3 + "hero3_video_normal_normal.png", kG3 + "hero3_photo_single_press.png",
                      kG3 + "hero3_burst_normal.png", kG3 + "hero3_timelapse_normal.png",
                      kG3 + "hero3_setting_normal.png", kG4 + "hero4_mode_exit_focus.png"});
    // With looping set, the first cell changes to the looping video picture and the second to the
    // continuous photo picture. States "000010" focuses the setting cell.
    QTest::newRow("hero3-menu-looping")
        << "GOPRO3+BLACK"
        << "VIDEO"
        << "" << QStringList{"osd-off", "menu=1", "simultaneous=OFF", "looping=5Min", "states=000010"}
        << modeCells({kG3 + "hero3_video_looping_normal.png", kG3 + "hero3_photo_continuous_normal.png",
                      kG3 + "hero3_burst_normal.png", kG3 + "hero3_timelapse_normal.png",
                      kG3 + "hero3_setting_focus.png", kG4 + "hero4_mode_exit_normal.png"});
    // The sub-mode and the photo-sub and multi-sub values choose the pictures of the first three
    // cells.
    QTest::newRow("hero4-categories")
        << "GOPRO4 BLACK"
        << "VIDEO"
        << "Looping"
        << QStringList{"osd-off", "menu=1", "photo-sub=Night", "multi-sub=Time Lapse", "states=100000"}
        << modeCells({kG4 + "hero4_video_looping_focus.png", kG4 + "hero4_photo_night_normal.png",
                      kG4 + "hero4_multi_timelapse_normal.png", kG4 + "hero4_playback_normal.png",
                      kG4 + "hero4_setting_normal.png", kG4 + "hero4_mode_exit_normal.png"});
    // For this model and sub-mode the first cell must stay bare, which the empty path in modeCells
    // expresses.
    QTest::newRow("hero4-session-no-time-lapse-video")
        << "GOPRO4 SESSION"
        << "VIDEO"
        << "Time Lapse Video"
        << QStringList{"osd-off", "menu=1", "photo-sub=Single", "multi-sub=Burst", "states=000200"}
        << modeCells({"", kG4 + "hero4_photo_single_normal.png", kG4 + "hero4_multi_burst_normal.png",
                      kG4 + "hero4_playback_press.png", kG4 + "hero4_setting_normal.png",
                      kG4 + "hero4_mode_exit_normal.png"});
    // "sub-level=0" opens the video sub-menu. With the newer-firmware flag, the expected grid
    // holds three sub-modes and the focused cell uses the "focus2" picture.
    QTest::newRow("hero4-video-newer")
        << "GOPRO4 BLACK"
        << "VIDEO"
        << "Video" << QStringList{"osd-off", "menu=1", "sub-level=0", "new-firmware", "states=000100"}
        << modeCells({kG4 + "hero4_video_sub_normal_normal.png", kG4 + "hero4_video_sub_timelapse_normal.png",
                      kG4 + "hero4_video_sub_photo_normal.png", kG4 + "hero4_video_sub_looping_focus2.png",
                      kG4 + "hero4_sub_mode_blank.png", kG4 + "hero4_sub_mode_exit_normal2.png"});
    // Without the newer-firmware flag, and for this model, the fourth cell holds an exit picture
    // rather than a sub-mode.
    QTest::newRow("hero4-video-older")
        << "GOPRO4 SILVER"
        << "VIDEO"
        << "Video" << QStringList{"osd-off", "menu=1", "sub-level=0", "states=200000"}
        << modeCells({kG4 + "hero4_video_sub_normal_press.png", kG4 + "hero4_video_sub_photo_normal.png",
                      kG4 + "hero4_video_sub_looping_normal.png", kG4 + "hero4_sub_mode_exit_normal.png",
                      kG4 + "hero4_sub_mode_blank.png", kG4 + "hero4_sub_mode_exit_normal2.png"});
    // For this model only two video sub-modes are expected; the remaining cells are blank
    // pictures.
    QTest::newRow("hero4-video-session")
        << "GOPRO4 SESSION"
        << "VIDEO"
        << "Video" << QStringList{"osd-off", "menu=1", "sub-level=0", "states=000001"}
        << modeCells({kG4 + "hero4_video_sub_normal_normal.png", kG4 + "hero4_video_sub_looping_normal.png",
                      kG4 + "hero4_sub_mode_blank.png", kG4 + "hero4_sub_mode_blank2.png",
                      kG4 + "hero4_sub_mode_blank.png", kG4 + "hero4_sub_mode_exit_focus2.png"});
    // "sub-level=1" is the photo sub-menu; here it holds one sub-mode.
    QTest::newRow("hero4-photo-session")
        << "GOPRO4 SESSION"
        << "PHOTO"
        << "Single" << QStringList{"osd-off", "menu=1", "sub-level=1", "states=100000"}
        << modeCells({kG4 + "hero4_photo_sub_single_focus.png", kG4 + "hero4_sub_mode_blank.png",
                      kG4 + "hero4_sub_mode_blank.png", kG4 + "hero4_sub_mode_blank2.png",
                      kG4 + "hero4_sub_mode_blank.png", kG4 + "hero4_sub_mode_exit_normal2.png"});
    // "sub-level=2" is the multi-shot sub-menu. States "002000" expects the third sub-mode in its
    // press picture.
    QTest::newRow("hero4-multi-shot")
        << "GOPRO4 BLACK"
        << "MULTISHOT"
        << "Burst" << QStringList{"osd-off", "menu=1", "sub-level=2", "states=002000"}
        << modeCells({kG4 + "hero4_multi_sub_burst_normal.png", kG4 + "hero4_multi_sub_timelapse_normal.png",
                      kG4 + "hero4_multi_sub_nightlapse_press.png", kG4 + "hero4_sub_mode_blank2.png",
                      kG4 + "hero4_sub_mode_blank.png", kG4 + "hero4_sub_mode_exit_normal2.png"});
    // The device menu's four buttons start at x = 36, 198, 360 and 522, 162 apart. Button 0 is
    // focused.
    QTest::newRow("device-menu") << "GOPRO4 BLACK"
                                 << "VIDEO"
                                 << "Video" << QStringList{"osd-off", "menu=2", "states=100000"}
                                 << QStringList{at(kK + "ombra_wifi_network_focus.png", 36, 3),
                                                at(kK + "ombra_clock_widget_normal.png", 198, 3),
                                                at(kK + "ombra_lock_screen_normal.png", 360, 3),
                                                at(kK + "ombra_setting_mode_normal.png", 522, 3)};
    // With the touch lock set, the third button is expected in its unlock picture, pressed as
    // states "002000" says.
    QTest::newRow("device-menu-touch-locked")
        << "GOPRO4 BLACK"
        << "VIDEO"
        << "Video" << QStringList{"osd-off", "menu=2", "touch-lock", "states=002000"}
        << QStringList{at(kK + "ombra_wifi_network_normal.png", 36, 3),
                       at(kK + "ombra_unlock_screen_press.png", 360, 3)};
    QTest::newRow("lock-standby") << "GOPRO4 BLACK"
                                  << "VIDEO"
                                  << "Video" << QStringList{"lock"}
                                  << QStringList{at(kS + "screen_lock_bg.png", 13, 3),
                                                 at(kS + "screen_lock_standby.png", 276, 273)};
    // The background is an under item here, so only the ready picture over it is checked.
    QTest::newRow("lock-ready") << "GOPRO4 BLACK"
                                << "VIDEO"
                                << "Video" << QStringList{"lock", "lock-released"}
                                << QStringList{"+" + at(kS + "screen_lock_bg.png", 13, 3),
                                               at(kS + "screen_lock_ready.png", 276, 273)};
    QTest::newRow("lock-state") << "GOPRO4 BLACK"
                                << "VIDEO"
                                << "Video" << QStringList{"lock", "lock-released", "lock-state"}
                                << QStringList{"+" + at(kS + "screen_lock_bg.png", 13, 3),
                                               at(kS + "screen_lock_state.png", 276, 273)};
    // Menu, lock and unlock are all set, yet the lock screen in standby is the expected result,
    // and unlock-state leaves it unchanged.
    QTest::newRow("lock-over-menu-and-unlock")
        << "GOPRO4 BLACK"
        << "VIDEO"
        << "Video" << QStringList{"menu=2", "lock", "unlock", "unlock-state"}
        << QStringList{"+" + at(kS + "screen_lock_bg.png", 13, 3),
                       at(kS + "screen_lock_standby.png", 276, 273)};
    // "unlock-released=1" and "=3" set highlights 0 and 2. The first and third buttons, at x = 63
    // and 489, expect ready pictures and the middle one expects standby.
    QTest::newRow("unlock-two-released")
        << "GOPRO4 BLACK"
        << "VIDEO"
        << "Video" << QStringList{"unlock", "unlock-released=1", "unlock-released=3"}
        << QStringList{at(kS + "screen_unlock_bg.png", 13, 3), at(kS + "screen_unlock_ready.png", 63, 273),
                       at(kS + "screen_unlock_standby.png", 276, 273),
                       at(kS + "screen_unlock_ready.png", 489, 273)};
    // With "unlock-state" set, all three buttons expect the state picture, though only the first
    // was released.
    QTest::newRow("unlock-state") << "GOPRO4 BLACK"
                                  << "VIDEO"
                                  << "Video" << QStringList{"unlock", "unlock-released=1", "unlock-state"}
                                  << QStringList{"+" + at(kS + "screen_unlock_bg.png", 13, 3),
                                                 at(kS + "screen_unlock_state.png", 63, 273),
                                                 at(kS + "screen_unlock_state.png", 276, 273),
                                                 at(kS + "screen_unlock_state.png", 489, 273)};
}

void tst_gl_renderer_paint::paints()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, sub);
    QFETCH(QStringList, words);
    QFETCH(QStringList, expected);
    Rig rig;
    // Every row starts from a fresh Rig, so no state carries over from the row before.
    QVERIFY(rig.setCamera(model, mode, sub));
    QVERIFY(reportSettings(rig.cam()));
    rig.r->show();
    // Grabbing the GL frame buffer needs the window to be exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(rig.r.get()));
    rig.r->receiveFrame(streamPicture());

    // The bare stream picture: nothing over it.
    rig.gl().osd_visible = false;
    // The base is painted with the display hidden. The flag is then set back to true before the
    // words run, so "osd-off" can still turn it off.
    const QImage base = paintOf(*rig.r);
    rig.gl().osd_visible = true;

    for (const QString& word : words)
        QVERIFY2(apply(rig, word), qPrintable(word));
    const QImage painted = paintOf(*rig.r);
    // Each row is saved under its data tag, so every state gets its own gallery picture.
    QVERIFY(saveGallery(painted, "gl-renderer-" + QString(QTest::currentDataTag())));
    // What a user reads: the values the camera reports, and with the
    // display up, its settings line.
    const QStringList texts = rig.r->painted_texts();
    QVERIFY2(paintedFaults(*rig.r).isEmpty(), qPrintable(paintedFaults(*rig.r)));
    // The settings line must appear exactly when the display is still visible after the words.
    if (rig.gl().osd_visible)
        QVERIFY2(texts.contains(QStringLiteral("1080 / 60 / W")),
                 qPrintable(texts.join(QStringLiteral(" | "))));
    else
        QVERIFY2(!texts.contains(QStringLiteral("1080 / 60 / W")),
                 qPrintable(texts.join(QStringLiteral(" | "))));

    QList<Item> items;
    for (const QString& e : expected) {
        // The part before "@" is the path, "-" for a bare rectangle. The part after it holds two
        // or four numbers.
        const QString path = e.section('@', 0, 0);
        const QStringList n = e.section('@', 1).split(',');
        Item item;
        if (path == "-") {
            item.bare = QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
        } else {
            item.under = path.startsWith('+');
            item.path = item.under ? path.mid(1) : path;
            item.at = QPoint(n[0].toInt(), n[1].toInt());
            // A picture that does not load fails here, naming the path, before any comparison is
            // made.
            QVERIFY2(!QImage(item.path).isNull(), qPrintable(item.path));
        }
        items << item;
    }
    // One composite of all items, in listed order, is the reference for every item checked.
    const QImage whole = composite(base, items);
    for (int i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.under)
            continue;
        // A picture's area is its own size at its place. A bare item's area is its rectangle.
        const QRect area = item.bare.isNull() ? QRect(item.at, QImage(item.path).size()) : item.bare;
        const double error = mismatch(painted, whole, area);
        // The message gives the expected entry and the measured error.
        QVERIFY2(error < kSame, qPrintable(QStringLiteral("%1: %2").arg(expected[i]).arg(error)));
        // The button's other states are told apart from it.
        for (const QString& other : siblings(item.path))
            QVERIFY2(mismatch(painted, composite(base, items, i, other), area) > error + kSame,
                     qPrintable(other));
    }
}

void tst_gl_renderer_paint::countdownOverEverything()
{
    Rig rig;
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO", "Video"));
    QVERIFY(reportSettings(rig.cam()));
    rig.r->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.r.get()));
    rig.r->receiveFrame(streamPicture());
    QVERIFY(apply(rig, "menu=1"));
    QVERIFY(apply(rig, "lock"));
    // Menu, lock screen and countdown are all on at once, to show that the countdown still appears
    // over them.
    QVERIFY(apply(rig, "countdown"));
    const QImage painted = paintOf(*rig.r);
    QVERIFY(saveGallery(painted, "gl-renderer-countdown"));
    QVERIFY2(paintedFaults(*rig.r).isEmpty(), qPrintable(paintedFaults(*rig.r)));
    QVERIFY(rig.r->painted_texts().contains(QStringLiteral("03 Sec")));
    // This counts bright yellow pixels, with red and green above 200 and blue below 80, in x 475
    // to 606 and y 413 to 470 of overlay coordinates.
    int yellow = 0;
    for (int y = 413; y < 471; ++y)
        for (int x = 475; x < 607; ++x) {
            const QRgb p = painted.pixel(x, y);
            yellow += qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 80;
        }
    QVERIFY2(yellow > 40, qPrintable(QString::number(yellow)));
    // Stopped: no yellow text.
    rig.s->record_timer_visible = false;
    const QImage after = paintOf(*rig.r);
    int left = 0;
    for (int y = 413; y < 471; ++y)
        for (int x = 475; x < 607; ++x) {
            const QRgb p = after.pixel(x, y);
            left += qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 80;
        }
    QCOMPARE(left, 0);
}

void tst_gl_renderer_paint::everyPictureLoads()
{
    // Every picture the renderer loads is shipped, but the two mode
    // pictures of PLAYBACK and SETTING, which the display leaves empty.
    const QStringList& all = gl_overlay::pictures();
    // The list has 198 entries, and the set check next shows that none of them repeats.
    QCOMPARE(all.size(), 198);
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 198);
    QStringList missing;
    for (const QString& path : all) {
        // A path missing from the resources gives a null pixmap.
        if (QPixmap(path).isNull())
            missing << path;
    }
    // The missing list must be exactly these two, in this order, no more and no fewer.
    QCOMPARE(missing,
             (QStringList{kP + "preview_gopro_playback_mode.png", kP + "preview_gopro_setting_mode.png"}));
}

// The panel's turn is the platform's setting: the board's panel is mounted
// turned, a build host's screen is upright.  In the widget's own pixels (as
// the panel shows them, not turned back) the stream picture and a menu
// button lie where that setting puts them, and a touch there hits that very
// button.
void tst_gl_renderer_paint::panelTurn_data()
{
    QTest::addColumn<int>("turn");
    QTest::newRow("board panel: turned") << 180;
    QTest::newRow("build host: upright") << 0;
}

void tst_gl_renderer_paint::panelTurn()
{
    QFETCH(int, turn);
    // The variable is set only around the Rig's construction, then cleared so later tests see no
    // turn. The check that follows shows the renderer took the value.
    qputenv("OMBRA_PANEL_TURN", QByteArray::number(turn));
    Rig rig;
    qunsetenv("OMBRA_PANEL_TURN");
    QCOMPARE(rig.r->rotation(), turn);
    QVERIFY(rig.setCamera("GOPRO3+BLACK", "VIDEO"));
    rig.r->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.r.get()));
    rig.r->receiveFrame(streamPicture());
    for (const char* word : {"osd-off", "simultaneous=OFF", "looping=OFF", "continuous=Single"})
        QVERIFY2(apply(rig, word), word);
    rig.r->updateGL();
    // The grab here is not passed through paintOf, so the pixels stay as the widget holds them and
    // are not turned back.
    const QImage base = rig.r->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    // The stream picture grows brighter to the right of the scene: on the
    // turned panel its bright side is the widget's left.
    const bool brightLeft = qGray(base.pixel(40, 240)) > qGray(base.pixel(680, 240));
    QCOMPARE(brightLeft, turn == 180);

    rig.r->show_gopro_mode_widget();
    // All six states are 0, so the photo button shows its normal picture.
    QVERIFY(apply(rig, "states=000000"));
    rig.r->updateGL();
    const QImage painted = rig.r->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    // The photo button's cell, at (255, 37) in the scene.
    QImage button(kG3 + "hero3_photo_single_normal.png");
    QVERIFY(!button.isNull());
    QRect cell(QPoint(255, 37), button.size());
    if (turn == 180) {
        button = button.mirrored(true, true);
        // The half-turn maps a rectangle's corners. For a 200x176 picture at (255, 37), right =
        // 454 and bottom = 212, so the top-left becomes (720 - 454 - 1, 480 - 212 - 1) = (265,
        // 267).
        cell.moveTopLeft(QPoint(720 - cell.right() - 1, 480 - cell.bottom() - 1));
    }
    QImage expected = base;
    // The temporary painter ends with this statement, so the drawing is finished before expected
    // is read.
    QPainter(&expected).drawImage(cell.topLeft(), button);
    const double error = mismatch(painted, expected, cell);
    QVERIFY2(error < kSame, qPrintable(QString::number(error)));
    // A touch in the middle of what the panel shows there.
    QTest::mousePress(rig.r.get(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(rig.r.get(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(rig.queue(), QStringList{"CAM-MODE,PHOTO"});
}

APP_CORE_TEST_MAIN(tst_gl_renderer_paint)

#include "tst_gl_renderer_paint.moc"
