// A text shown whole in a label of fixed size: as the menu rows do, a text
// too large for its label is drawn a little smaller, down to a little over
// half its size; one still too wide (a 32-character network name, a long
// key) is shortened with an ellipsis where its reader loses least: in the
// middle for a name, at the start for a key being typed, whose end is what
// the user is looking at.  The label's geometry stays.
#pragma once

#include <QFontMetrics>
#include <QLabel>

namespace text_fit {

// The smallest size a text of `full` points is drawn at: 14 of 25.
inline int smallest_point_size(int full)
{
    return qMax(1, full * 14 / 25);
}

// Whether `text` in `font` fits `room` on one line.
inline bool fits(const QFont& font, const QString& text, const QSize& room)
{
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
}

// Shows `text` in `label` at `full_points` or the largest smaller size at
// which it fits; elided by `mode` when it fits at none.  The label's style
// sheet must not set a font, or it would win over the one chosen here.
inline void fit(QLabel* label, const QString& text, int full_points, Qt::TextElideMode mode = Qt::ElideMiddle)
{
    label->ensurePolished();
    const int m = label->margin();
    const QSize room = label->contentsRect().adjusted(m, m, -m, -m).size();
    QFont font = label->font();
    int size = full_points;
    font.setPointSize(size);
    const int smallest = smallest_point_size(full_points);
    while (size > smallest && !fits(font, text, room))
        font.setPointSize(--size);
    if (label->font() != font)
        label->setFont(font);
    label->QLabel::setText(QFontMetrics(font).elidedText(text, mode, room.width()));
}

}  // namespace text_fit
