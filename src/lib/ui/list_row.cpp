#include "list_row.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>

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
    // A label placed by a layout has its width only once the row is laid
    // out: the text is fitted again whenever the label's size changes.
    if (m_fitted != label) {
        if (m_fitted)
            m_fitted->removeEventFilter(this);
        m_fitted = label;
        label->installEventFilter(this);
    }
    m_fitted_style = QLatin1String(style);
    fit_label(label, m_fitted_style);
}

bool list_row::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_fitted && event->type() == QEvent::Resize && !m_fitting) {
        m_fitting = true;
        fit_label(m_fitted, m_fitted_style);
        m_fitting = false;
    }
    return QWidget::eventFilter(watched, event);
}

void list_row::fit_label(QLabel* label, const QString& style)
{
    // A text wider than its label ("System Information" beside an icon, a
    // long network name) is drawn a little smaller rather than cut off; the
    // rows that fit keep their program's one style.
    static const QRegularExpression kSize(QStringLiteral("(\\d+)pt"));
    const QRegularExpressionMatch size = kSize.match(style);
    QString fitted = style;
    const int room = label->contentsRect().width();
    if (size.hasMatch() && room > 0) {
        label->ensurePolished();
        QFont font = label->font();
        const int full = size.captured(1).toInt();
        font.setPointSize(full);
        // remote_ui_a's 25 pt rows go down to kSmallestPointSize; a smaller
        // style in the same proportion.
        const int smallest = qMax(1, full * kSmallestPointSize / kFullPointSize);
        int chosen = full;
        while (chosen > smallest && QFontMetrics(font).horizontalAdvance(label->text()) > room)
            font.setPointSize(--chosen);
        if (chosen != full)
            fitted.replace(size.capturedStart(0), size.capturedLength(0), QStringLiteral("%1pt").arg(chosen));
    }
    if (label->styleSheet() != fitted)
        label->setStyleSheet(fitted);
}

void list_row::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
}

void list_row::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
}

bool list_row::holdsKeys() const
{
    return window()->focusWidget() == this;
}

void list_row::keyPressEvent(QKeyEvent* event)
{
    if (holdsKeys())
        QWidget::keyPressEvent(event);
}

void list_row::keyReleaseEvent(QKeyEvent* event)
{
    if (holdsKeys())
        QWidget::keyReleaseEvent(event);
}
