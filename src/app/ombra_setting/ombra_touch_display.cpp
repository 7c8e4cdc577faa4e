/*
 * Defines the Display menu and its three option lists as static specs built by
 * device_menu::list_spec and device_menu::container_spec. The classes only hand those specs to
 * their option_list or menu_container base and re-emit the base's sig_menu_hidden under their own
 * name. Each list's getter turns the stored int into text with QString::number, which the rows'
 * option() strings "0", "1"… name. Its setter turns the chosen row's string back into an int with
 * toInt. The Lock row opens no child: it flips the stored flag in place and rebuilds the menu.
 */
#include "ombra_touch_display.h"

#include "device_menu.h"
#include "menu_list_widget.h"
#include "sharing.h"

namespace {
using namespace menu;

// ---- the stored values, as the lists' row values -------------------------------

QString brightness(const snapshot& s)
{
    return QString::number(s.share->get_ombra_setting_lcd_brightness());
}

QString sleepTime(const snapshot& s)
{
    return QString::number(s.share->get_ombra_setting_lcd_sleep());
}

// Every value other than 0 is "Responsive".
QString osd(const snapshot& s)
{
    // Collapsing to "0" or "1" means any stored value still names one of the two rows; for
    // example, stored 5 shows as row "1".
    return QLatin1String(s.share->get_ombra_setting_osd() == 0 ? "0" : "1");
}

void storeBrightness(sharing& share, const QString& value)
{
    // QString::toInt gives 0 for text that is not a number, which would store the "0" row.
    share.set_ombra_setting_lcd_brightness(value.toInt());
}

void storeSleep(sharing& share, const QString& value)
{
    share.set_ombra_setting_lcd_sleep(value.toInt());
}

void storeOsd(sharing& share, const QString& value)
{
    share.set_ombra_setting_osd(value.toInt());
}

// The row order is the stored encoding: "0" is High and "2" is Low, so inserting a row before
// another would change what every stored value means.
const option_row kBrightnessRows[] = {
    option("0").shown_as("High"),
    option("1").shown_as("Medium"),
    option("2").shown_as("Low"),
};

// Stored 3 is Never; adding a sleep time anywhere but the end would shift it.
const option_row kSleepRows[] = {
    option("0").shown_as("1 Minute"),
    option("1").shown_as("2 Minutes"),
    option("2").shown_as("3 Minutes"),
    option("3").shown_as("Never"),
};

const option_row kOsdRows[] = {
    option("0").shown_as("Always On"),
    option("1").shown_as("Responsive"),
};

// ---- the Display menu ------------------------------------------------------------

QString brightnessText(const snapshot& s)
{
    // The Display row's text comes from the child list's own spec, so the menu line and the list
    // read a stored value the same way.
    return device_menu::chosen_text(ombra_touch_display_brightness::kSpec, s);
}

QString sleepText(const snapshot& s)
{
    return device_menu::chosen_text(ombra_touch_display_sleep::kSpec, s);
}

QString osdText(const snapshot& s)
{
    return device_menu::chosen_text(ombra_touch_display_osd::kSpec, s);
}

// The "Lock" switch is on while the lock is not disabled (stored 0).
QString lockState(const snapshot& s)
{
    return QLatin1String(s.share->get_ombra_setting_touch_lock_disable() == 0 ? "ON" : "OFF");
}

// Any stored value other than 0 switches the lock back on (0).
void flipLock(menu_container& menu, int)
{
    sharing& share = *menu.m_sharing;
    share.set_ombra_setting_touch_lock_disable(share.get_ombra_setting_touch_lock_disable() == 0 ? 1 : 0);
    // rebuild() redraws the rows so the switch shows the new text from lockState, and the list
    // then takes focus again for key navigation.
    menu.rebuild();
    menu.list_widget()->setFocus(Qt::OtherFocusReason);
}

// These indices are passed by open_row to pick the child menu, so their order must match
// kChildren.
enum child : int { BRIGHTNESS, SLEEP, OSD };

const child_menu kChildren[] = {
    {"ombra_touch_display_brightness", &make_menu<ombra_touch_display_brightness>},
    {"ombra_touch_display_sleep", &make_menu<ombra_touch_display_sleep>},
    {"ombra_touch_display_osd", &make_menu<ombra_touch_display_osd>},
};

// The four rows are in the order of the header's row enum: ROW_BRIGHTNESS to ROW_LOCK.
const menu_row kRows[] = {
    open_row("Brightness : ", &brightnessText, BRIGHTNESS),
    open_row("Sleep : ", &sleepText, SLEEP),
    open_row("OSD : ", &osdText, OSD),
    call_row(row_kind::toggle, "Lock", &flipLock).with_value(&lockState),
};

}  // namespace

// These specs are initialised at static start-up from the getters, row tables and setters above,
// which this file defines earlier and therefore initialises first.
const option_list_spec ombra_touch_display_brightness::kSpec =
    device_menu::list_spec("ombra_touch_display_brightness", "Brightness",
                           ":/ombra_setting/resource/ombra_setting/ombra_touch_display_brightness.png",
                           &brightness, kBrightnessRows, &storeBrightness);

const option_list_spec ombra_touch_display_sleep::kSpec =
    device_menu::list_spec("ombra_touch_display_sleep", "Sleep",
                           ":/ombra_setting/resource/ombra_setting/ombra_touch_display_sleep.png", &sleepTime,
                           kSleepRows, &storeSleep);

const option_list_spec ombra_touch_display_osd::kSpec = device_menu::list_spec(
    "ombra_touch_display_osd", "OSD", ":/ombra_setting/resource/ombra_setting/ombra_touch_display_osd.png",
    &osd, kOsdRows, &storeOsd);

const container_spec ombra_touch_display::kSpec = device_menu::container_spec(
    "ombra_touch_display", "Display", ":/ombra_setting/resource/ombra_setting/ombra_touch_display.png", kRows,
    kChildren);

ombra_touch_display_brightness::ombra_touch_display_brightness(QWidget* parent, sharing* share)
    : option_list(parent, share, kSpec)
{
    // Forwards the generic hide signal under a list-specific name for owners that connect to this
    // list.
    connect(this, &table_menu::sig_menu_hidden, this,
            &ombra_touch_display_brightness::sig_hide_ombra_touch_display_brightness);
}

ombra_touch_display_sleep::ombra_touch_display_sleep(QWidget* parent, sharing* share)
    : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &ombra_touch_display_sleep::sig_hide_ombra_touch_display_sleep);
}

ombra_touch_display_osd::ombra_touch_display_osd(QWidget* parent, sharing* share)
    : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &ombra_touch_display_osd::sig_hide_ombra_touch_display_osd);
}

ombra_touch_display::ombra_touch_display(QWidget* parent, sharing* share)
    : menu_container(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &ombra_touch_display::sig_hide_ombra_touch_display);
}
