#include "peer_json.h"

#include <QByteArray>

#include <simdjson.h>

#include <cstring>
#include <memory>
#include <utility>

namespace peerjson {

Handler::~Handler() = default;

namespace {

using namespace simdjson;

// Texts up to this size (a status poll, a media list of some 12,000 files)
// are read with a parser and a buffer that the thread keeps, about seven
// times the text's size at most: allocating and faulting in fresh ones for
// every list would cost more than reading it.  A larger text gets its own,
// given back when it has been read.
constexpr size_t kKeptCapacity = 1024 * 1024;

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

inline std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The four hex digits of a \u escape at `at`, or -1.
int unicodeEscape(std::string_view s, size_t at)
{
    if (at + 4 > s.size())
        return -1;
    int code = 0;
    for (size_t i = at; i < at + 4; ++i) {
        const int d = hexDigit(s[i]);
        if (d < 0)
            return -1;
        code = code * 16 + d;
    }
    return code;
}

// Where the string that starts after an opening quote at `p` ends: its
// closing quote; `escaped` tells whether it holds a backslash.  The parser
// checked that the text closes every string it opens.
const char* closingQuote(const char* p, bool* escaped)
{
    *escaped = false;
    for (;;) {
        const char c = *p;
        if (c == '"')
            return p;
        if (c == '\\') {
            *escaped = true;
            ++p;
        }
        ++p;
    }
}

// The escapes of a string's raw text.  The text is UTF-8 and, in the
// strict grammar, free of control characters (the parser checked both).
bool escapesGood(std::string_view raw, Grammar grammar)
{
    for (size_t at = raw.find('\\'); at != std::string_view::npos; at = raw.find('\\', at)) {
        if (at + 1 >= raw.size())
            return false;
        const char e = raw[at + 1];
        if (e == 'u') {
            if (unicodeEscape(raw, at + 2) < 0)
                return false;
            at += 6;
            continue;
        }
        if (grammar == Grammar::Strict) {
            if (!std::strchr("\"\\/bfnrt", e) || e == '\0')
                return false;
        } else if (static_cast<unsigned char>(e) >= 0x80) {
            // Qt takes the escaped byte as a character of its own and reads
            // on from the next byte: a byte that continues a multi-byte
            // character then stands alone, which is malformed UTF-8.
            if (at + 2 < raw.size() && (static_cast<unsigned char>(raw[at + 2]) & 0xc0) == 0x80)
                return false;
        }
        at += 2;
    }
    return true;
}

// A number token in the strict grammar.
bool strictNumber(std::string_view t)
{
    size_t i = 0;
    const size_t n = t.size();
    if (i < n && t[i] == '-')
        ++i;
    if (i < n && t[i] == '0') {
        ++i;
    } else {
        if (i >= n || !isDigit(t[i]))
            return false;
        while (i < n && isDigit(t[i]))
            ++i;
    }
    if (i < n && t[i] == '.') {
        ++i;
        if (i >= n || !isDigit(t[i]))
            return false;
        while (i < n && isDigit(t[i]))
            ++i;
    }
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (i >= n || !isDigit(t[i]))
            return false;
        while (i < n && isDigit(t[i]))
            ++i;
    }
    return i == n;
}

// A number token as Qt's parser reads it: digits may be missing around the
// point and in the exponent, and the text must then convert to a 64-bit
// integer (no point, no exponent) or to a double.
bool qtNumber(std::string_view t)
{
    size_t i = 0;
    const size_t n = t.size();
    bool whole = true;
    if (i < n && t[i] == '-')
        ++i;
    if (i < n && t[i] == '0') {
        ++i;
    } else {
        while (i < n && isDigit(t[i]))
            ++i;
    }
    if (i < n && t[i] == '.') {
        whole = false;
        ++i;
        while (i < n && isDigit(t[i]))
            ++i;
    }
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        whole = false;
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        while (i < n && isDigit(t[i]))
            ++i;
    }
    if (i != n)
        return false;
    const QByteArray number = QByteArray::fromRawData(t.data(), int(n));
    bool ok = false;
    if (whole) {
        number.toLongLong(&ok);
        if (ok)
            return true;
    }
    number.toDouble(&ok);
    return ok;
}

// Makes a text that Qt's parser takes one that the parser here takes too,
// in a copy: inside strings, control characters become blanks, and a byte
// beyond ASCII that follows a backslash (which Qt takes as a character of
// its own, whatever UTF-8 makes of it) becomes a letter.  The walk checks
// escapes in the text as sent.
void maskForQt(char* p, size_t size)
{
    bool inString = false;
    for (size_t i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        if (!inString) {
            inString = c == '"';
        } else if (c == '"') {
            inString = false;
        } else if (c == '\\') {
            if (i + 1 < size) {
                const unsigned char e = static_cast<unsigned char>(p[i + 1]);
                if (e < 0x20)
                    p[i + 1] = ' ';
                else if (e >= 0x80)
                    p[i + 1] = 'x';
            }
            ++i;
        } else if (c < 0x20) {
            p[i] = ' ';
        }
    }
}

