/*
 * Fills the HERO4 video option lists. Each getCameraInfo_ slot turns a snapshot into the list's
 * rows through a hero4_video table function and marks the snapshot's current value. Resolution,
 * frame rate and field of view build a list_state and go through fill, which can also change the
 * heading per case. The rest call setOptions directly, with heading and picture fixed in the
 * constructor. The mode, low light, spot meter and Protune lists are built with a null camera and
 * read only the snapshot; the others may also read the camera's live state or firmware.
 */
#include "hero4_video_lists.h"

#include "camera.h"
#include "hero4_video_tables.h"

#include <QDebug>

using namespace hero4_video;

namespace {

// The shared heading picture of the white balance, color, ISO, sharpness, EV, mode, low light,
// spot meter and Protune lists, built once at static initialisation.
const QString kVideoSet = QLatin1String(kPictureVideoSet);

// Fills `list` from a table's rows: the picture and `title` when the case
// has a picture (else the title bar stays as it was), the rows, the mark.
void fill(hero4_option_list* list, const list_rows& rows, const QString& title, const QString& current)
{
    if (!rows.picture.isEmpty())
        list->setHeading(rows.picture, title);
    // The table's lone_taken flag chooses lone_row::taken; otherwise lone_row::as_any is passed.
    list->setOptions(
        rows.rows, current,
        rows.lone_taken ? hero4_option_list::lone_row::taken : hero4_option_list::lone_row::as_any);
}

}  // namespace

settingSub_hero4_videoSub_res::settingSub_hero4_videoSub_res(camera* cam, QWidget* parent)
    : hero4_option_list(cam, parent, "settingSub_hero4_videoSub_res")
{
}

void settingSub_hero4_videoSub_res::getCameraInfo_video_res(cameraInfo info)
{
    // Only model, window and sub-mode are kept in m_info. The resolution mark is taken from the
    // snapshot directly and is not stored.
    m_info.m_cameraModel = info.m_cameraModel;
    m_info.m_videoWindow = info.m_videoWindow;
    m_info.m_videoSubMode = info.m_videoSubMode;
    list_state s;
    s.model = m_info.m_cameraModel;
    s.sub_mode = m_info.m_videoSubMode;
    // Protune comes from the camera's live state, not from the snapshot.
    s.protune = m_class_camera->getCurrentVideoProtune();
    fill(this, resolutions(s), tr("Resolution"), info.m_videoRes);
}

settingSub_hero4_videoSub_fps::settingSub_hero4_videoSub_fps(camera* cam, QWidget* parent)
    : hero4_option_list(cam, parent, "settingSub_hero4_videoSub_fps")
{
}

void settingSub_hero4_videoSub_fps::getCameraInfo_video_fps(cameraInfo info)
{
    list_state s;
    s.model = info.m_cameraModel;
    // new_firmware is set for every model. protune is set only on the Session branch and otherwise
    // stays at its default.
    s.new_firmware = m_class_camera->m_hero4_fw_new;
    // On a Session, all four inputs are read from the camera, so a snapshot with an older sub-mode
    // or resolution does not affect the rows. On a Black or Silver they all come from the
    // snapshot.
    if (s.model == QLatin1String("GOPRO4 SESSION")) {
        // The Session's list follows the camera of this moment.
        s.sub_mode = m_class_camera->getCurrentSubMode();
        s.format = m_class_camera->getCurrentCvbs();
        s.protune = m_class_camera->getCurrentVideoProtune();
        s.resolution = m_class_camera->getCurrentVideoRes();
    } else {
        s.sub_mode = info.m_videoSubMode;
        s.format = info.m_videoFormat;
        s.resolution = info.m_videoRes;
    }
    fill(this, frame_rates(s), tr("Frame per second"), info.m_videoFps);
}

