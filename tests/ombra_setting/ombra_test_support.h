// Shared by the tests of the device settings and the Wi-Fi pages: a
// throw-away board whose panel device exists (the backlight level lands in
// it), the shared object, and a window standing in for the program's
// window.  Keys and touches go as in the menu toolkit's tests.
#pragma once

#include "menu_contract.h"
#include "ombra_setting_support.h"

#include <QSettings>

namespace ombra_test {

using namespace menu_test;

class Board : public Bench {
public:
    bool setCamera(const QString& model, const QString& mode = QString())
    {
        return setCameraState(cam(), model, mode);
    }
    // A value of the settings file, as stored.
    static QVariant stored(const char* key) { return QSettings().value(QLatin1String(key)); }
    static void store(const char* key, const QVariant& value)
    {
        QSettings().setValue(QLatin1String(key), value);
    }
    QByteArray panelBytes() const { return root.readFile(QStringLiteral("/dev/example")); }
};

// The texts of a menu's rows as drawn.
inline QStringList rowTexts(menu_dialog* menu)
{
    QStringList texts;
    for (int i = 0; i < menu->list_widget()->count(); ++i)
        texts << rowText(rowWidget(menu, i));
    return texts;
}

}  // namespace ombra_test
