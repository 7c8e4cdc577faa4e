// The two small full-screen covers that screens put over themselves: the
// black or power-off cover, and the connection animation shown while the
// remote waits for the camera network.  Both only set pictures; their
// owners show, hide and time them.
#pragma once

#include <QWidget>

namespace Ui {
class poweroffWidget;
class animationWidget;
}  // namespace Ui

class poweroffWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kPowerOffPicture = ":/main/images/kv_poweroff.png";
    static constexpr const char* kBlackPicture = ":/main/images/black_bg.png";

    explicit poweroffWidget(QWidget* parent);
    ~poweroffWidget() override;

    // The power-off picture, or plain black; neither shows the widget.
    void poweroff_show();
    void black_show();

    // True while the power-off picture is chosen.
    bool m_showsPowerOff = true;

private:
    Ui::poweroffWidget* ui;
};

class animationWidget : public QWidget {
    Q_OBJECT

public:
    explicit animationWidget(QWidget* parent);
    ~animationWidget() override;

    // Frame n % 3 (0, 1 or 2) of the three-frame animation; a negative
    // remainder changes nothing.
    void connectionAni(int n);

    // The picture of frame 0, 1 or 2.
    static QString framePicture(int frame);

    int m_frame = -1;  // -1 until the first frame is set

private:
    Ui::animationWidget* ui;
};

// The cover a screen keeps as a hidden child, and what the screen does with
// it when the main window relays power save, wake or power-off to it.
class screen_cover {
public:
    explicit screen_cover(QWidget* screen);

    // Power save: the black cover over the screen.
    void powersave();
    void awake();
    // Power-off: the power-off cover at once, 1000 ms later the black one,
    // then "sync" and "poweroff".
    void power_off();

    poweroffWidget* cover() const { return m_cover; }

private:
    poweroffWidget* m_cover;
};
