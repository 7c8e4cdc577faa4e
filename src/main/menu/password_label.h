// The input line of the on-screen keyboard: a label that keeps the text
// given to it and shows it unchanged or, in password mode, as one "*" per
// character.  The keyboard reads the kept text back, so masking and fitting
// never change what is committed.
//
// The line shows a prompt (a network's name) or what the user types, both
// possibly longer than the line: drawn smaller when long, then shortened by
// the elide mode (text_fit.h), in the middle for a prompt and at the start
// for a typed text, so that the end being typed stays in view.  Names from
// the air and typed keys show each character as it is (the backslash too).
//
// setText() hides QLabel::setText (which is not virtual): call it through a
// PasswordLabel pointer.  QLabel::clear() empties the display only.
#pragma once

#include <QLabel>

class PasswordLabel : public QLabel {
    Q_OBJECT

public:
    // The line's full size, as the keyboard's form sets it.
    static constexpr int kPoints = 16;

    explicit PasswordLabel(QWidget* parent = nullptr);
    ~PasswordLabel() override;

    void setText(const QString& text);
    QString getText() const { return m_text; }

    void setPasswordMode(bool on);
    bool isPasswordMode() const { return m_passwordMode; }

    void setElideMode(Qt::TextElideMode mode);
    Qt::TextElideMode elideMode() const { return m_elide; }

private:
    QString m_text = QLatin1String("");
    bool m_passwordMode = false;
    Qt::TextElideMode m_elide = Qt::ElideMiddle;
};
