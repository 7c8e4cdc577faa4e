/*
 * Builds the video settings menu: its rows depend on model, firmware flag, sub-mode and Protune,
 * and each row either opens one of twelve option lists or toggles an ON/OFF setting directly. A
 * camera snapshot arrives in getCameraInfo_video, is copied into m_info, the rows are rebuilt and
 * then filled with values. Clicking an open row emits the matching update signal with a copy of
 * the snapshot, so the list fills its rows before it is shown; that list's accepted signal then
 * runs through sendChosen to setCameraSetting_video with a command key such as "VIDEORES". Switch
 * rows bypass the lists and queue a toggle command on the camera. m_savedRow carries the touched
 * row across a refresh so the cursor returns to it.
 */
#include "setting_sub_hero4_video.h"

#include "camera.h"
#include "hero4_video_lists.h"
#include "hero4_video_tables.h"
#include "list_items_b.h"
#include "menu_list_widget_b.h"

#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

namespace hero4_video {

namespace {

using A = row_action;

// Row tables in display order; each label ending in " : " gets the current value appended in
// writeRows, while switch labels stand alone.
const QVector<menu_row> kBlackSilverVideo{
    {A::open_res, "Resolution : "},    {A::open_fps, "Frame per second : "},
    {A::open_fov, "Field of view : "}, {A::switch_lowlight, "Low Light"},
    {A::switch_spot, "Spot Meter"},    {A::switch_protune, "Protune"},
};
// Appended after the video rows only while Protune reads exactly "ON".
const QVector<menu_row> kBlackSilverProtune{
    {A::open_wb, "White Balance : "},    {A::open_color, "Color : "},       {A::open_iso, "ISO Limit : "},
    {A::open_sharpness, "Sharpness : "}, {A::open_ev, "EV Compenstion : "},
};
const QVector<menu_row> kTimeLapse{
    {A::open_timelapse_interval, "Interval : "},
    {A::open_res, "Resolution : "},
};
const QVector<menu_row> kVideoPhoto{
    {A::open_photo_interval, "Interval : "}, {A::open_res, "Resolution : "},
    {A::open_fps, "Frame per second : "},    {A::open_fov, "Field of view : "},
    {A::switch_lowlight, "Low Light"},       {A::switch_spot, "Spot Meter"},
};
const QVector<menu_row> kLooping{
    {A::open_looping, "Interval : "},     {A::open_res, "Resolution : "},
    {A::open_fps, "Frame per second : "}, {A::open_fov, "Field of view : "},
    {A::switch_lowlight, "Low Light"},    {A::switch_spot, "Spot Meter"},
};
// On the Session, sharpness is a switch row read live from the camera, while the Black/Silver menu
// opens a sharpness list instead.
const QVector<menu_row> kSessionProtune{
    {A::open_iso, "ISO Limit : "},
    {A::switch_sharpness, "Sharpness : "},
};

}  // namespace

// Example: Black with "Time Lapse Video" and new_firmware false matches no branch, giving empty
// rows, no picture and no title; with new_firmware true it gives the interval and resolution rows
// under the time-lapse picture. The Session with "Video + Photo", or any unknown model, also gives
// an empty layout.
menu_layout video_menu_layout(const QString& model, bool new_firmware, const QString& sub_mode,
                              const QString& protune)
{
    menu_layout out;
    // Anything but exact "ON", including "undefined" or empty, counts as off and leaves the
    // Protune rows out.
    const bool protuneOn = protune == QLatin1String("ON");
    if (isBlackOrSilver(model)) {
        if (sub_mode == QLatin1String("Video")) {
            out.rows = kBlackSilverVideo;
            if (protuneOn)
                out.rows += kBlackSilverProtune;
        } else if (sub_mode == QLatin1String("Time Lapse Video") && new_firmware) {
            out.rows = kTimeLapse;
        } else if (sub_mode == QLatin1String("Video + Photo")) {
            out.rows = kVideoPhoto;
        } else if (sub_mode == QLatin1String("Looping")) {
            out.rows = kLooping;
        }
    } else if (model == QLatin1String("GOPRO4 SESSION")) {
        if (sub_mode == QLatin1String("Video")) {
            out.rows = kBlackSilverVideo;
            if (protuneOn)
                out.rows += kSessionProtune;
        } else if (sub_mode == QLatin1String("Looping")) {
            out.rows = kLooping;
        }
    }
    // An empty layout returns without picture or title, so addListWidgetItem leaves the heading as
    // it was.
    if (out.rows.isEmpty())
        return out;
    if (sub_mode == QLatin1String("Video")) {
        out.picture = QLatin1String(kPictureNormal);
        out.title = QStringLiteral("Video setting");
    } else if (sub_mode == QLatin1String("Video + Photo")) {
        out.picture = QLatin1String(kPicturePhoto);
        out.title = QStringLiteral("Video+Photo setting");
    } else if (sub_mode == QLatin1String("Looping")) {
        out.picture = QLatin1String(kPictureLooping);
        out.title = QStringLiteral("Looping setting");
    } else {
        // Only "Time Lapse Video" can reach this branch, since every other sub-mode without a case
        // above has already returned with empty rows.
        out.picture = QLatin1String(kPictureTimeLapse);
        out.title = QStringLiteral("Video+Timelapse setting");
    }
    return out;
}

}  // namespace hero4_video

