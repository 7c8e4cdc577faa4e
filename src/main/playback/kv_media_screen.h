// What both playback screens of remote_ui_b (the thumbnail page and the
// photo viewer) show the same way: the remote's battery in a corner and the
// delete question, with its state.  A screen hands over its two labels
// after building its form.
#pragma once

#include <QDialog>

class QLabel;

class kv_media_screen : public QDialog {
    Q_OBJECT

public:
    explicit kv_media_screen(QWidget* parent);

    // The battery picture of `level` (0 to 3, 4 charging), shown; another
    // level keeps the picture there is.
    void set_bat_lv(int level);
    // The delete question with "yes" or "no" chosen (`show`), or hidden.
    void set_delete_popup(int show, int yes);

    // The delete question is up, and "yes" is chosen.
    int m_deletePopup = 0;
    int m_deleteYes = 0;

protected:
    // `raiseQuestion`: the question comes to the top whenever it shows.
    void setMarks(QLabel* battery, QLabel* deleteQuestion, bool raiseQuestion);
    // Closes the question and forgets its choice.
    void closePopup();

private:
    QLabel* m_battery = nullptr;
    QLabel* m_deleteQuestion = nullptr;
    bool m_raiseQuestion = false;
};
