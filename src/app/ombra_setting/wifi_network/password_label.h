// The text field of the on-screen keyboard: the typed key, or the network's
// name as a grey prompt.  The keyboard reads and writes it only through
// setText() and getText(); the text is shown as it is, never read as markup.
#pragma once

#include <QLabel>

class password_label : public QLabel {
    Q_OBJECT

public:
    explicit password_label(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString getText() const { return m_text; }

private:
    QString m_text;
};