using namespace hero4_video;

namespace {

bool on(const QString& text)
{
    return text == QLatin1String("ON");
}

}  // namespace

settingSub_hero4_video::settingSub_hero4_video(camera* camera, QWidget* parent)
    : MenuDialog(parent), m_camera(camera), m_cover(this)
{
    setObjectName(QStringLiteral("settingSub_hero4_video"));
    listWidget()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(menuList(), &MenuListWidget::listClicked, this, &settingSub_hero4_video::listClicked);
    connect(menuList(), &MenuListWidget::menuExited, this, &settingSub_hero4_video::menuExited);
    // Record start and stop reach both the dialog and its menu list, each through its own slot.
    connect(m_camera, &camera::sig_start_record, this, &MenuDialog::slot_start_record);
    connect(m_camera, &camera::sig_start_record, menuList(), &MenuListWidget::slot_start_record);
    connect(m_camera, &camera::sig_stop_record, this, &MenuDialog::slot_stop_record);
    connect(m_camera, &camera::sig_stop_record, menuList(), &MenuListWidget::slot_stop_record);
    connect(menuList(), &MenuListWidget::sig_operation_stop_record, this,
            &settingSub_hero4_video::slot_operation_stop_record);

    using S = settingSub_hero4_video;
    // Each list gets its snapshot only through these signals, which listClicked emits just before
    // showing it.
    m_settingSub_hero4_videoSub_mode = new settingSub_hero4_videoSub_mode(this);
    connect(this, &S::videoSettingModeUpdated, m_settingSub_hero4_videoSub_mode,
            &settingSub_hero4_videoSub_mode::getCameraInfo_video_mode);
    m_settingSub_hero4_videoSub_res = new settingSub_hero4_videoSub_res(m_camera, this);
    connect(this, &S::videoSettingResUpdated, m_settingSub_hero4_videoSub_res,
            &settingSub_hero4_videoSub_res::getCameraInfo_video_res);
    m_settingSub_hero4_videoSub_fps = new settingSub_hero4_videoSub_fps(m_camera, this);
    connect(this, &S::videoSettingFpsUpdated, m_settingSub_hero4_videoSub_fps,
            &settingSub_hero4_videoSub_fps::getCameraInfo_video_fps);
    m_settingSub_hero4_videoSub_fov = new settingSub_hero4_videoSub_fov(m_camera, this);
    connect(this, &S::videoSettingFovUpdated, m_settingSub_hero4_videoSub_fov,
            &settingSub_hero4_videoSub_fov::getCameraInfo_video_fov);
    m_settingSub_hero4_videoSub_photo_interval = new settingSub_hero4_videoSub_photo_interval(m_camera, this);
    connect(this, &S::videoSettingPhotoIntervalUpdated, m_settingSub_hero4_videoSub_photo_interval,
            &settingSub_hero4_videoSub_photo_interval::getCameraInfo_video_photo_interval);
    m_settingSub_hero4_videoSub_timelapse_interval =
        new settingSub_hero4_videoSub_timelapse_interval(m_camera, this);
    connect(this, &S::videoSettingTimelapseIntervalUpdated, m_settingSub_hero4_videoSub_timelapse_interval,
            &settingSub_hero4_videoSub_timelapse_interval::getCameraInfo_video_timelapse_interval);
    m_settingSub_hero4_videoSub_looping = new settingSub_hero4_videoSub_looping(m_camera, this);
    connect(this, &S::videoSettingLoopingUpdated, m_settingSub_hero4_videoSub_looping,
            &settingSub_hero4_videoSub_looping::getCameraInfo_video_looping);
    m_settingSub_hero4_videoSub_protune_wb = new settingSub_hero4_videoSub_protune_wb(m_camera, this);
    connect(this, &S::videoSettingProtuneWBUpdated, m_settingSub_hero4_videoSub_protune_wb,
            &settingSub_hero4_videoSub_protune_wb::getCameraInfo_video_protune_wb);
    m_settingSub_hero4_videoSub_protune_color = new settingSub_hero4_videoSub_protune_color(m_camera, this);
    connect(this, &S::videoSettingProtuneColorUpdated, m_settingSub_hero4_videoSub_protune_color,
            &settingSub_hero4_videoSub_protune_color::getCameraInfo_video_protune_color);
    m_settingSub_hero4_videoSub_protune_iso = new settingSub_hero4_videoSub_protune_iso(m_camera, this);
    connect(this, &S::videoSettingProtuneISOUpdated, m_settingSub_hero4_videoSub_protune_iso,
            &settingSub_hero4_videoSub_protune_iso::getCameraInfo_video_protune_iso);
    m_settingSub_hero4_videoSub_protune_sharpness =
        new settingSub_hero4_videoSub_protune_sharpness(m_camera, this);
    connect(this, &S::videoSettingProtuneSharpnessUpdated, m_settingSub_hero4_videoSub_protune_sharpness,
            &settingSub_hero4_videoSub_protune_sharpness::getCameraInfo_video_protune_sharpness);
    m_settingSub_hero4_videoSub_protune_ev = new settingSub_hero4_videoSub_protune_ev(m_camera, this);
    connect(this, &S::videoSettingProtuneEVUpdated, m_settingSub_hero4_videoSub_protune_ev,
            &settingSub_hero4_videoSub_protune_ev::getCameraInfo_video_protune_ev);

    // Each list's accepted signal leads to one Accept slot, which names the command key for that
    // list.
    connect(m_settingSub_hero4_videoSub_mode, &QDialog::accepted, this, &S::modeAccept);
    connect(m_settingSub_hero4_videoSub_res, &QDialog::accepted, this, &S::resAccept);
    connect(m_settingSub_hero4_videoSub_fps, &QDialog::accepted, this, &S::fpsAccept);
    connect(m_settingSub_hero4_videoSub_fov, &QDialog::accepted, this, &S::fovAccept);
    connect(m_settingSub_hero4_videoSub_timelapse_interval, &QDialog::accepted, this,
            &S::timelapseIntervalAccept);
    connect(m_settingSub_hero4_videoSub_photo_interval, &QDialog::accepted, this, &S::intervalAccept);
    connect(m_settingSub_hero4_videoSub_looping, &QDialog::accepted, this, &S::loopingAccept);
    connect(m_settingSub_hero4_videoSub_protune_wb, &QDialog::accepted, this, &S::protuneWBAccept);
    connect(m_settingSub_hero4_videoSub_protune_color, &QDialog::accepted, this, &S::protuneColorAccept);
    connect(m_settingSub_hero4_videoSub_protune_iso, &QDialog::accepted, this, &S::protuneISOAccept);
    connect(m_settingSub_hero4_videoSub_protune_sharpness, &QDialog::accepted, this,
            &S::protuneSharpnessAccept);
    connect(m_settingSub_hero4_videoSub_protune_ev, &QDialog::accepted, this, &S::protuneEVAccept);
    // The cover is given all twelve lists, in optionList's index order.
    QVector<covered_screen> lists;
    for (int n = 0; n < 12; ++n)
        lists.append(covered_screen::of(optionList(n)));
    m_cover.set_screens(lists);
    m_poweroff = m_cover.cover();
}

