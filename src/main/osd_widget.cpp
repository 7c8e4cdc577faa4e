/*
 * Drives the widget-based on-screen display, a set of QLabel children of the form whose pictures,
 * texts and visibility follow the camera's state as read through camera. Every picture goes
 * through setPicture, which also stores the path in a dynamic property so that picture() can tell
 * which picture a named label shows. setCameraMode and setDisplayNoPreview work out the shown
 * mode, pick the mode icon from the two icon tables and decide whether the record icon and time
 * show. The full-screen states (setting, playback, firmware update, power-off, black) hide the
 * status items behind msg_noPreview_mode. m_message notes which message was put up last. The
 * highlight tag shows for kTagShownMs, then a single-shot timer hides it.
 */
#include "osd_widget.h"

#include "camera.h"
#include "ui_osd_widget.h"

#include <QDebug>
#include <QLabel>
#include <QTimer>

namespace {

// Holds each label's picture path; setPicture writes it and picture() reads it. The constructor
// presets it for two labels without touching their pixmaps.
const char kPictureProperty[] = "ombra_picture";

QString osdPicture(const char* name)
{
    return QStringLiteral(":/main/images/osd/") + QLatin1String(name);
}

QString mainPicture(const char* name)
{
    return QStringLiteral(":/main/images/") + QLatin1String(name);
}

// One icon-table row; a null subMode means the row matches on mode alone.
struct SubModeIcon {
    const char* mode;
    const char* subMode;
    const char* icon;
};

// The HERO4's mode icons by sub-mode.
constexpr SubModeIcon kHero4Icons[] = {
    {"VIDEO", "Video", "kv_cam_mode_video1_normal.png"},
    {"VIDEO", "Video + Photo", "kv_cam_mode_video2_photo.png"},
    {"VIDEO", "Looping", "kv_cam_mode_video3_looping.png"},
    {"VIDEO", "Time Lapse Video", "kv_cam_mode_video4_timelapse.png"},
    {"PHOTO", "Single", "kv_cam_mode_photo1_single.png"},
    {"PHOTO", "Continuous", "kv_cam_mode_photo2_continuous.png"},
    {"PHOTO", "Night", "kv_cam_mode_photo3_night.png"},
    {"BURST", "Burst", "kv_cam_mode_multi1_burst.png"},
    {"BURST", "Time Lapse", "kv_cam_mode_multi2_timelapse.png"},
    {"BURST", "Night Lapse", "kv_cam_mode_multi3_nightlapse.png"},
};

// The icon of each mode for the other models (and a HERO4 in time-lapse).
constexpr SubModeIcon kPlainIcons[] = {
    {"VIDEO", nullptr, "kv_cam_mode_video1_normal.png"},
    {"PHOTO", nullptr, "kv_cam_mode_photo1_single.png"},
    {"BURST", nullptr, "kv_cam_mode_multi1_burst.png"},
    {"TIMELAPSE", nullptr, "kv_cam_mode_timelapse.png"},
};

// The modes that show the status bar and mode icon; SETTING and PLAYBACK get full-screen pictures
// instead.
bool isShootingMode(const QString& mode)
{
    return mode == QLatin1String("VIDEO") || mode == QLatin1String("PHOTO") ||
           mode == QLatin1String("BURST") || mode == QLatin1String("TIMELAPSE");
}

}  // namespace

osdWidget::osdWidget(QWidget* parent, camera* cam) : QWidget(parent), ui(new Ui::osdWidget), m_camera(cam)
{
    ui->setupUi(this);
    // The status items always lie over the two message labels.
    for (QLabel* item : {ui->msg_noPreview_mode, ui->kv_warning_message, ui->icon_cam_battery,
                         ui->icon_camera_mode, ui->fw_ver_current, ui->fw_ver_new, ui->icon_kv_battery,
                         ui->modeSetting, ui->modeFileNum, ui->modeRemain, ui->rec_icon, ui->rec_time,
                         ui->wifi_lv, ui->tagHighLight_bg, ui->tagHighLight, ui->rec_timer})
        item->raise();
    // The version labels show only on the firmware-update screen of setDisplayMode. The tag shows
    // only between slot_tag_highlight_osd and its hide.
    ui->fw_ver_current->hide();
    ui->fw_ver_new->hide();
    ui->tagHighLight->hide();
    ui->tagHighLight_bg->hide();
    ui->rec_icon->setProperty(kPictureProperty, osdPicture("kv_icon_rec.png"));
    ui->tagHighLight->setProperty(kPictureProperty, mainPicture("hilight_tagged.png"));
}

