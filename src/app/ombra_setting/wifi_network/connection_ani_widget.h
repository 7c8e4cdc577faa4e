// The connection screen: shown while the remote joins a camera's network
// and waits for the camera to answer; closes with a connection result that
// its owner reads when sig_hide_connection_ani_widget() arrives.
//
// Placeholder until the real screen lands.  It keeps only what its owners
// rely on: it names the network, and once a second it looks whether the
// camera has answered (result 0, or 1 for a camera that reports its power
// off) or gives up after kGiveUpTicks (result 2).  Hiding with 0 or 1 ends
// the first connection and the Wi-Fi page, as the real screen does; the
// retries, the animation and the pop-up come with the real screen.
#pragma once

#include <QDialog>

class QTimer;
class sharing;

class connection_ani_widget : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTickMs = 1000;
    static constexpr int kGiveUpTicks = 30;

    connection_ani_widget(QWidget* parent, sharing* share);

    // 0 the camera answers and is on, 1 it answers and reports its power
    // off, 2 the join failed or was given up.  Showing does not reset it.
    int m_result = 2;

signals:
    void sig_hide_connection_ani_widget();

public slots:
    void slot_connection_timer();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void finish(int result);

    sharing* m_sharing;
    QTimer* m_connection_timer;
    int m_ticks = 0;
};