settingSub_hero4_video::~settingSub_hero4_video()
{
    // Every list is created with this dialog as parent; the destructor also queues each list for
    // deletion.
    for (int n = 0; n < 12; ++n)
        optionList(n)->deleteLater();
}

hero4_option_list* settingSub_hero4_video::optionList(int n) const
{
    // listClicked passes a row_action value as the index, so this order is tied to that enum's
    // numbering; an index outside 0..11 gives nullptr.
    const hero4_option_list* lists[12] = {
        m_settingSub_hero4_videoSub_mode,
        m_settingSub_hero4_videoSub_res,
        m_settingSub_hero4_videoSub_fps,
        m_settingSub_hero4_videoSub_fov,
        m_settingSub_hero4_videoSub_photo_interval,
        m_settingSub_hero4_videoSub_timelapse_interval,
        m_settingSub_hero4_videoSub_looping,
        m_settingSub_hero4_videoSub_protune_wb,
        m_settingSub_hero4_videoSub_protune_color,
        m_settingSub_hero4_videoSub_protune_iso,
        m_settingSub_hero4_videoSub_protune_sharpness,
        m_settingSub_hero4_videoSub_protune_ev,
    };
    return n >= 0 && n < 12 ? const_cast<hero4_option_list*>(lists[n]) : nullptr;
}

