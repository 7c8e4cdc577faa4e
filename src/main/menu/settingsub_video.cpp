/*
 * Builds the video menu and its three option lists. A snapshot from the root copies the video
 * fields, then rebuilds and labels the rows for the model. Clicking a row pushes the snapshot to
 * the matching list and shows it. When the list is accepted, its handler sends one key and value
 * through send(), which emits setCameraSetting_video. The screen cover covers the menu and its
 * lists for power save and power-off.
 */
#include "settingsub_video.h"

#include "camera.h"
#include "hero3_menu_rows.h"
#include "list_items_b.h"
#include "menu_list_widget_b.h"
#include "settingsub_video_lists.h"

#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using namespace hero3_menu;

settingSub_video::settingSub_video(camera* cam, QWidget* parent)
    : MenuDialog(parent), m_class_camera(cam), m_cover(this)
{
    setObjectName(QStringLiteral("settingSub_video"));
    setHeading(QStringLiteral(":/main/images/menu/kv_icon_video_set.png"), tr("Video setting"));
    connect(menuList(), &MenuListWidget::listClicked, this, &settingSub_video::listClicked);
    connect(menuList(), &MenuListWidget::itemChanged, this, &settingSub_video::itemChanged);
    connect(menuList(), &MenuListWidget::menuExited, this, &settingSub_video::menuExited);
    connect(cam, &camera::sig_start_record, this, &MenuDialog::slot_start_record);
    connect(cam, &camera::sig_start_record, menuList(), &MenuListWidget::slot_start_record);
    connect(cam, &camera::sig_stop_record, this, &MenuDialog::slot_stop_record);
    connect(cam, &camera::sig_stop_record, menuList(), &MenuListWidget::slot_stop_record);
    // The list's request to stop a recording comes back here and is queued to the camera as
    // "OPERATION,STOP".
    connect(menuList(), &MenuListWidget::sig_operation_stop_record, this,
            &settingSub_video::slot_operation_stop_record);

    // Each list is a child of this menu and gets a snapshot only through its own signal, which
    // listClicked emits just before showing it.
    m_settingSub_videoSub_res = new settingSub_videoSub_res(cam, this);
    connect(this, &settingSub_video::videoSettingResUpdated, m_settingSub_videoSub_res,
            &settingSub_videoSub_res::getCameraInfo_video_res);
    m_settingSub_videoSub_fps = new settingSub_videoSub_fps(cam, this);
    connect(this, &settingSub_video::videoSettingFpsUpdated, m_settingSub_videoSub_fps,
            &settingSub_videoSub_fps::getCameraInfo_video_fps);
    m_settingSub_videoSub_fov = new settingSub_videoSub_fov(cam, this);
    connect(this, &settingSub_video::videoSettingFovUpdated, m_settingSub_videoSub_fov,
            &settingSub_videoSub_fov::getCameraInfo_video_fov);

    // A list closed with accept() calls the matching handler; each handler passes the row of this
    // menu that opened its list.
    connect(m_settingSub_videoSub_res, &QDialog::accepted, this, &settingSub_video::resAccept);
    connect(m_settingSub_videoSub_fps, &QDialog::accepted, this, &settingSub_video::fpsAccept);
    connect(m_settingSub_videoSub_fov, &QDialog::accepted, this, &settingSub_video::fovAccept);

    // The three lists are registered with the cover, and hideEvent asks the cover to hide
    // whichever of them is open.
    m_cover.set_screens({covered_screen::of(m_settingSub_videoSub_res),
                         covered_screen::of(m_settingSub_videoSub_fps),
                         covered_screen::of(m_settingSub_videoSub_fov)});
    m_poweroffWidget = m_cover.cover();
}

settingSub_video::~settingSub_video() = default;

// Rebuilds from scratch on each snapshot. Lists models get three empty label rows, which
// getCameraInfo_video labels afterwards. The White gets one radio row per mode, labelled as
// "resolution/fps". Any other model gets no rows.
void settingSub_video::addListWidgetItem()
{
    listWidget()->clear();
    const QString& model = m_cameraInfo.m_cameraModel;
    if (hasVideoLists(model)) {
        for (int i = 0; i < 3; ++i)
            appendRow(new ListLabelItem(QString(), QPixmap(), true, this));
    } else if (model == kWhite) {
        // The White's modes depend on the video standard held in the snapshot.
        for (const white_mode& mode : whiteModes(m_cameraInfo.m_videoFormat))
            appendRow(new ListRadioItem(mode.res + QLatin1Char('/') + mode.fps, listWidget()));
    }
}

