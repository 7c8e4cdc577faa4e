// The quick menu of the remote itself, raised by the live preview over the
// live picture: four picture buttons along the top edge for the camera
// network list, the clock, the screen lock (or unlock) and the device
// settings.  A choice closes the menu 250 ms later and leaves m_result for
// the live preview; a touch beside the buttons closes it at once.
#pragma once

#include <QWidget>

class camera;
class sharing;
class QPushButton;

namespace Ui {
class ombra_mode_widget;
}

class ombra_mode_widget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kButtons = 4;
    static constexpr int kCloseMs = 250;
    // Results: what the live preview opens after the menu hid.
    enum result : int {
        RESULT_NONE = 0,
        RESULT_NETWORK_LIST = 1,  // device settings, straight on to the camera network list
        RESULT_CLOCK = 2,
        RESULT_LOCK = 3,
        RESULT_UNLOCK = 4,
        RESULT_SETTINGS = 5,  // device settings at their own list
    };

    ombra_mode_widget(QWidget* parent, sharing* share);
    ~ombra_mode_widget() override;

    // Button n (1 to 4).
    QPushButton* button(int n) const;
    QList<QPushButton*> buttons() const;

    int m_result = RESULT_NONE;

signals:
    void sig_hide_ombra_mode_widget();

public slots:
    void on_ombra_mode1_clicked();
    void on_ombra_mode2_clicked();
    void on_ombra_mode3_clicked();
    void on_ombra_mode4_clicked();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Press and release of the three keys.
    void handle_key(QKeyEvent* event);
    void choose(int result);

    sharing* m_sharing;
    camera* m_camera;
    Ui::ombra_mode_widget* ui;
};
