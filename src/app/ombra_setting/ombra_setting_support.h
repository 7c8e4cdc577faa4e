// What the device settings screens share: their pictures, and how a network
// name that came over the air is shown.
#pragma once

#include <QString>

class QWidget;

// Registers the pictures of the device settings, the camera network list,
// the keyboard and the connection screen (once; later calls do nothing).
void ombra_setting_register_resources();

// A network name as a label shows it: every character as it is, except the
// control characters and line separators, which would break the line or
// vanish; they show as escapes (\n, \t, \xNN, \uNNNN).  Labels that show it
// are plain text, so markup in a name shows as typed.
QString shown_network_name(const QString& ssid);

// A network name fit for one debug line: in double quotes, control
// characters escaped, so that a name can neither break the line nor pass
// for another one.
QString logged_name(const QString& ssid);

// A full-screen dialog's background: black in every colour group, filled.
void paint_black(QWidget* widget);