osdWidget::~osdWidget()
{
    delete ui;
}

QLabel* osdWidget::label(const char* name) const
{
    // Searches all descendants by object name; returns null when no QLabel has that name.
    return findChild<QLabel*>(QLatin1String(name));
}

QString osdWidget::picture(const char* name) const
{
    const QLabel* item = label(name);
    // Empty when no label has the name, or when the label's picture came neither from setPicture
    // nor from the constructor's preset.
    return item ? item->property(kPictureProperty).toString() : QString();
}

void osdWidget::setPicture(QLabel* item, const QString& path)
{
    // The path is recorded even when it loads no pixmap.
    item->setPixmap(QPixmap(path));
    item->setProperty(kPictureProperty, path);
}

void osdWidget::showStatusBar(bool shown)
{
    for (QLabel* item : {ui->icon_camera_mode, ui->icon_cam_battery, ui->icon_kv_battery, ui->modeSetting,
                         ui->modeFileNum, ui->modeRemain, ui->wifi_lv})
        item->setVisible(shown);
}

void osdWidget::showRecord(bool shown)
{
    ui->rec_icon->setVisible(shown);
    ui->rec_time->setVisible(shown);
}

bool osdWidget::isHero4() const
{
    // Exact match against the three model strings; any other text, empty included, counts as not
    // isHero4.
    const QString model = m_camera->getCurrentModel();
    return model == QLatin1String("GOPRO4 SILVER") || model == QLatin1String("GOPRO4 BLACK") ||
           model == QLatin1String("GOPRO4 SESSION");
}

bool osdWidget::recording() const
{
    // The camera reports recording as the string "O"; any other value means not recording.
    return m_camera->getIsRecording() == QLatin1String("O");
}

QString osdWidget::shownMode(const QString& mode) const
{
    // The camera's current mode decides here, not the argument: MULTISHOT on an isHero4 model
    // shows as BURST, and otherwise the argument passes through unchanged.
    if (isHero4() && m_camera->getCurrentMode() == QLatin1String("MULTISHOT"))
        return QStringLiteral("BURST");
    return mode;
}

QString osdWidget::modeIcon(const QString& mode) const
{
    // For isHero4 models outside time-lapse, both mode and sub-mode must match a kHero4Icons row;
    // e.g. BURST with "Night Lapse" gives the multi3 icon. An unknown sub-mode gives an empty
    // path. Other models, and time-lapse, match on mode alone.
    if (isHero4() && mode != QLatin1String("TIMELAPSE")) {
        const QString subMode = m_camera->getCurrentSubMode();
        for (const SubModeIcon& row : kHero4Icons) {
            if (mode == QLatin1String(row.mode) && subMode == QLatin1String(row.subMode))
                return osdPicture(row.icon);
        }
        return QString();
    }
    for (const SubModeIcon& row : kPlainIcons) {
        if (mode == QLatin1String(row.mode))
            return osdPicture(row.icon);
    }
    return QString();
}

void osdWidget::setModeIcon(const QString& mode)
{
    const QString icon = modeIcon(mode);
    // An empty path leaves the previous icon in place.
    if (!icon.isEmpty())
        setPicture(ui->icon_camera_mode, icon);
}

