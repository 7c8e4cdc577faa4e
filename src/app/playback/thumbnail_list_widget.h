// The grid view of the thumbnail screen: up to six cells, three to a row.
//
// A touch is mapped to a cell by fixed zones of the cell size; the touched
// cell becomes current at once and the release reports that row to the
// screen (sig_item_changed, then sig_item_clicked).  The screen tells the
// view when it is busy (page loading, the download check, the pop-up or the
// recording notice up); the view ignores touches meanwhile.
#pragma once

#include <QListWidget>

class thumbnail_list_widget : public QListWidget {
    Q_OBJECT

public:
    static constexpr int kCellWidth = 230;
    static constexpr int kCellHeight = 162;
    static constexpr int kColumns = 3;
    static constexpr int kRows = 2;

    explicit thumbnail_list_widget(QWidget* parent = nullptr);
    ~thumbnail_list_widget() override;

    // The cell under a point of the viewport, or -1: zones of the cell size,
    // counted only where a cell exists.
    static int cell_at(int x, int y, int count);
    // Touches are ignored while this is true.
    bool blocked() const;

signals:
    void sig_item_changed(int row);
    void sig_item_clicked(int row);

public slots:
    void slot_start_loading_timer() { m_loading = true; }
    void slot_stop_loading_timer() { m_loading = false; }
    void slot_start_download_check_timer() { m_download_check = true; }
    void slot_stop_download_check_timer() { m_download_check = false; }
    void slot_show_msg_popup() { m_popup_hidden = false; }
    void slot_hide_msg_popup() { m_popup_hidden = true; }
    void slot_show_recording_msg() { m_recording_msg_hidden = false; }
    void slot_hide_recording_msg() { m_recording_msg_hidden = true; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The hardware keys belong to the screen: the list's own key search
    // would take them as text.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int m_press_x = 0;
    int m_press_y = 0;
    bool m_item_pressed = false;
    bool m_loading = false;
    bool m_download_check = false;
    bool m_popup_hidden = true;
    bool m_recording_msg_hidden = true;
};
