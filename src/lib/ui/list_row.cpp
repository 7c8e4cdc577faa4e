#include "list_row.h"

#include <QKeyEvent>
#include <QLabel>

const char* const list_row::kLabelStyle = "background: transparent; color: rgb(26, 26, 26); font: bold 25pt;";

list_row::list_row(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    setFocusPolicy(Qt::StrongFocus);
}

void list_row::set_label(QLabel* label, const QString& text, const char* style)
{
    label->setStyleSheet(QLatin1String(style));
    // Row texts include network names that come over the air: always shown
    // as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

void list_row::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
}

void list_row::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
}

void list_row::keyPressEvent(QKeyEvent* event)
{
    if (hasFocus())
        QWidget::keyPressEvent(event);
}

void list_row::keyReleaseEvent(QKeyEvent* event)
{
    if (hasFocus())
        QWidget::keyReleaseEvent(event);
}
