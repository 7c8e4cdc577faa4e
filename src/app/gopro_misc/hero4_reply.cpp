/*
 * Parses an HTTP/1.1 reply as it arrives, keeping bounds on its size. feed() adds bytes, and run()
 * advances through the phases until it runs out of input: status line, then headers, then a body.
 * The body is read by size, in chunks with trailers, or up to the close. Each call returns
 * Incomplete until the reply becomes Complete or Failed. m_pos marks how far the buffer has been
 * read, and m_scan marks how far the newline search has got. finish() is called when the
 * connection ends, and settles a reply whose end only the close can show. Any breach of m_maxHead
 * or m_maxBody, or any malformed framing, goes through fail().
 */
#include "hero4_reply.h"

#include "camera_link_util.h"

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isTokenChar(char c)
{
    // RFC 7230 tchar: what a header name may hold.
    if (c >= 'a' && c <= 'z')
        return true;
    if (c >= 'A' && c <= 'Z')
        return true;
    if (isDigit(c))
        return true;
    switch (c) {
        case '!':
        case '#':
        case '$':
        case '%':
        case '&':
        case '\'':
        case '*':
        case '+':
        case '-':
        case '.':
        case '^':
        case '_':
        case '`':
        case '|':
        case '~':
            return true;
        default:
            return false;
    }
}

}  // namespace

// Keeps the two limits and clears everything else, including a failure.
void Hero4Reply::reset()
{
    *this = Hero4Reply(m_maxHead, m_maxBody);
}

// Once this runs, feed() and finish() return Failed untouched. The body is dropped, so takeBody()
// yields nothing from a failed reply.
Hero4Reply::State Hero4Reply::fail(const char* why)
{
    m_state = Failed;
    m_failure = why;
    m_buffer.clear();
    m_pos = 0;
    m_scan = 0;
    m_body.clear();
    return m_state;
}

