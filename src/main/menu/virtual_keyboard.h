// The on-screen keyboard of the camera-network screens.  Its mode is set
// before it is shown: 0 PIN entry, 1 new network name, 2 new password,
// 3 the password of a chosen network.
//
// Not built yet: it keeps its interface; confirm() stands for the user
// confirming a typed text.
#pragma once

#include <QDialog>

class VirtualKeyboard : public QDialog {
    Q_OBJECT

public:
    enum Mode { ModePin = 0, ModeNewSsid = 1, ModeNewPassword = 2, ModePassword = 3 };

    explicit VirtualKeyboard(QWidget* parent);
    ~VirtualKeyboard() override;

    // Emits the signal of the current mode with the text and closes.
    void confirm(const QString& text);

    int m_mode = ModePassword;
    QString m_prompt;
    // Set: the next show clears it instead of asking for the shutter key.
    bool m_skipNextNeed = true;

signals:
    void newPinCodeInput(QString pin);
    void newSsidInput(QString ssid);
    void newPasswordInput(QString password);
    void passwordInput(QString password);
    void vk_qButton_need();

protected:
    void showEvent(QShowEvent* event) override;
};
