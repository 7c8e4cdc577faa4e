#include "list_row.h"

#include <QFontMetrics>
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
    fit_label(label);
}

void list_row::fit_label(QLabel* label)
{
    // A text wider than its label ("System Information" beside an icon, a
    // long network name) is drawn a little smaller rather than cut off; the
    // rows that fit keep their program's one style.
    label->ensurePolished();
    QFont font = label->font();
    const int room = label->contentsRect().width();
    const int full = font.pointSize();
    if (full <= 0 || room <= 0 || QFontMetrics(font).horizontalAdvance(label->text()) <= room)
        return;
    int size = full;
    while (size > kSmallestPointSize) {
        font.setPointSize(--size);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= room)
            break;
    }
    label->setStyleSheet(
        label->styleSheet().replace(QStringLiteral("%1pt").arg(full), QStringLiteral("%1pt").arg(size)));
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
