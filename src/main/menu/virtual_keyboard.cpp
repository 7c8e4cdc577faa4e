#include "virtual_keyboard.h"

#include "screen_placeholder.h"

VirtualKeyboard::VirtualKeyboard(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VirtualKeyboard"));
    screen_placeholder::dress(this, QStringLiteral("Keyboard"));
}

VirtualKeyboard::~VirtualKeyboard() = default;

void VirtualKeyboard::confirm(const QString& text)
{
    hide();
    switch (m_mode) {
        case ModePin:
            emit newPinCodeInput(text);
            break;
        case ModeNewSsid:
            emit newSsidInput(text);
            break;
        case ModeNewPassword:
            emit newPasswordInput(text);
            break;
        default:
            emit passwordInput(text);
            break;
    }
}

void VirtualKeyboard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_skipNextNeed)
        m_skipNextNeed = false;
    else
        emit vk_qButton_need();
}
