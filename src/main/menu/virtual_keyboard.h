// The on-screen keyboard of remote_ui_b: a modal, frameless 320x240 dialog
// on which the user types with the three hardware keys alone.  'M' moves the
// focus to the next key the entry takes, 'D' to the previous one, 'S'
// presses the focused key.  Keys the entry does not take are greyed and the
// focus skips them; enter stays greyed until the text is long enough (4
// digits for a PIN, 8 characters for the rest), and typing stops at the
// entry's limit (keyboard_layout.h).
//
// Entry modes (m_mode), set by the opener before show():
//   0  PIN of a pairing HERO4       digits only        newPinCodeInput, closes
//   1  new camera network name      letters, digits,   newSsidInput, stays open
//                                   "-", "_", "@"
//   2  new camera network password  as mode 1          newPasswordInput, closes
//   3  password of a chosen network every key         passwordInput, closes
// Every show starts a fresh entry with the mode's prompt in grey; the first
// key that types removes the prompt.  vk_hide_event() cancels the entry
// (passwordInput_cancel) and closes.
#pragma once

#include "keyboard_layout.h"

#include <QDialog>
#include <QMap>

class PasswordLabel;
class QSignalMapper;
class poweroffWidget;

namespace Ui {
class VirtualKeyboard;
}

class VirtualKeyboard : public QDialog {
    Q_OBJECT

public:
    enum Language { EN = vk_layout::EN, NUM = vk_layout::NUM };

    struct KeyMapData {
        int key = -1;  // Qt key code of the button's letter
        QString text;
        QString normalImage;
        QString selectImage;
    };

    explicit VirtualKeyboard(QWidget* parent = nullptr);
    ~VirtualKeyboard() override;

    PasswordLabel* label() const;
    QString text() const;
    void setText(const QString& text);
    void setPasswordMode(bool on);
    bool passwordMode() const;
    void setLanguage(Language language);

    // The entry as the focus rules see it.
    vk_layout::State state() const;
    // The current key map (shift or not) and its entry for a widget.
    const QMap<QWidget*, KeyMapData>& currentMap() const;
    KeyMapData keyMapData(QWidget* key) const;
    QWidget* keyButton(const QString& name) const;

    int m_firstShow = 1;
    int m_mode = vk_layout::ModePin;
    QString m_prompt;
    bool m_pinCodeEntered = false;
    bool m_fromSettings = false;

    int m_language = EN;
    bool m_shift = false;
    QMap<QWidget*, KeyMapData> m_keyMap;
    QMap<QWidget*, KeyMapData> m_shiftKeyMap;
    int m_inputStarted = 0;
    int m_repeat = 0;

signals:
    void passwordInput(QString text);
    void newSsidInput(QString text);
    void newPasswordInput(QString text);
    void newPinCodeInput(QString text);
    void passwordInput_cancel();
    void vk_qButton_need();

public slots:
    void clickedButton(QWidget* w);
    void on_shiftButton_clicked();
    void setupKeyMap();
    void setupKeyMapEN();
    void setupKeyMapNUM();
    void drawKeyboard();
    void on_spaceButton_clicked();
    void on_enterButton_clicked();
    void on_backButton_clicked();
    void on_numButton_clicked();
    void reset(QWidget* focus);
    void ombra_powersave();
    void ombra_powersave_awake();
    void vk_hide_event();
    void test_ssid_view(QString prompt);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void fillMaps(vk_layout::Language language);
    // The first key that types removes the prompt.
    void startInput();
    // Appends to the text unless the entry is full.
    void append(const QString& characters);
    void moveFocus(bool forward);

    poweroffWidget* m_poweroff;
    Ui::VirtualKeyboard* ui;
    QSignalMapper* m_mapper;
};
