/*
 * Paints the on-screen display over each video picture from an output_osd_info_s record. It draws
 * one of three things: the live layout, the playback layout or the highlight tag alone. The
 * constructor loads every live-display pixmap from resources up front. The playback pixmaps are
 * loaded once, on the first playback paint, and kept, guarded by m_playbackLoaded. paint() sets
 * the shared bold font and picks a layout; both layouts use batteryPicture to turn a level into a
 * picture, and paintLive uses modePicture for the mode icon. Texts go into the fixed rectangles of
 * the 320x240 screen.
 */
#include "osd_painter.h"

#include <QPainter>

#include <algorithm>

namespace {

// Builds a path under the main images prefix; a file that is not there gives a null pixmap.
QPixmap picture(const char* name)
{
    return QPixmap(QStringLiteral(":/main/images/") + QLatin1String(name));
}

QPixmap playbackPicture(const char* name)
{
    return QPixmap(QStringLiteral(":/playback/images/playback/") + QLatin1String(name));
}

// Turns a time of day into seconds, e.g. 01:02:03 gives 3723. An invalid QTime, such as a
// default-built one, counts as 0, which paintPlayback reads as "no length".
int seconds(const QTime& time)
{
    return time.isValid() ? time.hour() * 3600 + time.minute() * 60 + time.second() : 0;
}

}  // namespace

// The record time and the self-timer countdown share this box on the bottom bar; both are
// right-aligned, so they end at the same edge.
const QRect osd_painter::kTimeBox(195, 215, 75, 19);
const QRect osd_painter::kTopLine(44, 5, 226, 19);
const QRect osd_painter::kLeftBox(5, 215, 50, 19);
const QRect osd_painter::kMiddleBox(62, 215, 90, 19);

// Family, 12 points, weight 75 (bold on Qt's 0..99 weight scale), not italic.
osd_painter::osd_painter() : m_font(QStringLiteral("NanumGothic"), 12, 75, false)
{
    m_bars = picture("kv_top_bottom_bg.png");
    m_video[0] = picture("osd/kv_cam_mode_video1_normal.png");
    m_video[1] = picture("osd/kv_cam_mode_video4_timelapse.png");
    m_video[2] = picture("osd/kv_cam_mode_video2_photo.png");
    m_video[3] = picture("osd/kv_cam_mode_video3_looping.png");
    m_tagged = picture("hilight_tagged.png");
    m_recIcon = picture("osd/kv_icon_rec.png");
    // Battery pictures are indexed by level 0..3. Level 4 uses the separate charge picture, as
    // batteryPicture expects.
    for (int level = 0; level < 4; ++level)
        m_camBattery[level] = picture(qPrintable(QStringLiteral("osd/cam_bat_lv_%1.png").arg(level)));
    m_camCharge = picture("osd/cam_bat_charge.png");
    for (int level = 0; level < 4; ++level)
        m_kvBattery[level] = picture(qPrintable(QStringLiteral("osd/kv_bat_lv_%1.png").arg(level)));
    m_kvCharge = picture("osd/kv_bat_charge.png");
    // Wi-Fi pictures 0..4; paintLive maps record levels onto these five.
    for (int level = 0; level < 5; ++level)
        m_wifi[level] = picture(qPrintable(QStringLiteral("osd/kv_main_wifi_lv_%1.png").arg(level)));
    m_photo[0] = picture("osd/kv_cam_mode_photo1_single.png");
    m_photo[1] = picture("osd/kv_cam_mode_photo2_continuous.png");
    m_photo[2] = picture("osd/kv_cam_mode_photo3_night.png");
    m_multi[0] = picture("osd/kv_cam_mode_multi1_burst.png");
    m_multi[1] = picture("osd/kv_cam_mode_multi2_timelapse.png");
    m_multi[2] = picture("osd/kv_cam_mode_multi3_nightlapse.png");
    m_timelapse = picture("osd/kv_cam_mode_timelapse.png");
}

