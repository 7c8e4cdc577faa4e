#include "password_label.h"

#include "text_fit.h"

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
    text_fit::fit_outside_text(this, m_passwordMode ? QString(text.length(), QLatin1Char('*')) : text,
                               kPoints, m_elide);
}

void PasswordLabel::setPasswordMode(bool on)
{
    m_passwordMode = on;
    setText(m_text);
}

void PasswordLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elide = mode;
    setText(m_text);
}