void osdWidget::setCameraMode(QString mode)
{
    mode = shownMode(mode);
    if (isShootingMode(mode)) {
        ui->msg_noPreview_mode->hide();
        setModeIcon(mode);
        showStatusBar(true);
        setPicture(ui->kv_warning_message, mainPicture("kv_msg_starting_preview.png"));
        ui->kv_warning_message->show();
        m_message = MessageStartingPreview;
        const bool hero4 = isHero4();
        bool record = false;
        // Video shows recording when the camera records, and on isHero4 models only when camera
        // info 76 is also nonzero. Burst shows it only on isHero4 models that are recording with
        // info 83 nonzero. Photo and time-lapse never show it here.
        if (mode == QLatin1String("VIDEO"))
            record = recording() && (!hero4 || m_camera->getCameraInfo(76) != 0);
        else if (mode == QLatin1String("BURST"))
            record = hero4 && recording() && m_camera->getCameraInfo(83) != 0;
        showRecord(record);
        return;
    }
    const char* screen = nullptr;
    if (mode == QLatin1String("SETTING")) {
        screen = "kv_cam_mode_setting.png";
        m_message = MessageCameraSetting;
    } else if (mode == QLatin1String("PLAYBACK")) {
        screen = "kv_cam_camera_mode_playback.png";
        m_message = MessageCameraPlayback;
    } else {
        return;
    }
    showStatusBar(false);
    setPicture(ui->msg_noPreview_mode, mainPicture(screen));
    ui->msg_noPreview_mode->show();
    ui->kv_warning_message->hide();
    showRecord(false);
}

void osdWidget::setDisplayNoPreview()
{
    // Reads the mode from the camera and shows the status bar whatever the mode. The record state
    // changes only for shooting modes; otherwise the record icon and time keep their visibility.
    const QString mode = shownMode(m_camera->getCurrentMode());
    if (isShootingMode(mode)) {
        setModeIcon(mode);
        const bool hero4 = isHero4();
        bool record = false;
        if (mode == QLatin1String("VIDEO")) {
            if (hero4)
                qDebug() << "setDisplayNoPreview" << m_camera->getIsRecording()
                         << m_camera->getCameraInfo(76);
            record = recording();
        } else if (mode == QLatin1String("BURST")) {
            // Burst shows recording only for sub-modes other than "Burst", on a recording isHero4
            // model with info 83 nonzero. Here video ignores info 76, and time-lapse can show
            // recording.
            record = hero4 && m_camera->getCurrentSubMode() != QLatin1String("Burst") && recording() &&
                     m_camera->getCameraInfo(83) != 0;
        } else if (mode == QLatin1String("TIMELAPSE")) {
            record = recording();
        }
        showRecord(record);
    }
    showStatusBar(true);
    setPicture(ui->kv_warning_message, mainPicture("kv_msg_preview_not_support.png"));
    ui->kv_warning_message->show();
    m_message = MessageNoPreview;
}

void osdWidget::setDisplayMode(int mode)
{
    // 0 and 1 hide the full-screen picture and show the batteries and Wi-Fi, leaving everything
    // else alone. 4 is playback entry and 5 is setting entry. Every other value goes to the
    // firmware-update screen with kVersion; the unsigned cast sends negatives there too.
    switch (unsigned(mode)) {
        case 0:
        case 1:
            ui->msg_noPreview_mode->hide();
            ui->icon_cam_battery->show();
            ui->icon_kv_battery->show();
            ui->wifi_lv->show();
            return;
        case 4:
            setPicture(ui->msg_noPreview_mode, mainPicture("kv_cam_mode_playback.png"));
            m_message = MessagePlaybackEntry;
            break;
        case 5:
            setPicture(ui->msg_noPreview_mode, mainPicture("kv_setting_mode.png"));
            m_message = MessageSettingEntry;
            break;
        default:
            setPicture(ui->msg_noPreview_mode, mainPicture("kv_fw_update.png"));
            ui->fw_ver_current->setText(QLatin1String(kVersion));
            ui->fw_ver_current->show();
            ui->fw_ver_new->show();
            m_message = MessageFirmwareUpdate;
            break;
    }
    showStatusBar(false);
    ui->msg_noPreview_mode->show();
    ui->kv_warning_message->hide();
    showRecord(false);
}

