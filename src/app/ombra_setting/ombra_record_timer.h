// The "Record Timer" menu of the device settings and its two option lists:
// the self-timer between the shutter key and the start of a recording
// (video) or of a picture (photo), each "OFF", 3 or 5 seconds.  A choice is
// stored through sharing's accessors as the index of its row and re-arms
// the shutter countdown at once for the camera's present mode.
#pragma once

#include "menu_container.h"
#include "option_list.h"

class ombra_record_timer_video : public option_list {
    Q_OBJECT
public:
    static const menu::option_list_spec kSpec;
    ombra_record_timer_video(QWidget* parent, sharing* share);
signals:
    void sig_hide_ombra_record_timer_video();
};

class ombra_record_timer_photo : public option_list {
    Q_OBJECT
public:
    static const menu::option_list_spec kSpec;
    ombra_record_timer_photo(QWidget* parent, sharing* share);
signals:
    void sig_hide_ombra_record_timer_photo();
};

class ombra_record_timer : public menu_container {
    Q_OBJECT
public:
    enum row : int { ROW_VIDEO, ROW_PHOTO };
    static const menu::container_spec kSpec;
    ombra_record_timer(QWidget* parent, sharing* share);
signals:
    void sig_hide_ombra_record_timer();
};
