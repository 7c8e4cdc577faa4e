#include "list_row.h"

#include "text_fit.h"

#include <QEvent>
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
    // Row texts include network names that come over the air: always shown
    // as they are, never read as markup, each character as it is.
    label->setTextFormat(Qt::PlainText);
    text_fit::use_outside_text_font(label);
    // In a layout, a label asks for the width of its whole text; the row's
    // text takes the room left beside the row's other parts instead, and is
    // fitted into it.
    if (label->parentWidget() && label->parentWidget()->layout())
        label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    // A label placed by a layout has its width only once the row is laid
    // out: the text is fitted again whenever the label's size changes.
    if (m_fitted != label) {
        if (m_fitted)
            m_fitted->removeEventFilter(this);
        m_fitted = label;
        label->installEventFilter(this);
    }
    m_fitted_style = QLatin1String(style);
    set_text(text);
}

void list_row::set_text(const QString& text)
{
    if (!m_fitted)
        return;
    m_fitted_text = text;
    m_fitting = true;
    fit_label(m_fitted, m_fitted_text, m_fitted_style);
    m_shown_text = m_fitted->text();
    m_fitting = false;
}

bool list_row::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_fitted && (event->type() == QEvent::Resize || event->type() == QEvent::Show) &&
        !m_fitting) {
        // A text given to the label itself, not through set_text(), is the
        // row's text from now on.
        if (m_fitted->text() != m_shown_text)
            m_fitted_text = m_fitted->text();
        set_text(m_fitted_text);
    }
    return QWidget::eventFilter(watched, event);
}

void list_row::fit_label(QLabel* label, const QString& text, const QString& style)
{
    // The rows that fit keep their program's one style; the size a fitted
    // text is drawn at replaces the style's own.
    static const QRegularExpression kSize(QStringLiteral("(\\d+)pt"));
    const QRegularExpressionMatch size = kSize.match(style);
    QString fitted = style;
    QString shown = text;
    // A label not on the screen (a row not yet shown, or whose list a layout
    // has not placed yet) has no room of its own to fit: it keeps the whole
    // text until it shows (the show and each resize fit it).
    const QSize room = text_fit::room_of(label);
    if (size.hasMatch() && room.width() > 0 && label->isVisible()) {
        // The text is measured in the style's family and weight: the label
        // has the style, or the style at another size from an earlier fit.
        const int full = size.captured(1).toInt();
        QString current = label->styleSheet();
        const QRegularExpressionMatch currentSize = kSize.match(current);
        if (currentSize.hasMatch())
            current.replace(currentSize.capturedStart(0), currentSize.capturedLength(0), size.captured(0));
        if (current != style)
            label->setStyleSheet(style);
        label->ensurePolished();
        const text_fit::fitting fit = text_fit::fit_text(label->font(), text, room, full, Qt::ElideMiddle);
        shown = fit.shown;
        if (fit.points != full)
            fitted.replace(size.capturedStart(0), size.capturedLength(0),
                           QStringLiteral("%1pt").arg(fit.points));
    }
    if (label->styleSheet() != fitted)
        label->setStyleSheet(fitted);
    if (label->text() != shown)
        label->setText(shown);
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
