// The system information screen of the device settings: the program's
// version and the Wi-Fi MAC address over the screen's background picture.
// The shell writes the address into m_macText; the texts are composed when
// the screen shows, so an address that arrives while it is up shows at the
// next opening.  The device settings root keeps the keys
// while it shows, so any key closes it there.
#pragma once

#include "cover_widgets.h"

#include <QWidget>

namespace Ui {
class systemInfo;
}

class systemInfo : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kVersion = "1.1.0";
    static constexpr const char* kBackground = ":/main/images/kv_setting/kv_system_info_bg.png";

    explicit systemInfo(QWidget* parent);
    ~systemInfo() override;

    QString m_macText;
    poweroffWidget* m_poweroff;

    QString versionText() const;
    QString macText() const;

public slots:
    void ombra_powersave();
    void ombra_powersave_awake();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Ui::systemInfo* ui;
    screen_cover m_cover;
};
