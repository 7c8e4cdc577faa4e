// A text shown whole in a place of fixed size, by the one rule of every
// label and menu row of the programs: a text too large for its place is
// drawn a little smaller, down to a little over half its size but never
// below a size still easy to read; one still too wide (a 32-character
// network name, a 63-character key) is shortened with an ellipsis where its
// reader loses least: in the middle for a name, at the start for a key being
// typed, whose end is what the user is looking at.  The place's geometry
// stays.
//
// Texts from outside (network names, typed keys) are drawn in the outside
// text font: the label's own font, with the backslash drawn as a backslash.
// The programs' font draws U+005C as a won sign, as Korean fonts do; a small
// font (src/lib/ui/fonts, made by scripts/render_backslash_font) comes first
// in the family list and draws that character in the programs' letter
// shapes.  It also holds the programs' own ellipsis, since Qt shortens a text
// with the ellipsis of the first font of the list alone; every other
// character falls through to the label's own family.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QLabel;

namespace text_fit {

// The smallest size a text drawn at `full` points goes down to: 14 of 25,
// and not below kReadablePoints (a text drawn smaller than that at full
// size stays at its size).
constexpr int kReadablePoints = 10;
int smallest_point_size(int full);

// The width `text` in `font` needs on one line: its advance, and on each
// side as much again as its ink reaches past the advance at either end (a
// wide letter's tip), measured to the fraction of a pixel and rounded up.
// So a text centred in its place keeps its ink inside, and one set at an
// edge of its place has room for the tip at its far end.
int needed_width(const QFont& font, const QString& text);

// Whether `text` in `font` fits `room` on one line.
bool fits(const QFont& font, const QString& text, const QSize& room);

// How a text shows in a place: the size it is drawn at, and what of it is
// drawn (the text itself, or the text shortened with an ellipsis).
struct fitting {
    int points = 0;
    QString shown;
};

// `text` fitted into `room` in `font` (whose family and weight are the
// place's) at `full_points`: that size or the largest smaller one, down to
// smallest_point_size(), at which the whole text fits; elided by `mode` at
// the smallest size when it fits at none.
fitting fit_text(const QFont& font, const QString& text, const QSize& room, int full_points,
                 Qt::TextElideMode mode);

// The room `label` gives its text: its contents less its margin.
QSize room_of(const QLabel* label);

// Shows `text` in `label` by fit_text() at `full_points`.  The label's style
// sheet must not set a font, or it would win over the one chosen here.
void fit(QLabel* label, const QString& text, int full_points, Qt::TextElideMode mode = Qt::ElideMiddle);

// The family that draws the backslash; registered with the font database
// on first use.
QString backslash_family();

// `font` as texts from outside are drawn in: its families, after the one
// that draws the backslash.
QFont outside_text_font(const QFont& font);

// Gives `label` the outside text font (its own font, with the backslash
// drawn as a backslash).  Call it after anything that sets the label's font
// (a form's setupUi).
void use_outside_text_font(QLabel* label);

// fit() for a text from outside: drawn in the outside text font.
void fit_outside_text(QLabel* label, const QString& text, int full_points,
                      Qt::TextElideMode mode = Qt::ElideMiddle);

}  // namespace text_fit