void settingSub_hero4_video::getCameraInfo_video(cameraInfo info)
{
    // Only these fields are copied; any other field of m_info keeps whatever it held before.
    m_info.m_hero4NewFw = info.m_hero4NewFw;
    m_info.m_cameraModel = info.m_cameraModel;
    m_info.m_mode = info.m_mode;
    m_info.m_videoWindow = info.m_videoWindow;
    m_info.m_videoSubMode = info.m_videoSubMode;
    m_info.m_videoRes = info.m_videoRes;
    m_info.m_videoFps = info.m_videoFps;
    m_info.m_videoFov = info.m_videoFov;
    m_info.m_videoInterval = info.m_videoInterval;
    m_info.m_videoTimelapse = info.m_videoTimelapse;
    m_info.m_videoLooping = info.m_videoLooping;
    m_info.m_videoProtune = info.m_videoProtune;
    m_info.m_videoWb = info.m_videoWb;
    m_info.m_videoColor = info.m_videoColor;
    m_info.m_videoIso = info.m_videoIso;
    m_info.m_videoSharpness = info.m_videoSharpness;
    m_info.m_videoEv = info.m_videoEv;
    m_info.m_videoFormat = info.m_videoFormat;
    // The order matters: rows must be rebuilt first, because the saved row is checked against the
    // new count and writeRows writes into the widgets appendRow made.
    addListWidgetItem();
    // Restores the row touched before the refresh only if it still fits, e.g. a saved row 6 is
    // dropped when the new Looping menu has six rows (0 to 5).
    if (listWidget()->currentRow() < 0 && m_savedRow >= 0 && m_savedRow < listWidget()->count())
        listWidget()->setCurrentRow(m_savedRow);
    writeRows();
    listWidget()->setFocus();
}

