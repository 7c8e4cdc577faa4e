// The input line of the on-screen keyboard: a label that keeps the text
// given to it and shows it unchanged or, in password mode, as one "*" per
// character.  The keyboard reads the kept text back, so masking never
// changes what is committed.
//
// setText() hides QLabel::setText (which is not virtual): call it through a
// PasswordLabel pointer.  QLabel::clear() empties the display only.
#pragma once

#include <QLabel>

class PasswordLabel : public QLabel {
    Q_OBJECT

public:
    explicit PasswordLabel(QWidget* parent = nullptr);
    ~PasswordLabel() override;

    void setText(const QString& text);
    QString getText() const { return m_text; }

    void setPasswordMode(bool on);
    bool isPasswordMode() const { return m_passwordMode; }

private:
    QString m_text = QLatin1String("");
    bool m_passwordMode = false;
};