class Walker {
public:
    Walker(const Options& options, Handler* handler, const char* buffer, const char* original, size_t size)
        : m_options(options),
          m_handler(handler),
          m_buffer(buffer),
          m_original(original),
          // Most texts hold no backslash at all: one search of the whole
          // text spares looking into every string for escapes.
          m_escapes(std::memchr(original, '\\', size) != nullptr)
    {
    }

    bool document(ondemand::document& doc, std::string_view text)
    {
        const std::string_view body = trimmed(text);
        if (body.empty())
            return false;
        const char first = body.front();
        if (first == '{' || first == '[') {
            if (m_options.maxDepth < 1)
                return false;
            const bool report = m_handler != nullptr;
            if (first == '{') {
                ondemand::object o;
                if (doc.get_object().get(o) != SUCCESS || !object(o, 1, report))
                    return false;
            } else {
                ondemand::array a;
                if (doc.get_array().get(a) != SUCCESS || !array(a, 1, report))
                    return false;
            }
            // Nothing may follow the top value.
            const char* at = nullptr;
            return doc.current_location().get(at) == OUT_OF_BOUNDS;
        }
        if (m_options.grammar == Grammar::Qt)
            return false;
        std::string_view token;
        if (doc.raw_json_token().get(token) != SUCCESS)
            return false;
        token = trimmed(token);
        // The token is all of the text.
        if (original(token).data() != body.data() || token.size() != body.size())
            return false;
        return scalar(token, m_handler != nullptr);
    }

private:
    // The same bytes in the text as sent.
    std::string_view original(std::string_view inBuffer) const
    {
        return std::string_view(m_original + (inBuffer.data() - m_buffer), inBuffer.size());
    }

    bool value(ondemand::value v, int depth, bool report)
    {
        const std::string_view token = v.raw_json_token();
        if (token.empty())
            return false;
        if (token.front() == '{' || token.front() == '[') {
            if (depth > m_options.maxDepth)
                return false;
            if (token.front() == '{') {
                ondemand::object o;
                return v.get_object().get(o) == SUCCESS && object(o, depth, report);
            }
            ondemand::array a;
            return v.get_array().get(a) == SUCCESS && array(a, depth, report);
        }
        if (!scalar(trimmed(token), report))
            return false;
        // A string is taken off the parser's stream here: left for the
        // parser to skip, a string followed by a colon would be skipped as
        // a key with its value, so that an array such as ["x":1}] would
        // pass for a good one.
        if (token.front() == '"') {
            ondemand::raw_json_string consumed;
            return v.get_raw_json_string().get(consumed) == SUCCESS;
        }
        return true;
    }

    bool object(ondemand::object& o, int depth, bool report)
    {
        const bool inner = report && m_handler->beginObject();
        for (auto member : o) {
            ondemand::field field;
            if (std::move(member).get(field) != SUCCESS)
                return false;
            const char* start = field.key().raw();
            bool escaped = false;
            const char* end = closingQuote(start, &escaped);
            const std::string_view key = original(std::string_view(start, size_t(end - start)));
            if (escaped && !escapesGood(key, m_options.grammar))
                return false;
            if (inner)
                m_handler->key(key);
            if (!value(field.value(), depth + 1, inner))
                return false;
        }
        if (inner)
            m_handler->endObject();
        return true;
    }

    bool array(ondemand::array& a, int depth, bool report)
    {
        const bool inner = report && m_handler->beginArray();
        for (auto element : a) {
            ondemand::value v;
            if (std::move(element).get(v) != SUCCESS || !value(v, depth + 1, inner))
                return false;
        }
        if (inner)
            m_handler->endArray();
        return true;
    }

    // A string, number or literal; `token` is its text in the parser's
    // buffer, without blanks around it.
    bool scalar(std::string_view token, bool report)
    {
        const std::string_view t = original(token);
        switch (t.front()) {
            case '"': {
                // The parser's scan of the text ends a string's token at
                // its closing quote: whatever follows it starts a token of
                // its own.
                if (t.size() < 2 || t.back() != '"')
                    return false;
                const std::string_view raw = t.substr(1, t.size() - 2);
                if (m_escapes && escaped(raw) && !escapesGood(raw, m_options.grammar))
                    return false;
                if (report)
                    m_handler->string(raw);
                return true;
            }
            case 't':
            case 'f':
            case 'n':
                if (t != "true" && t != "false" && t != "null")
                    return false;
                if (report)
                    m_handler->literal(t);
                return true;
            default:
                if (!(m_options.grammar == Grammar::Strict ? strictNumber(t) : qtNumber(t)))
                    return false;
                if (report)
                    m_handler->number(t);
                return true;
        }
    }

