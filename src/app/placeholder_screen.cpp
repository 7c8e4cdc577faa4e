/*
 * Shows a black, frameless 720×480 panel with the screen's title above a grey hint line. A
 * released D key closes it, and every hide ends by calling the subclass's hidden() hook.
 */
#include "placeholder_screen.h"

#include <QKeyEvent>
#include <QPainter>

placeholder_screen::placeholder_screen(QWidget* parent, sharing* share, const QString& name,
                                       const QString& title)
    : QWidget(parent), m_sharing(share), m_title(title)
{
    setObjectName(name);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setGeometry(0, 0, 720, 480);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // Starts hidden, so nothing appears until show() is called.
    hide();
}

void placeholder_screen::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The base handling runs first, then the subclass hook.
    hidden();
}

void placeholder_screen::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_D)
        close();
    event->accept();
}

void placeholder_screen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("NanumGothic"));
    font.setPointSize(26);
    painter.setFont(font);
    // The title's rect loses 60 px at the bottom, so on 480 px its centre is 210, 30 px above the
    // middle. The hint's rect loses 80 px at the top, so its centre is 280, 40 px below.
    painter.drawText(rect().adjusted(0, 0, 0, -60), Qt::AlignCenter, m_title);
    font.setPointSize(14);
    painter.setFont(font);
    painter.setPen(QColor(150, 150, 150));
    painter.drawText(rect().adjusted(0, 80, 0, 0), Qt::AlignCenter, tr("not built yet; D goes back"));
}
