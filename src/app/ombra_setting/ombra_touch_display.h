// The "Display" menu of the device settings and its three option lists.
//
// The menu shows the remote's four display options with their stored
// values: LCD brightness, LCD sleep time, the behaviour of the live
// preview's on-screen display, and whether the touch screen locks when the
// LCD sleeps (a switch row of the menu itself).  Each option list stores the
// index of the chosen row through sharing's accessors, so the order of its
// rows is the encoding of the stored value; the menus keep no copy.
#pragma once

#include "menu_container.h"
#include "option_list.h"

class ombra_touch_display_brightness : public option_list {
    Q_OBJECT
public:
    static const menu::option_list_spec kSpec;
    ombra_touch_display_brightness(QWidget* parent, sharing* share);
signals:
    void sig_hide_ombra_touch_display_brightness();
};

class ombra_touch_display_sleep : public option_list {
    Q_OBJECT
public:
    static const menu::option_list_spec kSpec;
    ombra_touch_display_sleep(QWidget* parent, sharing* share);
signals:
    void sig_hide_ombra_touch_display_sleep();
};

class ombra_touch_display_osd : public option_list {
    Q_OBJECT
public:
    static const menu::option_list_spec kSpec;
    ombra_touch_display_osd(QWidget* parent, sharing* share);
signals:
    void sig_hide_ombra_touch_display_osd();
};

class ombra_touch_display : public menu_container {
    Q_OBJECT
public:
    // Rows in screen order.
    enum row : int { ROW_BRIGHTNESS, ROW_SLEEP, ROW_OSD, ROW_LOCK };
    static const menu::container_spec kSpec;
    ombra_touch_display(QWidget* parent, sharing* share);
signals:
    void sig_hide_ombra_touch_display();
};