QByteArray Hero4Reply::header(const QByteArray& name) const
{
    // The first header with the name wins. A null array means no header has it, which startBody
    // relies on through isNull().
    for (const auto& h : m_headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

bool Hero4Reply::hasHeader(const QByteArray& name) const
{
    for (const auto& h : m_headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray Hero4Reply::takeBody()
{
    // The swap leaves m_body empty, so a second call returns nothing.
    QByteArray out;
    out.swap(m_body);
    return out;
}

bool Hero4Reply::takeLine(QByteArray* line)
{
    // The search goes on where the last one ended, so a line that arrives
    // byte by byte is not searched from its start again and again.
    const int eol = m_buffer.indexOf('\n', qMax(m_pos, m_scan));
    if (eol < 0) {
        m_scan = m_buffer.size();
        return false;
    }
    int end = eol;
    // A bare LF also ends a line. The CR is dropped only when it lies inside the line.
    if (end > m_pos && m_buffer.at(end - 1) == '\r')
        --end;
    *line = m_buffer.mid(m_pos, end - m_pos);
    m_pos = eol + 1;
    m_scan = m_pos;
    return true;
}

void Hero4Reply::takeIntoBody(qint64 count)
{
    // Takes at most what is buffered. Example: 100 wanted with 40 pending takes 40, and the caller
    // deducts what m_bodyBytes grew by.
    const int take = int(qMin<qint64>(count, pending()));
    m_body.append(m_buffer.constData() + m_pos, take);
    m_bodyBytes += take;
    m_pos += take;
}

bool Hero4Reply::parseStatusLine(const QByteArray& line)
{
    // "HTTP/1.1 200 OK"; the reason may be empty.
    if (line.size() < 12 || !line.startsWith("HTTP/1.") || !isDigit(line.at(7)) || line.at(8) != ' ')
        return false;
    if (!isDigit(line.at(9)) || !isDigit(line.at(10)) || !isDigit(line.at(11)))
        return false;
    if (line.size() > 12 && line.at(12) != ' ')
        return false;
    m_status = (line.at(9) - '0') * 100 + (line.at(10) - '0') * 10 + (line.at(11) - '0');
    m_reason = line.mid(13);
    // A code such as "099" passes the digit checks but is rejected here.
    return m_status >= 100;
}

bool Hero4Reply::parseHeaderLine(const QByteArray& line)
{
    if ((line.startsWith(' ') || line.startsWith('\t')) && !m_headers.isEmpty()) {
        // An old-style continuation of the previous header's value.
        m_headers.last().second += ' ' + line.trimmed();
        return true;
    }
    const int colon = line.indexOf(':');
    // A colon at index 0 would give an empty name. A continuation line that comes before any
    // header also fails, on the whitespace in its name.
    if (colon <= 0)
        return false;
    const QByteArray name = line.left(colon);
    for (char c : name) {
        if (!isTokenChar(c))
            return false;
    }
    m_headers.append(qMakePair(name, line.mid(colon + 1).trimmed()));
    return true;
}

bool Hero4Reply::startBody()
{
    // No body at all: informational, "no content" and "not modified" replies.
    if (m_status == 204 || m_status == 304) {
        m_phase = Done;
        return true;
    }

    const QByteArray coding = header("Transfer-Encoding").toLower();
    if (!coding.isNull()) {
        // Chunked when it is the last coding; anything else runs to the close.
        const QList<QByteArray> codings = coding.split(',');
        // "gzip, chunked" reads as chunked, while "chunked, gzip" runs to the close.
        // Transfer-Encoding overrides any Content-Length.
        m_phase = codings.last().trimmed() == "chunked" ? ChunkSize : ToClose;
        return true;
    }

    bool seen = false;
    qint64 length = -1;
    for (const auto& h : m_headers) {
        if (h.first.compare("Content-Length", Qt::CaseInsensitive) != 0)
            continue;
        const QByteArray& text = h.second;
        // At most 12 digits keeps the value below 10^12, well inside qint64.
        if (text.isEmpty() || text.size() > 12)
            return false;
        qint64 value = 0;
        for (char c : text) {
            if (!isDigit(c))
                return false;
            value = value * 10 + (c - '0');
        }
        // Repeated Content-Length headers must agree: "5" and "5" pass, "5" and "6" fail.
        if (seen && value != length)
            return false;
        seen = true;
        length = value;
    }
    if (!seen) {
        m_phase = ToClose;
        return true;
    }
    // A declared length above the limit fails before any body byte is read.
    if (length > m_maxBody)
        return false;
    m_length = length;
    m_remaining = length;
    m_phase = length == 0 ? Done : FixedBody;
    return true;
}

Hero4Reply::State Hero4Reply::feed(const QByteArray& bytes)
{
    if (m_state != Incomplete)
        return m_state;
    // Consumed bytes are dropped before new ones are kept, so the buffer
    // holds no more than what is still unread.
    if (m_pos > 0) {
        // m_scan moves by the same amount so it still points at the same unsearched byte.
        m_buffer.remove(0, m_pos);
        m_scan -= m_pos;
        m_pos = 0;
    }
    m_buffer += bytes;
    return run();
}

Hero4Reply::State Hero4Reply::run()
{
    QByteArray line;
    for (;;) {
        switch (m_phase) {
            case StatusLine:
            case Headers:
            case Trailers: {
                const int before = m_pos;
                if (!takeLine(&line)) {
                    // Checking the unterminated line as well stops a line with no newline from
                    // growing past the head limit.
                    if (m_headBytes + pending() > m_maxHead)
                        return fail("reply head too large");
                    return m_state;
                }
                // Counts the consumed bytes, line end included.
                m_headBytes += m_pos - before;
                if (m_headBytes > m_maxHead)
                    return fail("reply head too large");
                if (m_phase == StatusLine) {
                    if (!parseStatusLine(line))
                        return fail("no HTTP status line");
                    m_phase = Headers;
                } else if (m_phase == Headers) {
                    if (!line.isEmpty()) {
                        if (!parseHeaderLine(line))
                            return fail("malformed header line");
                    } else if (m_status < 200) {
                        // An interim reply: the real one follows.
                        m_headers.clear();
                        m_phase = StatusLine;
                    } else if (!startBody()) {
                        return fail("bad or too large Content-Length");
                    }
                } else if (line.isEmpty()) {
                    m_phase = Done;
                }
                break;
            }
            case ChunkSize: {
                if (!takeLine(&line)) {
                    if (pending() > kMaxSizeLineBytes)
                        return fail("chunk size line too long");
                    return m_state;
                }
                if (line.size() > kMaxSizeLineBytes)
                    return fail("chunk size line too long");
                const int extension = line.indexOf(';');
                // Example: "1a;x=y" gives the digits "1a", a size of 26.
                const QByteArray digits = (extension < 0 ? line : line.left(extension)).trimmed();
                // Eight hexadecimal digits at most keep the size below 2^32, so the sum below
                // cannot overflow.
                if (digits.isEmpty() || digits.size() > 8)
                    return fail("bad chunk size");
                qint64 size = 0;
                for (char c : digits) {
                    const int v = hexDigitValue(c);
                    if (v < 0)
                        return fail("bad chunk size");
                    size = size * 16 + v;
                }
                // The bound covers the body gathered so far plus this chunk, not this chunk alone.
                if (m_bodyBytes + size > m_maxBody)
                    return fail("reply body too large");
                m_remaining = size;
                m_phase = size == 0 ? Trailers : ChunkData;
                break;
            }
            case ChunkData:
            case FixedBody: {
                const qint64 before = m_bodyBytes;
                takeIntoBody(m_remaining);
                m_remaining -= m_bodyBytes - before;
                if (m_remaining > 0)
                    return m_state;
                m_phase = m_phase == ChunkData ? ChunkDataEnd : Done;
                break;
            }
            case ChunkDataEnd:
                if (!takeLine(&line)) {
                    // A chunk's line end is at most CRLF, so more than two pending bytes without a
                    // newline cannot be one.
                    if (pending() > 2)
                        return fail("chunk not followed by its line end");
                    return m_state;
                }
                if (!line.isEmpty())
                    return fail("chunk not followed by its line end");
                m_phase = ChunkSize;
                break;
            case ToClose:
                // No length was given: the bound holds all the same.
                if (m_bodyBytes + pending() > m_maxBody)
                    return fail("reply body too large");
                // The whole buffer goes to the body, and the reply stays Incomplete until
                // finish().
                takeIntoBody(pending());
                return m_state;
            case Done:
                // Any bytes that came after the reply are discarded.
                m_buffer.clear();
                m_pos = 0;
                m_scan = 0;
                m_state = Complete;
                return m_state;
        }
    }
}

Hero4Reply::State Hero4Reply::finish()
{
    if (m_state != Incomplete)
        return m_state;
    // Here the close is the reply's end, so it completes.
    if (m_phase == ToClose) {
        m_phase = Done;
        return run();
    }
    // The last chunk arrived but the connection ended within its trailers.
    if (m_phase == Trailers && pending() == 0) {
        m_phase = Done;
        return run();
    }
    // Every other phase means the reply was cut short.
    return fail("connection ended before the reply did");
}
