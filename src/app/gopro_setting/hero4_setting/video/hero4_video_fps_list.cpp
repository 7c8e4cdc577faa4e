/*
 * Builds the frame-rate list at run time rather than from a fixed table. Each build asks
 * hero4_rates::frame_rates for the rates matching the camera's current settings, adds the
 * no-preview mark, and checks the camera's rate. rebuild runs on each show and on each camera
 * status while the window is active. A click looks the list up again instead of trusting the rows
 * on screen, warns when the two differ, and queues "VIDEOFPS,<rate>" only when the rate changes.
 */
#include "hero4_video_fps_list.h"

#include "camera.h"
#include "hero4_frame_rate_table.h"
#include "hero4_setting_tables.h"
#include "sharing.h"

#include <QDebug>

// The list's debug lines: the function, "@" and the line; a value follows
// after a further "@".
#define FPS_LOG qDebug() << Q_FUNC_INFO << "@" << __LINE__

namespace {

// Six values key the table. The firmware generation comes from sharing and the rest from the
// camera, with the video format read through getCurrentCvbs.
hero4_rates::rate_list list_now(const camera& cam, sharing& share)
{
    hero4_rates::rate_key key;
    key.model = cam.connectedModel();
    key.video_sub_mode = cam.getCurrentVideoSubMode();
    key.resolution = cam.getCurrentVideoRes();
    key.format = cam.getCurrentCvbs();
    key.new_firmware = share.is_new_gopro_hero4();
    key.protune = cam.getCurrentVideoProtune();
    return hero4_rates::frame_rates(key, Program::RemoteUiA);
}

// The rows' values alone, for comparing with rate_list::rates.
QStringList values_of(const QVector<menu::shown_row>& rows)
{
    QStringList out;
    for (const menu::shown_row& row : rows)
        out << row.value;
    return out;
}

}  // namespace

hero4_video_setting_fps::hero4_video_setting_fps(QWidget* parent, sharing* share)
    : table_menu(parent, hero4_pictures(share), "hero4_video_setting_fps")
{
    set_heading("Frame Per Second", HERO4_PICTURES "hero4_recording_video_fps.png");
    // A status while the list is open, such as a new resolution, rebuilds the rows at once.
    connect(m_camera, &camera::readycamstatus, this, &hero4_video_setting_fps::slot_cam_status_changed);
    follow_recording();
    connect_list(this);
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_video_setting_fps::sig_hide_hero4_video_setting_fps);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_video_setting_fps::sig_change_hero4_video_setting_fps);
}

QVector<menu::shown_row> hero4_video_setting_fps::rows_now() const
{
    const hero4_rates::rate_list list = list_now(*m_camera, *m_sharing);
    QVector<menu::shown_row> rows;
    for (int i = 0; i < list.rates.size(); ++i) {
        menu::shown_row row;
        row.kind = menu::row_kind::radio;
        row.value = list.rates[i];
        row.text = row.value;
        // No live picture at this rate while the camera is in video mode.
        if (!m_camera->isPreviewOK(m_camera->getCurrentVideoRes(), row.value) &&
            m_camera->getCurrentMode() == QLatin1String("VIDEO"))
            row.text += QLatin1String(menu::kNoPreviewMark);
        // Kept as the row's index in list.rates, the same index rate_at takes on a click.
        row.source = i;
        rows << row;
    }
    // An index outside the rows, such as a negative one, leaves every row unchecked.
    const int checked = list.checked_row(m_camera->getCurrentVideoFps());
    if (checked >= 0 && checked < rows.size())
        rows[checked].checked = true;
    return rows;
}

void hero4_video_setting_fps::rebuild()
{
    const QVector<menu::shown_row> rows = rows_now();
    put_rows(rows);
    // show_current receives the checked row found among the rows just built.
    show_current(menu::checked_row(rows));
    take_focus();
}

void hero4_video_setting_fps::showEvent(QShowEvent* event)
{
    FPS_LOG;
    table_menu::showEvent(event);
    rebuild();
}

void hero4_video_setting_fps::hideEvent(QHideEvent* event)
{
    FPS_LOG;
    menu_dialog::hideEvent(event);
    emit sig_menu_hidden();
}

void hero4_video_setting_fps::slot_cam_status_changed()
{
    // An inactive window keeps its old rows; a click then resolves against a fresh lookup.
    if (!isActiveWindow())
        return;
    rebuild();
}

void hero4_video_setting_fps::slot_item_clicked(int row)
{
    FPS_LOG << "@" << row;
    // Reset so that an empty or unchanged rate queues nothing. With the camera at "60", clicking
    // "60" just closes, while clicking "30" emits sig_menu_changed and queues "VIDEOFPS,30".
    m_sharing->setting_changed = false;
    QString command = QStringLiteral("VIDEOFPS");
    // The row is resolved against the camera's state of this moment, which
    // is the list on the screen unless a status changed it without a
    // rebuild (another window was active then).
    const hero4_rates::rate_list list = list_now(*m_camera, *m_sharing);
    // Only a warning: the click still goes by the fresh list, so the row index may name a
    // different rate from the one shown.
    if (list.rates != values_of(shown_rows()))
        qWarning() << "hero4_video_setting_fps: the rows shown" << values_of(shown_rows())
                   << "are not the camera's list" << list.rates << "; row" << row
                   << "taken from the camera's";
    // Empty when the fresh list gives no rate for this row, and then no command is sent.
    const QString rate = list.rate_at(row);
    if (!rate.isEmpty()) {
        if (m_camera->getCurrentVideoFps() != rate)
            m_sharing->setting_changed = true;
        command += QLatin1Char(',') + rate;
    }
    if (m_sharing->setting_changed) {
        emit sig_menu_changed();
        m_camera->setCmdQueueData(command);
    }
    // The list closes whether or not a command was queued.
    close();
}

void hero4_video_setting_fps::slot_item_changed(int row)
{
    FPS_LOG << "@" << row;
}

void hero4_video_setting_fps::slot_menu_exited()
{
    FPS_LOG;
    close();
}

// Queues the stop-recording operation on the camera's command queue.
void hero4_video_setting_fps::slot_operation_stop_record()
{
    FPS_LOG;
    m_camera->setCmdQueueData(QStringLiteral("OPERATION,STOP"));
}
