// The camera-mode quick menu the live preview raises over the live picture:
// six picture buttons in a grid of three by two.
//
//   HERO3 family  one level: video, photo, burst, time-lapse, playback,
//                 settings.  A mode button switches the camera to that mode.
//   HERO4 family  two levels.  The top level has video, photo, multi-shot
//                 (each showing the camera's current sub-mode of its
//                 category), playback and settings; a category opens its
//                 sub-mode level, whose buttons switch the camera to a
//                 sub-mode or go back.
// A choice closes the menu 250 ms later and leaves m_result for the live
// preview: 0 nothing, 1 the playback screen, 2 the camera settings.  The
// levels, their pictures and their actions are the tables of the source
// file; the HERO4 level lives in sharing, shared with the copy of the menu
// that the live renderer paints.
#pragma once

#include <QWidget>

class camera;
class sharing;
class QPushButton;

namespace Ui {
class gopro_mode_widget;
}

class gopro_mode_widget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kButtons = 6;
    static constexpr int kCloseMs = 250;
    // Results.
    enum result : int { RESULT_NONE = 0, RESULT_PLAYBACK = 1, RESULT_SETTINGS = 2 };

    gopro_mode_widget(QWidget* parent, sharing* share);
    ~gopro_mode_widget() override;

    // Button n (1 to 6).
    QPushButton* button(int n) const;
    QList<QPushButton*> buttons() const;

    void setStyleSheet_mode1();
    void setStyleSheet_mode2();
    void setStyleSheet_mode3();
    void setStyleSheet_mode4();
    void setStyleSheet_mode5();
    void setStyleSheet_mode6();
    void setStyleSheet_mode_button();

    int m_result = RESULT_NONE;

    // The buttons of one level (the source file's tables).
    struct level;

signals:
    void sig_hide_gopro_mode_widget();

public slots:
    void on_gopro_mode1_clicked();
    void on_gopro_mode2_clicked();
    void on_gopro_mode3_clicked();
    void on_gopro_mode4_clicked();
    void on_gopro_mode5_clicked();
    void on_gopro_mode6_clicked();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Press and release of the three keys.
    void handle_key(QKeyEvent* event);
    // The level shown now.
    const level& current_level() const;
    void set_picture(int n);
    // Enables the level's buttons, focuses the one `focus_text` names (none
    // leaves the focus) and draws every picture.
    void enter_level(const QString& focus_text);
    void clicked(int n);
    void close_later(int result);

    sharing* m_sharing;
    camera* m_camera;
    Ui::gopro_mode_widget* ui;
};