// Runs on every playback paint but loads only once. The flag is set before loading, so a picture
// that fails to load is not tried again.
void osd_painter::loadPlaybackPictures()
{
    if (m_playbackLoaded)
        return;
    m_playbackLoaded = true;
    m_pbPause = playbackPicture("pb_pause.png");
    m_pbPlay = playbackPicture("pb_play.png");
    m_pbDelYes = playbackPicture("pb_del_yes.png");
    m_pbDelNo = playbackPicture("pb_del_no.png");
    m_pbRecording = playbackPicture("pb_recording.png");
    m_pbNoCard = playbackPicture("pb_no_card2.png");
}

// The branches are taken in this order. The live display needs osd_show and no playback. Playback
// wins whatever osd_show says. The tag alone is drawn only when osd_show is off outside playback.
// Otherwise nothing is drawn. The font is set first so every branch's text uses it.
void osd_painter::paint(QPainter& painter, const output_osd_info_s& info, const QTime& position,
                        const QTime& duration, int pauseSymbol)
{
    painter.setFont(m_font);
    if (info.osd_show && !info.is_playback)
        paintLive(painter, info);
    else if (info.is_playback)
        paintPlayback(painter, info, position, duration, pauseSymbol);
    else if (info.tag_only && info.tag_highlight)
        painter.drawPixmap(58, 90, m_tagged);
}

// Levels 0..3 pick from the four-entry array and 4 picks the charging picture; e.g. 2 gives
// levels[2]. Any other value, such as -1 or 5, gives null, and callers then draw no battery.
const QPixmap* osd_painter::batteryPicture(const QPixmap* levels, const QPixmap& charging, int value) const
{
    if (value >= 0 && value <= 3)
        return &levels[value];
    return value == 4 ? &charging : nullptr;
}

const QPixmap* osd_painter::modePicture(const output_osd_info_s& info) const
{
    // Only a record with is_hero4 == 1 uses its sub_mode; for any other camera sub is 0, so each
    // mode shows its first picture. E.g. cam_mode 1 with sub_mode 2 gives m_photo[2]. An
    // out-of-range sub_mode gives null and no icon, and time-lapse (3) has one picture whatever
    // the sub-mode.
    const bool hero4 = info.is_hero4 == 1;
    const int sub = hero4 ? info.sub_mode : 0;
    switch (info.cam_mode) {
        case 0:
            return sub >= 0 && sub <= 3 ? &m_video[sub] : nullptr;
        case 1:
            return sub >= 0 && sub <= 2 ? &m_photo[sub] : nullptr;
        case 2:
            return sub >= 0 && sub <= 2 ? &m_multi[sub] : nullptr;
        case 3:
            return &m_timelapse;
        default:
            return nullptr;
    }
}

void osd_painter::paintLive(QPainter& painter, const output_osd_info_s& info)
{
    // One bars picture serves both bars: the top one at y 0 and the bottom one at y 211.
    painter.drawPixmap(0, 0, m_bars);
    painter.drawPixmap(0, 211, m_bars);
    if (const QPixmap* battery = batteryPicture(m_camBattery, m_camCharge, info.cam_battery))
        painter.drawPixmap(279, 4, *battery);
    if (const QPixmap* battery = batteryPicture(m_kvBattery, m_kvCharge, info.remote_battery))
        painter.drawPixmap(279, 214, *battery);
    // Levels 1..3 map to themselves and 4 and 5 both map to picture 4; e.g. 5 gives m_wifi[4].
    // Anything else, including 0 and negatives, gives picture 0.
    const int wifi = info.wifi_level >= 1 && info.wifi_level <= 5 ? std::min(info.wifi_level, 4) : 0;
    painter.drawPixmap(238, 4, m_wifi[wifi]);

    // An unknown mode stops here, after the bars, batteries and Wi-Fi, with no mode icon, texts or
    // record state.
    if (info.cam_mode < 0 || info.cam_mode > 3)
        return;
    if (const QPixmap* mode = modePicture(info))
        painter.drawPixmap(5, 4, *mode);

    QString top, left, middle;
    bool recordIcon = false;
    bool recordTime = false;
    // Each mode picks its three texts and whether the record icon and record time may show. Video
    // reads its own count and remaining fields and is the only mode that draws the tag here. Multi
    // shows recording only when is_hero4 == 1. The earlier check leaves 3 as the only value for
    // default.
    switch (info.cam_mode) {
        case 0:
            top = info.video_setting;
            left = info.video_file_num;
            middle = info.video_remain;
            recordIcon = recordTime = true;
            if (info.tag_highlight)
                painter.drawPixmap(58, 90, m_tagged);
            break;
        case 1:
            top = info.photo_setting;
            left = info.file_num;
            middle = info.remain;
            break;
        case 2:
            top = info.multi_setting;
            left = info.file_num;
            middle = info.remain;
            recordIcon = recordTime = info.is_hero4 == 1;
            break;
        default:
            top = info.timelapse_setting;
            left = info.file_num;
            middle = info.remain;
            recordTime = true;
            break;
    }

    // The countdown goes under the white texts, in the record time's box.
    if (info.timer_running) {
        painter.setPen(Qt::yellow);
        painter.drawText(kTimeBox, Qt::AlignRight | Qt::AlignVCenter, info.timer_text);
    }
    painter.setPen(Qt::white);
    painter.drawText(kTopLine, Qt::AlignLeft | Qt::AlignVCenter, top);
    painter.drawText(kLeftBox, Qt::AlignLeft | Qt::AlignVCenter, left);
    painter.drawText(kMiddleBox, Qt::AlignLeft | Qt::AlignVCenter, middle);
    // Recording shows only when both is_recording and rec_progress are nonzero. The record time is
    // drawn after the countdown in the same box, so it lies over it.
    if (info.is_recording != 0 && info.rec_progress != 0) {
        if (recordIcon)
            painter.drawPixmap(170, 216, m_recIcon);
        if (recordTime)
            painter.drawText(kTimeBox, Qt::AlignRight | Qt::AlignVCenter, info.rec_time);
    }
}

