// The text field of the on-screen keyboard: the typed key, or the network's
// name as a grey prompt.  The keyboard reads and writes it only through
// setText() and getText(); the text is shown as it is, never read as markup,
// at kPoints or smaller when long, and shortened by the elide mode when it
// fits at no size.  getText() always gives the whole text.
#pragma once

#include <QLabel>

class password_label : public QLabel {
    Q_OBJECT

public:
    explicit password_label(QWidget* parent = nullptr);

    static constexpr int kPoints = 28;

    void setText(const QString& text);
    QString getText() const { return m_text; }
    void set_elide_mode(Qt::TextElideMode mode);

private:
    QString m_text;
    Qt::TextElideMode m_elide = Qt::ElideMiddle;
};
