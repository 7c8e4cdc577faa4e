#include "password_label.h"

PasswordLabel::PasswordLabel(QWidget* parent) : QLabel(parent) {}

PasswordLabel::~PasswordLabel() = default;

void PasswordLabel::setText(const QString& text)
{
    m_text = text;
    QLabel::setText(m_passwordMode ? QString(text.length(), QLatin1Char('*')) : text);
}

void PasswordLabel::setPasswordMode(bool on)
{
    m_passwordMode = on;
    setText(m_text);
}
