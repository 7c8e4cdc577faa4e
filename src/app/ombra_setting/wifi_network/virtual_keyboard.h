// The on-screen keyboard for a network's password.
//
// Placeholder until the real keyboard lands: created hidden by its network
// page, reports its end with sig_hide_virtual_keyboard().
#pragma once

#include "placeholder_screen.h"

class virtual_keyboard : public placeholder_screen {
    Q_OBJECT

public:
    virtual_keyboard(QWidget* parent, sharing* share);

    // 1 when the keyboard started a connection, 0 when it was left.
    int m_result = 0;

signals:
    void sig_hide_virtual_keyboard();

protected:
    void hidden() override;
};
