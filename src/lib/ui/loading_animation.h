// The loading animation of remote_ui_a's screens: five pictures in turn, the
// first one 200 ms after the start and the next one every 200 ms, on a
// label, with whatever layers lie under it shown while it runs.  It may give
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

    // The picture of `step`: the five pictures in turn, from the first.
    static QPixmap frame(int step);

    // From the first picture, at the first tick; the limit restarts.
    void start();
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
    // Shows the layers with the picture of the next step.
    void tick();

    QLabel* m_picture;
    QVector<QWidget*> m_layers;
    QTimer* m_frames;
    QTimer* m_limit = nullptr;
    int m_step = 0;  // the step the next tick shows
};
