// Two small menus built the way every settings menu is: an option list and
// a container that opens it.  They exercise the toolkit's controllers and
// the contract test, and serve as the worked example of README.md.
#pragma once

#include "menu_container.h"
#include "menu_contract.h"
#include "option_list.h"

// The LED list: "OFF", "2", "4" on every model, "LED" with the value.
class sample_led_list : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    sample_led_list(QWidget* parent, sharing* share);

signals:
    void sig_hide_sample_led_list();
    void sig_change_sample_led_list();
};

// The beep list: each family offers its own values.
class sample_beep_list : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    sample_beep_list(QWidget* parent, sharing* share);

signals:
    void sig_hide_sample_beep_list();
    void sig_change_sample_beep_list();
};

// A setup menu: two rows that open the lists above, an on/off row on the
// HERO4 models, a row that is offered only while Protune is on and asks in
// the pop-up.
class sample_setup_menu : public menu_container {
    Q_OBJECT

public:
    static const menu::container_spec kSpec;
    enum child : int { LED_LIST, BEEP_LIST };
    sample_setup_menu(QWidget* parent, sharing* share);

signals:
    void sig_hide_sample_setup();
};

namespace menu_test {

// The camera states the sample menus are tried in: models of both families,
// settings reported or not, no camera.
QList<camera_state> sample_states();

}  // namespace menu_test
