// The self-timer list of the device settings: "OFF", "3 SEC", "5 SEC" (0, 3
// and 5 seconds).  It edits the timer of the camera's current mode: the
// video timer in mode "VIDEO", the photo timer in every other mode (also
// while no camera has reported one), read at every show and again at the
// choice.  The device settings root stores the choice; the shell reads the
// timers through getVideoRecordTimer() and getPhotoRecordTimer() at each
// shutter press.
#pragma once

#include "choice_list.h"

class camera;

class kvSetting_timer : public choice_list {
    Q_OBJECT

public:
    kvSetting_timer(QWidget* parent, camera* cam);
    ~kvSetting_timer() override;

    int getVideoRecordTimer();
    int getPhotoRecordTimer();

    camera* m_camera;
    int m_seconds = 0;

signals:
    void set_kvSetting_video_timer(int row);
    void set_kvSetting_photo_timer(int row);

protected:
    QString heading() const override;
    int storedValue() const override;
    void chosen(int value) override;

private:
    bool videoMode() const;
};
