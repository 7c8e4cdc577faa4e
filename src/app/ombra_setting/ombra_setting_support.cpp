#include "ombra_setting_support.h"

#include "wifi_text.h"

#include <QWidget>
#include <QtGlobal>

void ombra_setting_register_resources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(ombra_setting);
}

QString shown_network_name(const QString& ssid)
{
    QString shown;
    shown.reserve(ssid.size());
    for (const QChar c : ssid) {
        const QChar::Category category = c.category();
        if (category != QChar::Other_Control && category != QChar::Separator_Line &&
            category != QChar::Separator_Paragraph) {
            shown += c;
            continue;
        }
        switch (c.unicode()) {
            case '\n':
                shown += QLatin1String("\\n");
                break;
            case '\r':
                shown += QLatin1String("\\r");
                break;
            case '\t':
                shown += QLatin1String("\\t");
                break;
            default:
                shown += c.unicode() < 0x100 ? QString::asprintf("\\x%02x", c.unicode())
                                             : QString::asprintf("\\u%04x", c.unicode());
                break;
        }
    }
    return shown;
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
