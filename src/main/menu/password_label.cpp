#include "password_label.h"

PasswordLabel::PasswordLabel(QWidget* parent) : QLabel(parent)
{
    // The line shows what was typed and network names from the air: always
    // as they are, never read as markup.
    setTextFormat(Qt::PlainText);
}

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