void osd_painter::paintPlayback(QPainter& painter, const output_osd_info_s& info, const QTime& position,
                                const QTime& duration, int pauseSymbol)
{
    // Must come before any use of the m_pb pictures below.
    loadPlaybackPictures();
    const unsigned total = unsigned(seconds(duration));
    // With a zero length (an invalid or 00:00:00 duration) the bar, symbol, title, times and
    // battery are all skipped. The delete question and the notices below still draw.
    if (total != 0) {
        const unsigned at = unsigned(seconds(position));
        painter.fillRect(QRect(0, 204, 320, 5), QColor(160, 160, 160));
        // The red part is the elapsed share of 320 pixels, e.g. 90 s of 360 s gives 90*320/360 =
        // 80. std::min clamps a position past the end to the full width. Positions stay under
        // 86400 s, so the product fits in unsigned.
        const unsigned width = at * 320u / total;
        if (width > 0)
            painter.fillRect(QRect(0, 204, int(std::min(width, 320u)), 5), QColor(230, 0, 18));
        painter.drawPixmap(5, 214, pauseSymbol == 0 ? m_pbPause : m_pbPlay);
        const QRect titleBox(85, 5, 150, 24);
        // The box is filled black first so the centred title does not mix with the picture
        // beneath.
        painter.fillRect(titleBox, Qt::black);
        painter.setFont(QFont(QStringLiteral("NanumGothic"), 12, 75, false));
        painter.setPen(Qt::white);
        painter.drawText(titleBox, Qt::AlignCenter, info.pb_title);
        // Position and length as hh:mm:ss around a bar, e.g. 75 s and 3723 s give "00:01:15  |
        // 01:02:03".
        const QString times =
            QString::asprintf("%02u:%02u:%02u  |  %02u:%02u:%02u", at / 3600, at % 3600 / 60, at % 60,
                              total / 3600, total % 3600 / 60, total % 60);
        painter.drawText(QRect(42, 215, 200, 19), Qt::AlignLeft | Qt::AlignVCenter, times);
        if (const QPixmap* battery = batteryPicture(m_kvBattery, m_kvCharge, info.remote_battery))
            painter.drawPixmap(279, 214, *battery);
    }
    // The delete question, the recording notice and the no-card notice are drawn in this order, so
    // each later one lies over the earlier ones.
    if (info.del_popup != 0)
        painter.drawPixmap(45, 57, info.del_yes != 0 ? m_pbDelYes : m_pbDelNo);
    if (info.is_recording != 0)
        painter.drawPixmap(0, 0, m_pbRecording);
    if (info.no_sdcard != 0)
        painter.drawPixmap(0, 0, m_pbNoCard);
}