settingSub_hero4_videoSub_fov::settingSub_hero4_videoSub_fov(camera* cam, QWidget* parent)
    : hero4_option_list(cam, parent, "settingSub_hero4_videoSub_fov")
{
}

void settingSub_hero4_videoSub_fov::getCameraInfo_video_fov(cameraInfo info)
{
    list_state s;
    s.model = info.m_cameraModel;
    // Resolution and frame rate always come from the snapshot. Only on a Session do sub-mode and
    // Protune come from the camera; elsewhere Protune keeps its default.
    s.resolution = info.m_videoRes;
    s.frame_rate = info.m_videoFps;
    if (s.model == QLatin1String("GOPRO4 SESSION")) {
        s.sub_mode = m_class_camera->getCurrentSubMode();
        s.protune = m_class_camera->getCurrentVideoProtune();
    } else {
        s.sub_mode = info.m_videoSubMode;
    }
    fill(this, fields_of_view(s), tr("Field of view"), info.m_videoFov);
}

settingSub_hero4_videoSub_photo_interval::settingSub_hero4_videoSub_photo_interval(camera* cam,
                                                                                   QWidget* parent)
    : hero4_option_list(cam, parent, "settingSub_hero4_videoSub_interval", tr("Interval"),
                        QLatin1String(kPicturePhoto))
{
}

void settingSub_hero4_videoSub_photo_interval::getCameraInfo_video_photo_interval(cameraInfo info)
{
    // The interval, time lapse and looping lists depend only on the model; the mark is the
    // snapshot's value for that list.
    setOptions(photo_intervals(info.m_cameraModel), info.m_videoInterval);
}

settingSub_hero4_videoSub_timelapse_interval::settingSub_hero4_videoSub_timelapse_interval(camera* cam,
                                                                                           QWidget* parent)
    : hero4_option_list(cam, parent, "settingSub_hero4_videoSub_timelapse_interval", tr("Interval"),
                        QLatin1String(kPictureTimeLapse))
{
}

void settingSub_hero4_videoSub_timelapse_interval::getCameraInfo_video_timelapse_interval(cameraInfo info)
{
    setOptions(time_lapse_intervals(info.m_cameraModel), info.m_videoTimelapse);
}

settingSub_hero4_videoSub_looping::settingSub_hero4_videoSub_looping(camera* cam, QWidget* parent)
    : hero4_option_list(cam, parent, "settingSub_hero4_videoSub_looping", tr("Interval"),
                        QLatin1String(kPictureLooping))
{
}

void settingSub_hero4_videoSub_looping::getCameraInfo_video_looping(cameraInfo info)
{
    setOptions(looping_intervals(info.m_cameraModel), info.m_videoLooping);
}

settingSub_hero4_videoSub_protune_wb::settingSub_hero4_videoSub_protune_wb(camera* cam, QWidget* parent)
    : hero4_option_list(cam, parent, "settingSub_hero4_videoSub_protune_wb", tr("Setting White Balance"),
                        kVideoSet)
{
}

void settingSub_hero4_videoSub_protune_wb::getCameraInfo_video_protune_wb(cameraInfo info)
{
    setOptions(white_balances(info.m_cameraModel), info.m_videoWb);
}

settingSub_hero4_videoSub_protune_color::settingSub_hero4_videoSub_protune_color(camera* cam, QWidget* parent)
    : hero4_option_list(cam, parent, "settingSub_hero4_videoSub_protune_color", tr("Setting color"),
                        kVideoSet)
{
}

void settingSub_hero4_videoSub_protune_color::getCameraInfo_video_protune_color(cameraInfo info)
{
    setOptions(colors(info.m_cameraModel), info.m_videoColor);
}

settingSub_hero4_videoSub_protune_iso::settingSub_hero4_videoSub_protune_iso(camera* cam, QWidget* parent)
    : hero4_option_list(cam, parent, "settingSub_hero4_videoSub_protune_iso", tr("Setting ISO"), kVideoSet)
{
}

