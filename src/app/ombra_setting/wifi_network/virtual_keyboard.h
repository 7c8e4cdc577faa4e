// The on-screen keyboard on which the user types the key of a camera network
// the remote has not joined before.
//
// A phone-style multi-tap keypad: ten keys in three layouts (small letters,
// capitals, digits) and four common keys (backspace, shift, mode, enter).
// A second press of a letter key within kMultiTapMs replaces the character
// just typed by the next one of the key's cycle.  Driven by touch (every key
// is a push button) or by the remote's keys: A presses the focused key, S
// moves the focus to the next key, D leaves.  Enter is possible from
// kMinKeyLength characters on; it hands the network and its key to the
// Wi-Fi manager and the camera, starts the join and closes with m_result 1.
// Leaving closes with m_result 0.  Input stops at kMaxKeyLength characters,
// the longest key the supplicant takes.  While the keyboard is the active
// window it shows the recording notice whenever the camera records.
#pragma once

#include <QDialog>
#include <QEvent>
#include <QStringList>

class QTimer;
class camera;
class recording_msg;
class sharing;
class wifi;

namespace Ui {
class virtual_keyboard;
}

class virtual_keyboard : public QDialog {
    Q_OBJECT

public:
    enum layout : int { SMALL_ALPHABET = 0, LARGE_ALPHABET = 1, NUMBER = 2 };
    static constexpr int kKeys = 9;  // the multi-tap keys 1 to 9
    static constexpr int kMultiTapMs = 1000;
    static constexpr int kMinKeyLength = 8;
    static constexpr int kMaxKeyLength = 63;

    virtual_keyboard(QWidget* parent, sharing* share);
    ~virtual_keyboard() override;

    // What key `key` (0 to 9) types in `mode`: the cycle of a letter key,
    // the digit of a number key; empty for key 0 in a letter layout, which
    // closes the keyboard.
    static QStringList key_cycle(int mode, int key);
    // The layout after shift and after mode.
    static int after_shift(int mode);
    static int after_mode(int mode);
    // The style sheet of a button ("vk_keypad3", "vk_common_enter", ...) in a layout.
    static QString key_style(int mode, const QString& button);

    void setStyleSheet_vk_alphabet_small();
    void setStyleSheet_vk_alphabet_large();
    void setStyleSheet_vk_number();
    void draw_virtual_keyboard();
    void label_input_text(QString text);
    void label_delete_text();

    int mode() const { return m_mode; }
    bool prompt_shown() const { return m_promptShown; }
    // The typed text (empty while the prompt shows).
    QString typed_text() const;

    // 1: enter started a connection; 0: left without connecting.
    int m_result = 0;

signals:
    void sig_hide_virtual_keyboard();

public slots:
    void slot_vk_multi0_cnt_reset();
    void slot_vk_multi1_cnt_reset();
    void slot_vk_multi2_cnt_reset();
    void slot_vk_multi3_cnt_reset();
    void slot_vk_multi4_cnt_reset();
    void slot_vk_multi5_cnt_reset();
    void slot_vk_multi6_cnt_reset();
    void slot_vk_multi7_cnt_reset();
    void slot_vk_multi8_cnt_reset();
    void slot_start_record();
    void slot_stop_record();
    void on_vk_keypad0_clicked();
    void on_vk_keypad1_clicked();
    void on_vk_keypad2_clicked();
    void on_vk_keypad3_clicked();
    void on_vk_keypad4_clicked();
    void on_vk_keypad5_clicked();
    void on_vk_keypad6_clicked();
    void on_vk_keypad7_clicked();
    void on_vk_keypad8_clicked();
    void on_vk_keypad9_clicked();
    void on_vk_common_bs_clicked();
    void on_vk_common_shift_clicked();
    void on_vk_common_mode_clicked();
    void on_vk_common_enter_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Key k (1 to 9) pressed.
    void multi_tap(int key);
    // Ends the cycles of every key but `keep` (-1: all of them).
    void end_cycles(int keep = -1);
    void apply_layout(int mode);
    void remove_prompt();
    // Sends a press or release of `key` to the focused button.
    void forward(QEvent::Type type, int key);

    sharing* m_sharing;
    wifi* m_wifi;
    camera* m_camera;
    recording_msg* m_recordingMsg;
    QTimer* m_multiTimer[kKeys];
    int m_multiCount[kKeys] = {};
    bool m_promptShown = true;
    int m_mode = SMALL_ALPHABET;
    Ui::virtual_keyboard* ui;
};
