// Stand-in for the application shell's covers (src/main/cover_widgets.h of
// the shell), so that the menus build and are tested before they join the
// program: the same classes and operations, drawn plainly.  When the menus
// are built inside the shell, its own covers take their place and this
// folder is not built (src/main/menu/CMakeLists.txt).
//   poweroffWidget   the full-screen power-off or black cover
//   animationWidget  the full-screen connection animation
//   screen_cover     what a screen does with its cover on power save, wake
//                    and power-off
#pragma once

#include <QWidget>

class QLabel;

class poweroffWidget : public QWidget {
    Q_OBJECT

public:
    explicit poweroffWidget(QWidget* parent);
    ~poweroffWidget() override;

    // The power-off picture, or plain black; neither shows the widget.
    void poweroff_show();
    void black_show();

    bool m_showsPowerOff = true;

private:
    QLabel* m_caption;
};

class animationWidget : public QWidget {
    Q_OBJECT

public:
    explicit animationWidget(QWidget* parent);
    ~animationWidget() override;

    // Frame n % 3 of the three-frame animation; does not show the widget.
    void connectionAni(int n);

    int m_frame = -1;

private:
    QLabel* m_caption;
};

class screen_cover {
public:
    explicit screen_cover(QWidget* screen);

    void powersave();
    void awake();
    // The power-off cover at once, 1000 ms later the black one, then "sync"
    // and "poweroff".
    void power_off();

    poweroffWidget* cover() const { return m_cover; }

private:
    poweroffWidget* m_cover;
};