    const Options& m_options;
    Handler* m_handler;
    const char* m_buffer;
    const char* m_original;
    const bool m_escapes;
};

struct Scratch {
    ondemand::parser parser;
    std::unique_ptr<char[]> buffer;
    size_t capacity = 0;
};

bool readWith(Scratch& scratch, std::string_view text, const Options& options, Handler* handler,
              size_t readable)
{
    static_assert(kPadding >= SIMDJSON_PADDING, "the parser reads further beyond a text's end");
    const size_t size = text.size();
    auto copy = [&] {
        const size_t needed = size + kPadding;
        if (scratch.capacity < needed) {
            scratch.buffer.reset(new char[needed]);
            scratch.capacity = needed;
        }
        std::memcpy(scratch.buffer.get(), text.data(), size);
        std::memset(scratch.buffer.get() + size, 0, kPadding);
        return scratch.buffer.get();
    };
    // The parser reads the text in place when it may read beyond its end.
    char* buffer = readable >= size + kPadding ? nullptr : copy();
    const char* input = buffer ? buffer : text.data();
    const size_t allocated = buffer ? scratch.capacity : readable;

    // The parser's own nesting limit lies beyond ours, which the walk
    // checks.
    const size_t depth = size_t(options.maxDepth > 0 ? options.maxDepth : 0) + 2;
    if (scratch.parser.capacity() < size || scratch.parser.max_depth() != depth) {
        if (scratch.parser.allocate(std::max(size, size_t(1)), depth) != SUCCESS)
            return false;
    }
    ondemand::document doc;
    error_code error = scratch.parser.iterate(input, size, allocated).get(doc);
    if ((error == UNESCAPED_CHARS || error == UTF8_ERROR) && options.grammar == Grammar::Qt) {
        if (!buffer)
            buffer = copy();
        maskForQt(buffer, size);
        input = buffer;
        error = scratch.parser.iterate(input, size, scratch.capacity).get(doc);
    }
    if (error != SUCCESS)
        return false;
    Walker walker(options, handler, input, text.data(), size);
    return walker.document(doc, text);
}

}  // namespace

bool read(std::string_view text, const Options& options, Handler* handler, size_t readable)
{
    // A handler that reads another text while it is called gets a parser of
    // its own for it.
    thread_local Scratch kept;
    thread_local bool keptBusy = false;
    if (text.size() <= kKeptCapacity && !keptBusy) {
        keptBusy = true;
        const bool good = readWith(kept, text, options, handler, readable);
        keptBusy = false;
        return good;
    }
    Scratch own;
    return readWith(own, text, options, handler, readable);
}

QString text(std::string_view raw)
{
    size_t at = raw.find('\\');
    if (at == std::string_view::npos)
        return QString::fromUtf8(raw.data(), int(raw.size()));
    QString out;
    out.reserve(int(raw.size()));
    size_t from = 0;
    while (at != std::string_view::npos && at + 1 < raw.size()) {
        // A backslash never falls inside a multi-byte character.
        out += QString::fromUtf8(raw.data() + from, int(at - from));
        const char e = raw[at + 1];
        size_t next = at + 2;
        switch (e) {
            case 'b':
                out += QChar(0x08);
                break;
            case 'f':
                out += QChar(0x0c);
                break;
            case 'n':
                out += QChar(0x0a);
                break;
            case 'r':
                out += QChar(0x0d);
                break;
            case 't':
                out += QChar(0x09);
                break;
            case 'u': {
                const int code = unicodeEscape(raw, at + 2);
                if (code >= 0) {
                    out += QChar(ushort(code));
                    next = at + 6;
                } else {
                    out += QLatin1Char('u');
                }
                break;
            }
            default:
                out += QChar(static_cast<unsigned char>(e));
                break;
        }
        from = next;
        at = raw.find('\\', from);
    }
    if (from < raw.size())
        out += QString::fromUtf8(raw.data() + from, int(raw.size() - from));
    return out;
}

std::string_view decodedAsciiView(std::string_view raw, QByteArray* storage)
{
    const QString decoded = text(raw);
    storage->resize(decoded.size());
    for (int i = 0; i < decoded.size(); ++i) {
        const ushort c = decoded.at(i).unicode();
        (*storage)[i] = c < 0x80 ? char(c) : char(0xff);
    }
    return std::string_view(storage->constData(), size_t(storage->size()));
}

bool textIs(std::string_view raw, std::string_view ascii)
{
    QByteArray storage;
    return asciiView(raw, &storage) == ascii;
}

}  // namespace peerjson
