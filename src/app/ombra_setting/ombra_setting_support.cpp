/*
 * Shared helpers for the settings screens: resource registration that runs only once, two
 * renderings of an over-the-air network name through wifi_text::printable, and a filled black
 * background.
 */
#include "ombra_setting_support.h"

#include "wifi_text.h"

#include <QWidget>
#include <QtGlobal>

void ombra_setting_register_resources()
{
    // A function-local flag turns repeat calls into no-ops, so each screen's constructor can call
    // this.
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(ombra_setting);
}

QString shown_network_name(const QString& ssid)
{
    return wifi_text::printable(ssid, wifi_text::escapes::label);
}

QString logged_name(const QString& ssid)
{
    return QLatin1Char('"') + wifi_text::printable(ssid) + QLatin1Char('"');
}

void paint_black(QWidget* widget)
{
    QPalette black = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        black.setColor(group, QPalette::Window, QColor(0, 0, 0, 255));
    widget->setPalette(black);
    widget->setAutoFillBackground(true);
}
