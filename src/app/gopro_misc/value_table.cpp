/*
 * Both lookups scan the rows in order and return the first match, so a later row with the same key
 * is never reached.
 */
#include "value_table.h"

int ValueTable::code(const QString& text, int missing) const
{
    for (const ValueText& row : *this) {
        // When a row has an accepted text, its shown text no longer matches.
        if (text == QString::fromUtf8(row.accepted ? row.accepted : row.text))
            return row.code;
    }
    return missing;
}

QString ValueTable::text(int code, const QString& fallback) const
{
    for (const ValueText& row : *this) {
        if (row.code == code)
            return QString::fromUtf8(row.text);
    }
    return fallback;
}
