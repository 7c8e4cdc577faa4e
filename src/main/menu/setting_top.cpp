/*
 * Shows the camera settings root: one row per settings group that the camera model offers, each
 * row opening its sub-screen after pushing the current cameraInfo to it. Sub-screens send
 * key/value changes back through camProtocolCMD_send, which remembers the row of the key's group
 * and re-emits the change as setCameraSetting. When fresh camera info arrives in getCameraInfo,
 * the list is rebuilt and that remembered row is put back under the cursor, unless the user has
 * moved it since. m_cover handles power-off, power save and hide for the sub-screens.
 */
#include "setting_top.h"

#include "activation_list.h"
#include "camera.h"
#include "hero3_menu_rows.h"
#include "list_items_b.h"
#include "menu_list_widget_b.h"
#include "settingsub_burst.h"
#include "settingsub_continuous.h"
#include "settingsub_photo.h"
#include "settingsub_timelapse.h"
#include "settingsub_video.h"

#include <QDebug>
#include <QListWidget>

using namespace hero3_menu;

namespace {

// What a group's row shows, and which keys its menu sends.
struct group_row {
    const char* icon;
    // This points to the cameraInfo member that holds the row's text; it is read with .* when the
    // rows are built.
    QString cameraInfo::*text;
    // A row has up to three keys. Unused slots are zero-initialised to null, and
    // camProtocolCMD_send skips them.
    const char* keys[3];
};

// The table is indexed by int(group), so its entries must stay in the order of group's
// enumerators.
const group_row kGroupRows[] = {
    {":/main/images/menu/kv_icon_video_set.png",
     &cameraInfo::m_h3VideoWindow,
     {"VIDEORES", "VIDEOFPS", "VIDEOFOV"}},
    {":/main/images/menu/kv_icon_photo_set.png", &cameraInfo::m_photoWindow, {"PHOTORES"}},
    {":/main/images/menu/kv_icon_continuous_set.png", &cameraInfo::m_h3Continuous, {"PHOTOSPS"}},
    {":/main/images/menu/kv_icon_burst_set.png", &cameraInfo::m_h3Burst, {"MULTIBURST"}},
    {":/main/images/menu/kv_icon_timelapse_set.png", &cameraInfo::m_h3Timelapse, {"MULTITIMELAPSE"}},
};

}  // namespace

settingTop::settingTop(camera* cam, QWidget* parent) : MenuDialog(parent), m_class_camera(cam), m_cover(this)
{
    setObjectName(QStringLiteral("settingTop"));
    setHeading(QStringLiteral(":/main/images/menu/kv_icon_settings.png"), tr("Settings"));
    connect(menuList(), &MenuListWidget::listClicked, this, &settingTop::listClicked);
    connect(menuList(), &MenuListWidget::itemChanged, this, &settingTop::itemChanged);
    connect(menuList(), &MenuListWidget::menuExited, this, &settingTop::menuExited);
    // Record start and stop reach both the dialog and its list.
    connect(cam, &camera::sig_start_record, this, &MenuDialog::slot_start_record);
    connect(cam, &camera::sig_start_record, menuList(), &MenuListWidget::slot_start_record);
    connect(cam, &camera::sig_stop_record, this, &MenuDialog::slot_stop_record);
    connect(cam, &camera::sig_stop_record, menuList(), &MenuListWidget::slot_stop_record);
    connect(menuList(), &MenuListWidget::sig_operation_stop_record, this,
            &settingTop::slot_operation_stop_record);

    m_settingSub_video = new settingSub_video(cam, this);
    connect(this, &settingTop::videoSettingUpdated, m_settingSub_video,
            &settingSub_video::getCameraInfo_video);
    m_settingSub_photo = new settingSub_photo(cam, this);
    connect(this, &settingTop::photoSettingUpdated, m_settingSub_photo,
            &settingSub_photo::getCameraInfo_photo);
    m_settingSub_continuous = new settingSub_continuous(cam, this);
    connect(this, &settingTop::continuousSettingUpdated, m_settingSub_continuous,
            &settingSub_continuous::getCameraInfo_continuous);
    m_settingSub_burst = new settingSub_burst(cam, this);
    connect(this, &settingTop::burstSettingUpdated, m_settingSub_burst,
            &settingSub_burst::getCameraInfo_burst);
    m_settingSub_timelapse = new settingSub_timelapse(cam, this);
    connect(this, &settingTop::timelapseSettingUpdated, m_settingSub_timelapse,
            &settingSub_timelapse::getCameraInfo_timelapse);
    m_settingSub_activation = new settingSub_activation(this);

    connect(m_settingSub_video, &settingSub_video::setCameraSetting_video, this,
            &settingTop::camProtocolCMD_send);
    connect(m_settingSub_photo, &settingSub_photo::setCameraSetting_photo, this,
            &settingTop::camProtocolCMD_send);
    connect(m_settingSub_continuous, &settingSub_continuous::setCameraSetting_continuous, this,
            &settingTop::camProtocolCMD_send);
    connect(m_settingSub_burst, &settingSub_burst::setCameraSetting_burst, this,
            &settingTop::camProtocolCMD_send);
    connect(m_settingSub_timelapse, &settingSub_timelapse::setCameraSetting_timelapse, this,
            &settingTop::camProtocolCMD_send);

    // The six sub-screens are handed to m_cover, and m_poweroffWidget is taken from it after that.
    m_cover.set_screens({covered_screen::powered_off_by(m_settingSub_video),
                         covered_screen::of(m_settingSub_photo), covered_screen::of(m_settingSub_continuous),
                         covered_screen::of(m_settingSub_burst), covered_screen::of(m_settingSub_timelapse),
                         covered_screen::of(m_settingSub_activation)});
    m_poweroffWidget = m_cover.cover();
}

