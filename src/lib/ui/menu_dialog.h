// The frame of every settings menu of remote_ui_a: icon and title, a rule,
// the menu list (menu_list_widget) with four rows in view, page-up,
// page-down and exit buttons, and above the list the recording notice, a
// black cover, the no-network picture and the loading animation.
//
// The frame knows nothing of cameras.  A menu is a subclass that fills the
// icon, title and rows and handles the list's signals; most menus do that
// through the table-driven controllers of this folder (option_list,
// menu_container; see README.md).  The frame adds the touch highlight of
// the selected row, the exit and paging buttons, the loading animation with
// its five-second safety stop, and the recording notice.
#pragma once

#include <QWidget>

class QLabel;
class loading_animation;
class menu_list_widget;

namespace Ui {
class menu_dialog;
}

class menu_dialog : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLoadingLimitMs = 5000;
    // The list's place in the frame.
    static constexpr int kListX = 18;
    static constexpr int kListY = 113;

    explicit menu_dialog(QWidget* parent = nullptr);
    ~menu_dialog() override;

    QLabel* menu_icon();
    QLabel* menu_title();
    menu_list_widget* list_widget();

    void setStyle_main_menu();
    void setStyle_sub_menu();
    void setVisible_no_wifi_label(bool visible);
    void setVisible_menu_exit(bool visible);
    void setVisible_hide_label(bool visible);
    void set_ombra_settingWindow();
    void start_loading_timer();
    void stop_loading_timer();
    void set_loading_ani(int step);
    void setStyleSheet_KeyPressEvent();
    void setStyleSheet_KeyReleaseEvent();

    // The frame waits for the camera: the animation runs.
    bool is_loading() const;
    // The recording notice covers the frame.
    bool is_recording_shown() const;

    int m_press_x = 0;
    int m_press_y = 0;
    bool m_row_pressed = false;
    bool m_setting_window = false;

signals:
    void sig_item_changed(int row);
    void sig_menu_exited();

public slots:
    void slot_start_record();
    void slot_stop_record();
    // The loading animation's limit, at once.
    void slot_loading_check_timer();
    void on_menu_exit_clicked();
    void on_page_up_clicked();
    void on_page_down_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // The list takes the shutter's release for its click, so the frame never
    // sees it: the click itself ends the row's pressed picture.
    void row_clicked();
    // The page buttons and the touch highlight: not while waiting or while
    // the recording notice shows.
    bool input_blocked() const;

    loading_animation* m_loading;
    Ui::menu_dialog* ui;
};
