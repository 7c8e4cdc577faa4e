// The list inside every menu frame (menu_dialog).
//
// It holds the menu's rows, one row widget per item, 88 pixels high and
// four in view, and turns the three keys and touches into four signals:
//   sig_item_clicked(row)       shutter released, or a touch released after
//                               a press on a row (after sig_item_changed)
//   sig_item_changed(row)       mode released (next row, wrapping to row 0),
//                               or a touch released after a press on a row
//   sig_menu_exited()           back released
//   sig_operation_stop_record() shutter pressed while the camera records
// While the camera records the shutter key only stops the recording and
// every other input is dropped; while the menu waits for the camera
// (loading) all input is dropped, for at most 5000 ms.  Events it leaves
// unaccepted travel on to the frame, which draws the pressed row.
#pragma once

#include <QListWidget>

class QTimer;

class menu_list_widget : public QListWidget {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 88;
    static constexpr int kRowsInView = 4;
    static constexpr int kLoadingLimitMs = 5000;

    explicit menu_list_widget(QWidget* parent = nullptr);

    // The rows' area in list coordinates: 572 wide, 88 per row, at most
    // four rows high.
    QRect rows_area() const;

    bool is_recording() const { return m_recording; }
    bool is_loading() const { return m_loading; }

    int m_press_x = 0;
    int m_press_y = 0;
    bool m_row_pressed = false;

signals:
    void sig_item_clicked(int row);
    void sig_item_changed(int row);
    void sig_menu_exited();
    void sig_operation_stop_record();

public slots:
    void slot_keyReleaseEvent();
    void slot_start_record();
    void slot_stop_record();
    void slot_start_loading_timer();
    void slot_stop_loading_timer();
    void slot_loading_check_timer();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool m_recording = false;
    bool m_loading = false;
    QTimer* m_loading_check_timer;
};