void settingSub_hero4_video::addListWidgetItem()
{
    listWidget()->clear();
    // The firmware flag and Protune come live from the camera rather than from the snapshot, so
    // the layout follows the camera even while the snapshot lags.
    const menu_layout layout = video_menu_layout(m_info.m_cameraModel, m_camera->m_hero4_fw_new,
                                                 m_info.m_videoSubMode, m_camera->getCurrentVideoProtune());
    m_rows = layout.rows;
    // No layout for this model and sub-mode: the list stays empty and the heading keeps its old
    // picture and title.
    if (m_rows.isEmpty())
        return;
    // The title is passed to tr as Latin-1 text.
    setHeading(layout.picture, tr(layout.title.toLatin1().constData()));
    for (const menu_row& row : m_rows) {
        // The widget type chosen here is what writeRows tests to decide between value labels and
        // check boxes.
        if (row.isSwitch())
            appendRow(new ListCheckBoxItem(QString(), listWidget()));
        else
            appendRow(new ListLabelItem(QString(), QPixmap(), true, listWidget()));
    }
}

void settingSub_hero4_video::writeRows()
{
    const bool session = m_info.m_cameraModel == QLatin1String("GOPRO4 SESSION");
    if (session && m_info.m_videoSubMode == QLatin1String("Video")) {
        // The Session's video rows stay blank until the camera tells Protune.
        const QString protune = m_camera->getCurrentVideoProtune();
        // Until then the rows keep the empty text they were created with.
        if (protune != QLatin1String("ON") && protune != QLatin1String("OFF"))
            return;
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        const menu_row& row = m_rows[i];
        QWidget* widget = rowWidget(i);
        if (auto* label = qobject_cast<ListLabelItem*>(widget)) {
            QString value;
            switch (row.action) {
                case A::open_res:
                    value = m_info.m_videoRes;
                    break;
                case A::open_fps:
                    value = m_info.m_videoFps;
                    break;
                case A::open_fov:
                    value = m_info.m_videoFov;
                    break;
                case A::open_photo_interval:
                    value = m_info.m_videoInterval;
                    break;
                case A::open_timelapse_interval:
                    value = m_info.m_videoTimelapse;
                    break;
                case A::open_looping:
                    value = m_info.m_videoLooping;
                    break;
                case A::open_wb:
                    value = m_info.m_videoWb;
                    break;
                case A::open_color:
                    value = m_info.m_videoColor;
                    break;
                case A::open_iso:
                    // On the Session the ISO value is read live from the camera instead of from
                    // the snapshot.
                    value = session ? m_camera->getCurrentVideoIso() : m_info.m_videoIso;
                    break;
                case A::open_sharpness:
                    value = m_info.m_videoSharpness;
                    break;
                case A::open_ev:
                    value = m_info.m_videoEv;
                    break;
                default:
                    break;
            }
            // Example: label "Resolution : " and value "1080" show "Resolution : 1080"; an action
            // without a case shows the bare label.
            label->set_text(QLatin1String(row.label) + value);
        } else if (auto* box = qobject_cast<ListCheckBoxItem*>(widget)) {
            box->set_text(QLatin1String(row.label));
            switch (row.action) {
                case A::switch_lowlight:
                    // An unavailable low-light setting shows as partially checked, and
                    // switchPressed ignores a press on it in the same case.
                    if (!m_camera->is_available_hero4_low_light()) {
                        box->m_button->setTristate(true);
                        box->m_button->setCheckState(Qt::PartiallyChecked);
                    } else {
                        box->m_button->setChecked(on(m_camera->getCurrentVideoLowlight()));
                    }
                    break;
                case A::switch_spot:
                    box->m_button->setChecked(on(m_camera->getCurrentVideoSpot()));
                    break;
                case A::switch_protune:
                    box->m_button->setChecked(on(m_camera->getCurrentVideoProtune()));
                    break;
                case A::switch_sharpness:
                    box->m_button->setChecked(on(m_camera->getCurrentVideoSharpness()));
                    break;
                default:
                    break;
            }
        }
    }
}

