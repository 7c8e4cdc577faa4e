// The loading animation of remote_ui_a's screens: five pictures in turn, one
// every 200 ms, on a label, with whatever layers lie under it shown while it
// runs.  The menu frame and the power menu show nothing until the first tick,
// which shows the second picture (the turn runs 2, 3, 4, 5, 1, ...); the
// playback grid shows the first picture at once and goes on from there.  It may give
// up by itself after a limit.  The screen starts and stops it; the animation
// knows nothing of what is awaited.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QVector>

class QLabel;
class QTimer;
class QWidget;

class loading_animation : public QObject {
    Q_OBJECT

public:
    static constexpr int kFrameMs = 200;
    static constexpr int kFrames = 5;

    // `picture` shows the frames; `layers` (the picture among them) are shown
    // and hidden with it.  `limitMs` > 0: after that long it gives up.
    loading_animation(QLabel* picture, QVector<QWidget*> layers, int limitMs, QObject* parent);

    // The picture of `step`: step modulo 5, plus 1.
    static QPixmap frame(int step);

    // Nothing shows until the first tick, 200 ms later, which shows the
    // picture of step 1; the limit restarts.
    void start();
    // The picture of step 0 at once, then the ticks as start() has them.
    void start_shown();
    // Stops it and hides its layers.
    void stop();
    bool running() const;
    void set_visible(bool visible);

    // The limit: a running animation stops, hides and tells gave_up();
    // true when it ran.
    bool give_up();

signals:
    void gave_up();

private:
    // The next step: shows the layers with its picture.
    void tick();
    void show_step(int step);

    QLabel* m_picture;
    QVector<QWidget*> m_layers;
    QTimer* m_frames;
    QTimer* m_limit = nullptr;
    int m_step = 0;  // the step shown last; 0 at the start
};