// Copies only the video fields, so every other field of m_cameraInfo keeps its earlier value.
void settingSub_video::getCameraInfo_video(cameraInfo info)
{
    m_cameraInfo.m_cameraModel = info.m_cameraModel;
    m_cameraInfo.m_videoRes = info.m_videoRes;
    m_cameraInfo.m_videoFps = info.m_videoFps;
    m_cameraInfo.m_videoFov = info.m_videoFov;
    m_cameraInfo.m_h3Protune = info.m_h3Protune;
    m_cameraInfo.m_videoFormat = info.m_videoFormat;
    addListWidgetItem();
    // The rebuild clears the current row. If a list sent a setting since the menu was shown, the
    // row that opened it is highlighted again. Example: after a frame-rate choice m_restoreRow is
    // 1, so the rebuilt menu comes back on the frame-rate row.
    if (listWidget()->currentRow() < 0 && m_restoreRow >= 0)
        listWidget()->setCurrentRow(m_restoreRow);

    const QString& model = m_cameraInfo.m_cameraModel;
    if (hasVideoLists(model)) {
        const QString texts[] = {tr("Resolution : ") + m_cameraInfo.m_videoRes,
                                 tr("Frame per second : ") + m_cameraInfo.m_videoFps,
                                 tr("Field of view : ") + m_cameraInfo.m_videoFov};
        for (int i = 0; i < 3; ++i) {
            // qobject_cast passes over any missing or non-label row, so such a row gets no text.
            if (auto* row = qobject_cast<ListLabelItem*>(rowWidget(i)))
                row->set_text(texts[i]);
        }
    } else if (model == kWhite) {
        // If rowWidget gives no radio row for the index of the current mode, nothing is checked.
        const int checked = whiteModeChecked(m_cameraInfo);
        if (auto* row = qobject_cast<ListRadioItem*>(rowWidget(checked)))
            row->m_button->setChecked(true);
    }
    listWidget()->setFocus(Qt::OtherFocusReason);
}

void settingSub_video::itemChanged(int)
{
    // Moving the highlight by hand drops the row kept for the next rebuild.
    m_restoreRow = -1;
}

void settingSub_video::listClicked(int row)
{
    qDebug() << "settingSub_video::listClicked row:" << row;
    const QString& model = m_cameraInfo.m_cameraModel;
    if (hasVideoLists(model)) {
        // The snapshot is pushed before show(), so the list is filled before it appears.
        switch (row) {
            case 0:
                emit videoSettingResUpdated(m_cameraInfo);
                m_settingSub_videoSub_res->show();
                break;
            case 1:
                emit videoSettingFpsUpdated(m_cameraInfo);
                m_settingSub_videoSub_fps->show();
                break;
            case 2:
                emit videoSettingFovUpdated(m_cameraInfo);
                m_settingSub_videoSub_fov->show();
                break;
            default:
                break;
        }
    } else if (model == kWhite) {
        const QVector<white_mode> modes = whiteModes(m_cameraInfo.m_videoFormat);
        // A row outside the mode table sends nothing, but the menu closes either way. Example: row
        // 2 sends that mode's resolution as VIDEORES, then its frame rate as VIDEOFPS.
        if (row >= 0 && row < modes.size()) {
            send(QStringLiteral("VIDEORES"), modes[row].res);
            send(QStringLiteral("VIDEOFPS"), modes[row].fps);
        }
        accept();
    }
}

void settingSub_video::menuExited()
{
    listWidget()->setCurrentRow(-1);
    accept();
}

// Every setting this menu sends passes through here, which leaves the last key and value in m_cmd
// and m_param.
void settingSub_video::send(const QString& key, const QString& value)
{
    m_cmd = key;
    m_param = value;
    emit setCameraSetting_video(m_cmd, m_param);
}

void settingSub_video::listAccepted(hero3_radio_list* list, int menuRow, const char* key)
{
    // The opening row is kept even when the list closed without a choice.
    m_restoreRow = menuRow;
    QString value;
    if (list->chosen(&value))
        send(QLatin1String(key), value);
}

void settingSub_video::resAccept()
{
    listAccepted(m_settingSub_videoSub_res, 0, "VIDEORES");
}

void settingSub_video::fpsAccept()
{
    listAccepted(m_settingSub_videoSub_fps, 1, "VIDEOFPS");
}

void settingSub_video::fovAccept()
{
    listAccepted(m_settingSub_videoSub_fov, 2, "VIDEOFOV");
}

void settingSub_video::slot_operation_stop_record()
{
    qDebug() << Q_FUNC_INFO << __LINE__;
    m_class_camera->setCmdQueueData(QStringLiteral("OPERATION,STOP"));
}

void settingSub_video::ombra_powerOff()
{
    qDebug() << "settingSub_video::ombra_powerOff :";
    m_cover.power_off();
}

void settingSub_video::ombra_powersave()
{
    m_cover.powersave();
}

void settingSub_video::ombra_powersave_awake()
{
    m_cover.awake();
}

void settingSub_video::showEvent(QShowEvent* event)
{
    m_restoreRow = -1;
    listWidget()->setCurrentRow(0);
    QDialog::showEvent(event);
}

void settingSub_video::hideEvent(QHideEvent* event)
{
    // The open list is hidden and the cover is reset to black and hidden, so the next opening
    // starts uncovered.
    m_cover.hide_open_screen();
    m_poweroffWidget->black_show();
    m_poweroffWidget->hide();
    MenuDialog::hideEvent(event);
}
