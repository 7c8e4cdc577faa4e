// A list of display texts and the codes the camera uses for them, written
// once and read in both directions: a request builder looks up the code of
// the text a screen queued, a status getter the text of the code the camera
// reported.
#pragma once

#include <QString>

#include <cstddef>

struct ValueText {
    const char* text;  // UTF-8, compared whole and case-sensitively
    int code;
    // The text a screen sends for this code where it differs from the text
    // shown (a few camera settings are written one way and read another);
    // null when the shown text is also the one accepted.
    const char* accepted = nullptr;
};

class ValueTable {
public:
    constexpr ValueTable(const ValueText* rows, std::size_t count) : m_rows(rows), m_count(count) {}
    template <std::size_t N>
    constexpr ValueTable(const ValueText (&rows)[N]) : m_rows(rows), m_count(N)
    {
    }

    // The code of the first row whose accepted text equals `text` exactly,
    // or `missing` when no row does.
    int code(const QString& text, int missing) const;
    // The text of the first row with `code`, or `fallback`.
    QString text(int code, const QString& fallback) const;

    std::size_t size() const { return m_count; }
    const ValueText& operator[](std::size_t i) const { return m_rows[i]; }
    const ValueText* begin() const { return m_rows; }
    const ValueText* end() const { return m_rows + m_count; }

private:
    const ValueText* m_rows;
    std::size_t m_count;
};