void osdWidget::fw_update_progress(int frame)
{
    showStatusBar(false);
    ui->fw_ver_current->hide();
    ui->fw_ver_new->hide();
    // A nonzero frame shows the first progress picture and zero shows the second.
    setPicture(ui->msg_noPreview_mode, mainPicture(frame != 0 ? "kv_fw_update1.png" : "kv_fw_update2.png"));
    ui->msg_noPreview_mode->show();
    ui->kv_warning_message->hide();
    showRecord(false);
    m_message = MessageFirmwareProgress;
}

void osdWidget::setDisplayPowerOff()
{
    setPicture(ui->msg_noPreview_mode, mainPicture("kv_poweroff.png"));
    ui->msg_noPreview_mode->show();
    showStatusBar(false);
    ui->kv_warning_message->hide();
    showRecord(false);
    m_message = MessagePowerOff;
}

void osdWidget::setTestDisplayOff()
{
    setPicture(ui->msg_noPreview_mode, mainPicture("black_bg.png"));
    ui->msg_noPreview_mode->show();
    showStatusBar(false);
    ui->kv_warning_message->hide();
    showRecord(false);
    m_message = MessageBlack;
}

void osdWidget::setWifiConnectionBad()
{
    showStatusBar(true);
    setPicture(ui->kv_warning_message, mainPicture("kv_bad_connection.png"));
    ui->kv_warning_message->show();
    m_message = MessageBadConnection;
}

void osdWidget::set_wifi_level(int level)
{
    // Levels 1..3 keep their number and 4 and 5 both give picture 4. Anything else gives picture
    // 0, e.g. 7 shows kv_main_wifi_lv_0.png.
    int shown = 0;
    if (level >= 1 && level <= 3)
        shown = level;
    else if (level == 4 || level == 5)
        shown = 4;
    setPicture(ui->wifi_lv, osdPicture(qPrintable(QStringLiteral("kv_main_wifi_lv_%1.png").arg(shown))));
}

void osdWidget::setCamBattery(int level)
{
    // Levels outside 0..4 leave the current picture unchanged; setKvBattery follows the same rule.
    if (level >= 0 && level <= 3)
        setPicture(ui->icon_cam_battery,
                   osdPicture(qPrintable(QStringLiteral("cam_bat_lv_%1.png").arg(level))));
    else if (level == 4)
        setPicture(ui->icon_cam_battery, osdPicture("cam_bat_charge.png"));
}

void osdWidget::setKvBattery(int level)
{
    if (level >= 0 && level <= 3)
        setPicture(ui->icon_kv_battery,
                   osdPicture(qPrintable(QStringLiteral("kv_bat_lv_%1.png").arg(level))));
    else if (level == 4)
        setPicture(ui->icon_kv_battery, osdPicture("kv_bat_charge.png"));
}

void osdWidget::setModeSetting(const QString& text)
{
    ui->modeSetting->setText(text);
}

void osdWidget::setModeFileNum(const QString& text)
{
    ui->modeFileNum->setText(text);
}

void osdWidget::setModeRemain(const QString& text)
{
    ui->modeRemain->setText(text);
}

void osdWidget::setRecTime(const QString& text)
{
    ui->rec_time->setText(text);
}

void osdWidget::setRecTimer(const QString& text)
{
    ui->rec_timer->setText(text);
}

void osdWidget::slot_tag_highlight_osd()
{
    qDebug() << Q_FUNC_INFO << __LINE__;
    ui->tagHighLight->show();
    m_tagShown = true;
    // Each call starts its own timer and none is restarted, so after two calls the tag hides when
    // the first one's time runs out.
    QTimer::singleShot(kTagShownMs, this, &osdWidget::slot_tag_highlight_osd_hide);
}

void osdWidget::slot_tag_highlight_osd_hide()
{
    qDebug() << Q_FUNC_INFO << __LINE__;
    ui->tagHighLight->hide();
    m_tagShown = false;
}