settingTop::~settingTop() = default;

QVector<settingTop::group> settingTop::groups() const
{
    // The model decides the rows. For example, a Silver model gets video, photo, burst and
    // timelapse, so row 2 is burst; an unknown model gets no rows.
    const QString& model = m_cameraInfo.m_cameraModel;
    if (model == kPlusBlack || model == kBlack)
        return {group::video, group::photo, group::continuous, group::burst, group::timelapse};
    if (model == kPlusSilver || model == kSilver)
        return {group::video, group::photo, group::burst, group::timelapse};
    if (model == kWhite)
        return {group::video, group::timelapse};
    return {};
}

void settingTop::addListWidgetItem()
{
    // clear() also drops the current row, which is why getCameraInfo restores it afterwards.
    listWidget()->clear();
    for (group g : groups()) {
        const group_row& row = kGroupRows[int(g)];
        appendRow(new ListLabelItem(m_cameraInfo.*row.text, QPixmap(QLatin1String(row.icon)), true, this));
    }
}

void settingTop::getCameraInfo(cameraInfo info)
{
    // Only these fields are copied; any other member of m_cameraInfo keeps its old value.
    m_cameraInfo.m_cameraModel = info.m_cameraModel;
    m_cameraInfo.m_h3VideoWindow = info.m_h3VideoWindow;
    m_cameraInfo.m_videoRes = info.m_videoRes;
    m_cameraInfo.m_videoFps = info.m_videoFps;
    m_cameraInfo.m_videoFov = info.m_videoFov;
    m_cameraInfo.m_photoWindow = info.m_photoWindow;
    m_cameraInfo.m_videoFormat = info.m_videoFormat;
    m_cameraInfo.m_h3Continuous = info.m_h3Continuous;
    m_cameraInfo.m_h3Burst = info.m_h3Burst;
    m_cameraInfo.m_h3Timelapse = info.m_h3Timelapse;
    m_cameraInfo.m_h3Protune = info.m_h3Protune;

    addListWidgetItem();
    // An open video sub-screen is updated live; the other sub-screens are refreshed only when they
    // are opened.
    if (hasVideoLists(m_cameraInfo.m_cameraModel) && !m_settingSub_video->isHidden())
        emit videoSettingUpdated(m_cameraInfo);
    // After the rebuild the list has no current row, so the row of the last sent setting is
    // restored. For example, a "VIDEOFPS" change returns the cursor to row 0.
    if (listWidget()->currentRow() < 0 && m_restoreRow >= 0)
        listWidget()->setCurrentRow(m_restoreRow);
    listWidget()->setFocus(Qt::OtherFocusReason);
}

void settingTop::itemChanged(int)
{
    // Any move of the cursor cancels the pending restore.
    m_restoreRow = -1;
}

void settingTop::listClicked(int row)
{
    qDebug() << "settingsTop::listClicked row:" << row;
    const QVector<group> offered = groups();
    // row indexes the groups offered now, not kGroupRows.
    if (row < 0 || row >= offered.size())
        return;
    switch (offered[row]) {
        case group::video:
            emit videoSettingUpdated(m_cameraInfo);
            m_settingSub_video->show();
            break;
        case group::photo:
            emit photoSettingUpdated(m_cameraInfo);
            m_settingSub_photo->show();
            break;
        case group::continuous:
            emit continuousSettingUpdated(m_cameraInfo);
            m_settingSub_continuous->show();
            break;
        case group::burst:
            emit burstSettingUpdated(m_cameraInfo);
            m_settingSub_burst->show();
            break;
        case group::timelapse:
            emit timelapseSettingUpdated(m_cameraInfo);
            m_settingSub_timelapse->show();
            break;
    }
}

void settingTop::camProtocolCMD_send(QString key, QString value)
{
    const QVector<group> offered = groups();
    for (int row = 0; row < offered.size(); ++row) {
        // For example, on a Silver model the key "MULTIBURST" sets m_restoreRow to 2. A key found
        // in no offered group leaves m_restoreRow unchanged.
        for (const char* k : kGroupRows[int(offered[row])].keys) {
            if (k && key == QLatin1String(k))
                m_restoreRow = row;
        }
    }
    emit setCameraSetting(key, value);
}

void settingTop::menuExited()
{
    qDebug() << "settingTop::menuExited :";
    emit settingMenuExited();
    accept();
}

void settingTop::slot_operation_stop_record()
{
    qDebug() << Q_FUNC_INFO << __LINE__;
    // The list's stop request is queued to the camera as the command "OPERATION,STOP".
    m_class_camera->setCmdQueueData(QStringLiteral("OPERATION,STOP"));
}

void settingTop::ombra_powerOff()
{
    qDebug() << "settingTop::ombra_powerOff :";
    m_cover.power_off();
}

void settingTop::ombra_powersave()
{
    m_cover.powersave();
}

void settingTop::ombra_powersave_awake()
{
    m_cover.awake();
}

void settingTop::showEvent(QShowEvent* event)
{
    // Each opening starts on the first row with no restore pending.
    m_restoreRow = -1;
    listWidget()->setCurrentRow(0);
    QDialog::showEvent(event);
}

void settingTop::hideEvent(QHideEvent* event)
{
    // Hiding closes any open sub-screen, then calls black_show on the power-off widget before
    // hiding it.
    m_cover.hide_open_screen();
    m_poweroffWidget->black_show();
    m_poweroffWidget->hide();
    MenuDialog::hideEvent(event);
}
