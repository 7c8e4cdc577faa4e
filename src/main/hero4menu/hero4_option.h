// One row of a HERO4 option list as data: the text the row shows and the
// value the owning menu sends for it.  The tables that decide which rows a
// list offers return these; the list keeps the rows it shows, so what is
// sent is always what the chosen row showed.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

struct hero4_option {
    QString text;
    QString value;  // empty: the text itself

    QString sent() const { return value.isEmpty() ? text : value; }
    bool operator==(const hero4_option& other) const { return text == other.text && sent() == other.sent(); }
    bool operator!=(const hero4_option& other) const { return !(*this == other); }
};
using hero4_options = QVector<hero4_option>;

// Rows whose values are their texts.
inline hero4_options hero4_plain_options(const QStringList& texts)
{
    hero4_options rows;
    rows.reserve(texts.size());
    for (const QString& text : texts)
        rows.push_back({text, QString()});
    return rows;
}
