// Driver of the panel device of remote_ui_a: a reader thread that turns the
// device's touch records into press, release and swipe reports every 10 ms,
// and short commands that set the backlight, wake the panel and switch the
// display configuration.
#pragma once

#include "touch_decoder.h"

#include <QMutex>
#include <QThread>

class sunxi_ts : public QThread {
    Q_OBJECT

public:
    explicit sunxi_ts(QObject* parent = nullptr);
    // Stops the reader before the descriptor and the object go.
    ~sunxi_ts() override;

    // Starts the reader once; a second request is refused.
    void setCommandThread();
    // Asks the reader to end and waits for it.
    void stopReader();

    // Classifies a stroke (raw units), emits the report and returns its code.
    int calc_rel_evt(int x0, int y0, int x1, int y1);

    // Backlight level 0 (brightest) to 3.
    void set_bl(int level);
    // Wakes the panel at a backlight level 0 to 3.
    void awake_from_sleep(int level);
    // Display switch: 0 off, anything else on.
    void tve_cfg0(int on);

    int descriptor() const { return m_fd; }

signals:
    void sig_touch_event(int evt, int tx, int ty);

protected:
    void run() override;

private:
    void write_command(const char* text);

    int m_fd = -1;
    QMutex m_reader_lock;
};
