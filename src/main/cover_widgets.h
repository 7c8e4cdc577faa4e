// The two small full-screen covers that screens put over themselves: the
// black or power-off cover, and the connection animation shown while the
// remote waits for the camera network.  Both only set pictures; their
// owners show, hide and time them.
#pragma once

#include <QVector>
#include <QWidget>

#include <functional>
#include <utility>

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

// A screen opened over a cover's owner.  While it is open, power save, wake
// and power-off go to it instead of the owner's cover.
struct covered_screen {
    QWidget* screen;
    std::function<void()> powersave;
    std::function<void()> awake;
    // Empty: power-off hides the screen and covers the owner.
    std::function<void()> power_off;

    // A screen with the usual ombra_powersave() / ombra_powersave_awake()
    // slots.
    template <class Screen>
    static covered_screen of(Screen* s)
    {
        return {s, [s] { s->ombra_powersave(); }, [s] { s->ombra_powersave_awake(); }, {}};
    }
    // The same, with power-off handed to its ombra_powerOff() too.
    template <class Screen>
    static covered_screen powered_off_by(Screen* s)
    {
        covered_screen c = of(s);
        c.power_off = [s] { s->ombra_powerOff(); };
        return c;
    }
};

// The cover a screen keeps as a hidden child, and what the screen does with
// it when the main window relays power save, wake or power-off to it: the
// first open screen of those the owner opens over itself (set_screens) gets
// the relay, else the cover acts.
class screen_cover {
public:
    explicit screen_cover(QWidget* screen);
    screen_cover(const screen_cover&) = delete;
    screen_cover& operator=(const screen_cover&) = delete;

    // The screens the owner opens over itself, in the order a relay looks
    // for the open one.
    void set_screens(QVector<covered_screen> screens) { m_screens = std::move(screens); }
    // The first open screen, or null.
    const covered_screen* open_screen() const;
    // Hides the first open screen, if any.
    void hide_open_screen();

    // Power save: the black cover over the screen.
    void powersave();
    void awake();
    // Power-off: the power-off cover at once, 1000 ms later power_down().
    void power_off();
    // The black cover, then "sync" and "poweroff".
    void power_down();

    poweroffWidget* cover() const { return m_cover; }

private:
    poweroffWidget* m_cover;
    QVector<covered_screen> m_screens;
};
