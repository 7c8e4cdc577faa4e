// The frame of every menu of remote_ui_b: a frameless 320x240 dialog with an
// icon, a title, a separator line and the menu list (MenuListWidget), and
// four overlays that stay hidden until a menu needs them: the no-camera-
// network message, the wrong-password popup, the network-changed popup and
// the recording cover.  The recording cover lies above everything but the
// two popups.
//
// A menu derives from it, sets icon and title, puts its rows into the list
// with appendRow() and reacts to the list's signals; it closes itself with
// accept(), which hides it.  Keys the list passes on end here: Escape and
// 'D' close the menu, 'M' does nothing.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class MenuListWidget;

namespace Ui {
class MenuDialog;
}

class MenuDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    explicit MenuDialog(QWidget* parent = nullptr);
    ~MenuDialog() override;

    QListWidget* listWidget() const;
    MenuListWidget* menuList() const;
    QLabel* icon() const;
    QLabel* title() const;
    QLabel* no_wifi() const;
    QLabel* ng_popup() const;
    QLabel* change_ssid_pw() const;
    QLabel* record_msg() const;
    QPushButton* menuexit() const;

    int get_ng_popup_val() const;
    void set_ng_popup_val(int value);
    int get_change_ssid_pw() const;
    void set_change_ssid_pw(int value);

    // Puts a row at the end of the list: a new item 290x36 that carries
    // `row` (the list takes the widget over and deletes it with the item).
    QListWidgetItem* appendRow(QWidget* row);
    // The row widget of list row `row`, or null.
    QWidget* rowWidget(int row) const;

    // The icon and the title of the menu.
    void setHeading(const QString& iconPath, const QString& text);

signals:
    void subMenuClicked(int id, int subId);

public slots:
    void slot_start_record();
    void slot_stop_record();
    void endLeaveFocus();

protected:
    bool event(QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Ui::MenuDialog* ui;
};