void settingSub_hero4_videoSub_protune_iso::getCameraInfo_video_protune_iso(cameraInfo info)
{
    qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "["
             << "getCameraInfo_video_protune_iso"
             << "]"
             << "m_class_camera->hero4_fw_ver ::" << m_class_camera->m_hero4_fw_level;
    qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "["
             << "getCameraInfo_video_protune_iso"
             << "]"
             << "Info.m_cameraModel ::" << info.m_cameraModel;
    // ISO is the only list here whose rows also depend on the camera's firmware level, read from
    // the camera on each push.
    setOptions(iso_limits(info.m_cameraModel, m_class_camera->m_hero4_fw_level), info.m_videoIso);
}

settingSub_hero4_videoSub_protune_sharpness::settingSub_hero4_videoSub_protune_sharpness(camera* cam,
                                                                                         QWidget* parent)
    : hero4_option_list(cam, parent, "settingSub_hero4_videoSub_protune_sharpness", tr("Setting Sharpness"),
                        kVideoSet)
{
}

void settingSub_hero4_videoSub_protune_sharpness::getCameraInfo_video_protune_sharpness(cameraInfo info)
{
    setOptions(sharpnesses(info.m_cameraModel), info.m_videoSharpness);
}

settingSub_hero4_videoSub_protune_ev::settingSub_hero4_videoSub_protune_ev(camera* cam, QWidget* parent)
    : hero4_option_list(cam, parent, "settingSub_hero4_videoSub_protune_ev", tr("Setting EV"), kVideoSet)
{
}

void settingSub_hero4_videoSub_protune_ev::getCameraInfo_video_protune_ev(cameraInfo info)
{
    setOptions(exposures(info.m_cameraModel), info.m_videoEv);
}

// Built with a null camera, so this slot and those of the low light, spot meter and Protune lists
// read nothing but the snapshot.
settingSub_hero4_videoSub_mode::settingSub_hero4_videoSub_mode(QWidget* parent)
    : hero4_option_list(nullptr, parent, "settingSub_hero4_videoSub_mode", tr("Setting Mode"), kVideoSet)
{
}

void settingSub_hero4_videoSub_mode::getCameraInfo_video_mode(cameraInfo info)
{
    setOptions(sub_modes(info.m_cameraModel), info.m_videoSubMode);
}

settingSub_hero4_videoSub_lowlight::settingSub_hero4_videoSub_lowlight(QWidget* parent)
    : hero4_option_list(nullptr, parent, "settingSub_hero4_videoSub_lowlight", tr("Setting Lowlight"),
                        kVideoSet)
{
}

void settingSub_hero4_videoSub_lowlight::getCameraInfo_video_lowlight(cameraInfo info)
{
    // The three switch lists share on_off rows per model and differ only in which value is marked.
    // The settings root keeps its own earlier low light value when it takes a snapshot.
    setOptions(on_off(info.m_cameraModel), info.m_videoLowlight);
}

settingSub_hero4_videoSub_spotmeter::settingSub_hero4_videoSub_spotmeter(QWidget* parent)
    : hero4_option_list(nullptr, parent, "settingSub_hero4_videoSub_spotmeter", tr("Setting Spotmeter"),
                        kVideoSet)
{
}

void settingSub_hero4_videoSub_spotmeter::getCameraInfo_video_spotmeter(cameraInfo info)
{
    setOptions(on_off(info.m_cameraModel), info.m_videoSpot);
}

settingSub_hero4_videoSub_protune::settingSub_hero4_videoSub_protune(QWidget* parent)
    : hero4_option_list(nullptr, parent, "settingSub_hero4_videoSub_protune", tr("Setting protune"),
                        kVideoSet)
{
}

void settingSub_hero4_videoSub_protune::getCameraInfo_video_protune(cameraInfo info)
{
    setOptions(on_off(info.m_cameraModel), info.m_videoProtune);
}
