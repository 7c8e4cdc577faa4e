// The list inside every menu of remote_ui_b (MenuDialog).
//
// It holds the menu's rows, one row widget per item, 36 pixels high and
// five in view, and turns the three keys, on their release, into signals:
//   'S'  listClicked(current row)          (sig_operation_stop_record()
//                                           instead while the camera records)
//   'M'  next row, wrapping to row 0, then itemChanged(current row)
//   'D'  menuExited()
// While the camera records 'M' and 'D' do nothing; while the wrong-password
// or the network-changed popup is up they do nothing either, and 'S' still
// reaches the menu, which closes the popup.  'S' travels on to the dialog
// after the list has signalled; 'M' and 'D' end here.
#pragma once

#include <QListWidget>

class MenuListWidget : public QListWidget {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 36;
    static constexpr int kRowWidth = 290;

    explicit MenuListWidget(QWidget* parent = nullptr);

    bool isRecording() const { return m_recording; }

    int m_ng_popup_val = 0;    // the wrong-password popup is up
    int m_change_ssid_pw = 0;  // the network-changed popup is up

signals:
    void sig_operation_stop_record();
    void listClicked(int row);
    void itemChanged(int row);
    void endLeaveFocus();
    void menuExited();

public slots:
    void slot_start_record();
    void slot_stop_record();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool m_recording = false;
};
