// The two option lists of the device settings: their rows, their headings
// and the settings they read.
#include "device_settings.h"
#include "kv_setting_brt.h"
#include "kv_setting_timer.h"

#include "camera.h"

namespace {

// Both option lists are headed with this picture, the timer list included.
const char kBrightnessIcon[] = ":/main/images/kv_setting/kv_setting_icon_brt.png";

// Each row pairs its text with the value stored and emitted when it is chosen: STANDARD is 0 and
// ECO is 1.
const QVector<choice_row> kBrightnessRows = {{"STANDARD", 0}, {"ECO", 1}};
// The values are seconds, not row positions. Choosing "3 SEC" reaches chosen() as 3, although it
// is the second row.
const QVector<choice_row> kTimerRows = {{"OFF", 0}, {"3 SEC", 3}, {"5 SEC", 5}};

}  // namespace

kvSetting_brt::kvSetting_brt(QWidget* parent)
    : choice_list(parent, "kvSetting_brt", QLatin1String(kBrightnessIcon), kBrightnessRows)
{
    // heading() is called here in the derived constructor, after the base is built, so this
    // class's override is the one that runs.
    setHeading(QLatin1String(kBrightnessIcon), heading());
}

kvSetting_brt::~kvSetting_brt() = default;

QString kvSetting_brt::heading() const
{
    return tr("LCD brightness");
}

int kvSetting_brt::storedValue() const
{
    return device_settings::read(device_settings::kLcdBrightness);
}

void kvSetting_brt::chosen(int value)
{
    emit set_kvSetting_brt(value);
}

// The timer list shows the brightness icon, as the device settings do.
kvSetting_timer::kvSetting_timer(QWidget* parent, camera* cam)
    : choice_list(parent, "kvSetting_timer", QLatin1String(kBrightnessIcon), kTimerRows), m_camera(cam)
{
    // The heading text depends on the camera's mode at this moment, through videoMode().
    setHeading(QLatin1String(kBrightnessIcon), heading());
}

kvSetting_timer::~kvSetting_timer() = default;

bool kvSetting_timer::videoMode() const
{
    // A null camera, or any mode other than "VIDEO", counts as photo mode, so the photo timer is
    // used.
    return m_camera && m_camera->getCurrentMode() == QLatin1String("VIDEO");
}

QString kvSetting_timer::heading() const
{
    return videoMode() ? tr("Video Rec Timer") : tr("Photo Rec Timer");
}

int kvSetting_timer::storedValue() const
{
    // The mode is checked again in chosen(). If the camera switches mode between the show and the
    // choice, the value goes out for the other timer than the one marked.
    return device_settings::read(videoMode() ? device_settings::kVideoTimer : device_settings::kPhotoTimer);
}

void kvSetting_timer::chosen(int value)
{
    // m_seconds keeps the last choice whatever the mode.
    m_seconds = value;
    if (videoMode())
        emit set_kvSetting_video_timer(value);
    else
        emit set_kvSetting_photo_timer(value);
}

int kvSetting_timer::getVideoRecordTimer()
{
    // The value is read from the device settings, not from m_seconds, so it follows what was
    // stored there.
    return device_settings::read(device_settings::kVideoTimer);
}

int kvSetting_timer::getPhotoRecordTimer()
{
    return device_settings::read(device_settings::kPhotoTimer);
}
