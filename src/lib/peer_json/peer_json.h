// JSON from the camera, read through one checked parser.
//
// The camera's JSON (the HERO4 status, the media list) is outside input
// from a peer that anyone on the camera's network can impersonate.  Every
// reader of it walks the text with peerjson::read, which checks the whole
// text against the grammar with simdjson (a parser built for untrusted
// input) and reports what it finds to a Handler as it goes: objects and
// arrays, member keys, strings, numbers and the literals.  A reader keeps
// only what it needs; nothing of the text is copied into a tree.
//
// The events come while the text is still being checked: a reader must
// throw away what it gathered when read() returns false.
#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace peerjson {

// Which texts count as JSON.
enum class Grammar {
    // The JSON grammar as written (RFC 8259): strings in UTF-8 without
    // control characters and with the escapes the grammar names, numbers
    // such as 1, -0.5, 2e10.  Any value may be the whole document.
    Strict,
    // What QJsonDocument::fromJson of Qt 5.15 takes: an object or array at
    // the top; strings in UTF-8 that may hold control characters and
    // escape any ASCII character ("\q" is "q"); numbers without digits
    // before or after the point (".5", "1.") that a double can hold (not
    // beyond its range, nor so small that they read 0 without being 0).
    Qt,
};

struct Options {
    Grammar grammar = Grammar::Strict;
    // Objects and arrays nest at most this deep; the top value is depth 1.
    int maxDepth = 64;
};

// Receives what read() finds, in document order.  Strings and keys come as
// their raw text between the quotes (escapes as sent; see text() and
// textIs()), numbers and literals as their text; each view points into the
// text given to read() and lives as long as it does.
class Handler {
public:
    virtual ~Handler();

    // An object or array begins.  Returning false keeps its contents (and
    // its end) from the handler; they are checked all the same.
    virtual bool beginObject() { return true; }
    virtual void endObject() {}
    virtual bool beginArray() { return true; }
    virtual void endArray() {}
    // A member's key, before the member's value.
    virtual void key(std::string_view /*raw*/) {}
    virtual void string(std::string_view /*raw*/) {}
    virtual void number(std::string_view /*text*/) {}
    // "true", "false" or "null".
    virtual void literal(std::string_view /*text*/) {}
};

// True when the whole of `text` is one JSON value in the grammar of
// `options` (blanks around it allowed), nested no deeper than its limit.
// `handler` may be null: the text is only checked.  `readable` is how many
// bytes from text.data() may be read (0: text.size()); with kPadding bytes
// to spare beyond the text, it is read where it lies instead of from a
// copy.
bool read(std::string_view text, const Options& options, Handler* handler, size_t readable = 0);

// Bytes the parser may read beyond a text's end.
constexpr size_t kPadding = 64;

// The text of a string (or key) given as its raw text, escapes decoded as
// Qt's parser decodes them (a \u escape of a lone surrogate is kept as it
// is).
QString text(std::string_view raw);

// Whether a string's raw text holds an escape.
inline bool escaped(std::string_view raw)
{
    // Keys and values are mostly a few bytes long: a plain loop beats a
    // call to memchr.
    for (const char c : raw) {
        if (c == '\\')
            return true;
    }
    return false;
}

std::string_view decodedAsciiView(std::string_view raw, QByteArray* storage);

// A string's text as bytes, for comparing with ASCII texts: the raw text
// itself when it holds no escape, else the decoded text, kept in `storage`
// (a character beyond ASCII then comes back as the byte 0xFF, which no ASCII
// text holds).
inline std::string_view asciiView(std::string_view raw, QByteArray* storage)
{
    return escaped(raw) ? decodedAsciiView(raw, storage) : raw;
}

// Whether a string's raw text reads as `ascii` once decoded.
bool textIs(std::string_view raw, std::string_view ascii);

}  // namespace peerjson