void settingSub_hero4_video::listClicked(int row)
{
    qDebug() << "settingSub_hero4_video::listClicked row:" << row;
    // m_rows and the list widget are built together, so a valid row index names the same row in
    // both.
    if (row < 0 || row >= m_rows.size())
        return;
    const row_action action = m_rows[row].action;
    if (m_rows[row].isSwitch()) {
        switchPressed(row, action);
        return;
    }
    using S = settingSub_hero4_video;
    // Holds only open actions; switch rows have already returned above.
    static const QHash<int, void (S::*)(cameraInfo)> kUpdates{
        {int(A::open_res), &S::videoSettingResUpdated},
        {int(A::open_fps), &S::videoSettingFpsUpdated},
        {int(A::open_fov), &S::videoSettingFovUpdated},
        {int(A::open_photo_interval), &S::videoSettingPhotoIntervalUpdated},
        {int(A::open_timelapse_interval), &S::videoSettingTimelapseIntervalUpdated},
        {int(A::open_looping), &S::videoSettingLoopingUpdated},
        {int(A::open_wb), &S::videoSettingProtuneWBUpdated},
        {int(A::open_color), &S::videoSettingProtuneColorUpdated},
        {int(A::open_iso), &S::videoSettingProtuneISOUpdated},
        {int(A::open_sharpness), &S::videoSettingProtuneSharpnessUpdated},
        {int(A::open_ev), &S::videoSettingProtuneEVUpdated},
    };
    // Remembered so that sendChosen can restore the cursor to this row after the list is accepted.
    m_openedRow = row;
    const cameraInfo copy = m_info;
    emit(this->*kUpdates.value(int(action)))(copy);
    // The update signal above has already filled the list by the time it is shown.
    optionList(int(action))->show();
}

void settingSub_hero4_video::switchPressed(int row, row_action action)
{
    QString (camera::*read)() const = nullptr;
    const char* key = nullptr;
    switch (action) {
        case A::switch_lowlight:
            if (!m_camera->is_available_hero4_low_light())
                return;  // not available at these settings
            read = &camera::getCurrentVideoLowlight;
            key = "VIDEOLOWLIGHT";
            break;
        case A::switch_spot:
            read = &camera::getCurrentVideoSpot;
            key = "VIDEOSPOT";
            break;
        case A::switch_protune:
            read = &camera::getCurrentVideoProtune;
            key = "VIDEOPROTUNE";
            break;
        default:
            // Only switch_sharpness reaches here, since listClicked calls this for switch rows
            // alone.
            read = &camera::getCurrentVideoSharpness;
            key = "VIDEOSHARPNESS";
            qDebug() << "settingSub_hero4_video sharpness:" << m_camera->getCurrentVideoSharpness();
            break;
    }
    // Saved before any command, so the cursor returns to this row even when the state is unknown
    // and nothing is sent.
    m_savedRow = row;
    const QString now = (m_camera->*read)();
    // A state that is neither on nor off (not reported yet) has no opposite.
    if (now == QLatin1String("ON"))
        m_camera->setCmdQueueData(QLatin1String(key) + QStringLiteral(",OFF"));
    else if (now == QLatin1String("OFF"))
        m_camera->setCmdQueueData(QLatin1String(key) + QStringLiteral(",ON"));
}

void settingSub_hero4_video::sendChosen(const char* key, hero4_option_list* list)
{
    m_savedRow = m_openedRow;
    m_settingKey = QLatin1String(key);
    // The key is stored even when no value follows.
    const std::optional<QString> value = list->chosenValue();
    // Left with the back key, or a list without rows: nothing to send.
    if (!value)
        return;
    m_settingValue = *value;
    // Example: accepting "1080" on the resolution list emits ("VIDEORES", "1080").
    emit setCameraSetting_video(m_settingKey, m_settingValue);
}

void settingSub_hero4_video::modeAccept()
{
    sendChosen("VIDEO_SUB", m_settingSub_hero4_videoSub_mode);
}

void settingSub_hero4_video::resAccept()
{
    sendChosen("VIDEORES", m_settingSub_hero4_videoSub_res);
    qDebug() << "CMD :: " << m_settingKey << "param :: " << m_settingValue;
}

void settingSub_hero4_video::fpsAccept()
{
    sendChosen("VIDEOFPS", m_settingSub_hero4_videoSub_fps);
}

void settingSub_hero4_video::fovAccept()
{
    sendChosen("VIDEOFOV", m_settingSub_hero4_videoSub_fov);
}

void settingSub_hero4_video::timelapseIntervalAccept()
{
    sendChosen("VIDEO TO TIMELAPSE", m_settingSub_hero4_videoSub_timelapse_interval);
}

void settingSub_hero4_video::intervalAccept()
{
    sendChosen("VIDEOINTERVAL", m_settingSub_hero4_videoSub_photo_interval);
}

void settingSub_hero4_video::loopingAccept()
{
    qDebug() << "m_settingSub_hero4_videoSub_looping->listWidget()->currentRow() :: "
             << m_settingSub_hero4_videoSub_looping->listWidget()->currentRow();
    sendChosen("VIDEOLOOPING", m_settingSub_hero4_videoSub_looping);
}

void settingSub_hero4_video::protuneWBAccept()
{
    sendChosen("VIDEOWB", m_settingSub_hero4_videoSub_protune_wb);
}

void settingSub_hero4_video::protuneColorAccept()
{
    sendChosen("VIDEOCOLOR", m_settingSub_hero4_videoSub_protune_color);
}

void settingSub_hero4_video::protuneISOAccept()
{
    sendChosen("VIDEOISO", m_settingSub_hero4_videoSub_protune_iso);
}

void settingSub_hero4_video::protuneSharpnessAccept()
{
    sendChosen("VIDEOSHARPNESS", m_settingSub_hero4_videoSub_protune_sharpness);
}

void settingSub_hero4_video::protuneEVAccept()
{
    sendChosen("VIDEOEV", m_settingSub_hero4_videoSub_protune_ev);
}

void settingSub_hero4_video::menuExited()
{
    // Clears the selection so that no row is current when the dialog closes.
    listWidget()->setCurrentRow(-1);
    accept();
}

void settingSub_hero4_video::itemChanged(int)
{
    // A user move forgets the saved row, so the next refresh does not pull the cursor back.
    m_savedRow = -1;
}

void settingSub_hero4_video::ombra_powerOff()
{
    qDebug() << "settingSub_hero4_video::ombra_powerOff :";
    m_cover.power_off();
}

void settingSub_hero4_video::ombra_powersave()
{
    m_cover.powersave();
}

void settingSub_hero4_video::ombra_powersave_awake()
{
    m_cover.awake();
}

void settingSub_hero4_video::slot_operation_stop_record()
{
    qDebug() << "settingSub_hero4_video::slot_operation_stop_record";
    // Stopping a recording from the menu is queued as a camera command.
    m_camera->setCmdQueueData(QStringLiteral("OPERATION,STOP"));
}

void settingSub_hero4_video::showEvent(QShowEvent* event)
{
    // A fresh opening starts with no saved row, so a row from an earlier visit is not restored.
    m_savedRow = -1;
    MenuDialog::showEvent(event);
}

void settingSub_hero4_video::hideEvent(QHideEvent* event)
{
    // The cover's screens are dealt with before the base class hides the dialog.
    m_cover.hide_open_screen();
    m_poweroff->black_show();
    m_poweroff->hide();
    MenuDialog::hideEvent(event);
}
