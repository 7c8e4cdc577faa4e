// An HTTP/1.1 reply as the camera's web servers send it, read off its
// connection: the status line, the header lines and the body, which comes
// chunked, with a Content-Length, or up to the end of the connection.  The
// HERO4 link reads its replies with it, and so does every camera download
// (CameraReply), each with its own limits.
//
// Bytes are fed in as they arrive; the reply is complete when its body is.
// Everything is bounded: a head or body larger than the limits, a chunk
// size line longer than kMaxSizeLineBytes, a malformed status line, header
// or chunk size, or a connection that ends before the body does, fails the
// reply instead of growing a buffer.  Each byte is looked at a bounded
// number of times, however the reply is cut into pieces: a line search
// goes on where the last one stopped.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

class Hero4Reply {
public:
    // Room for the camera's largest JSON (the status reply is a few KiB).
    static constexpr int kMaxHeadBytes = 16 * 1024;
    static constexpr int kMaxBodyBytes = 256 * 1024;
    // A chunk size with its extension; the camera sends a few digits.
    static constexpr int kMaxSizeLineBytes = 1024;

    enum State { Incomplete, Complete, Failed };

    explicit Hero4Reply(int maxHeadBytes = kMaxHeadBytes, qint64 maxBodyBytes = kMaxBodyBytes)
        : m_maxHead(maxHeadBytes), m_maxBody(maxBodyBytes)
    {
    }

    // Takes the next bytes of the connection.  Bytes after a complete or
    // failed reply are ignored.
    State feed(const QByteArray& bytes);
    // The connection ended: completes a body that runs to the end of the
    // connection, fails anything else still incomplete.
    State finish();
    // Back to a new reply, with the same limits.
    void reset();

    State state() const { return m_state; }
    bool isComplete() const { return m_state == Complete; }
    // True once the head is read and the body (if any) is being read.
    bool headDone() const { return m_phase > Headers; }
    int statusCode() const { return m_status; }
    const QByteArray& reason() const { return m_reason; }
    // The first header of that name (case-insensitive), or a null array.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    const QList<QPair<QByteArray, QByteArray>>& headers() const { return m_headers; }
    // The Content-Length of the body, -1 when the body is chunked or runs
    // to the close.
    qint64 contentLength() const { return m_length; }
    // The body, de-chunked, as far as it has not been taken.
    const QByteArray& body() const { return m_body; }
    // Hands over the body bytes read so far; the reader keeps no copy.
    QByteArray takeBody();
    // Body bytes read so far, taken or not.
    qint64 bodyBytes() const { return m_bodyBytes; }
    // Why the reply failed, for the log.
    const char* failure() const { return m_failure; }

private:
    enum Phase {
        StatusLine,
        Headers,
        FixedBody,
        ChunkSize,
        ChunkData,
        ChunkDataEnd,
        Trailers,
        ToClose,
        Done
    };

    State fail(const char* why);
    // Takes one line (without its CR LF) from the buffer; false when no
    // whole line has arrived yet.  A bare LF also ends a line.
    bool takeLine(QByteArray* line);
    // Bytes received and not yet consumed.
    int pending() const { return m_buffer.size() - m_pos; }
    // Moves up to `count` pending bytes into the body.
    void takeIntoBody(qint64 count);
    bool parseStatusLine(const QByteArray& line);
    bool parseHeaderLine(const QByteArray& line);
    // After the empty line that ends the head: picks how the body is sent.
    bool startBody();
    State run();

    int m_maxHead;
    qint64 m_maxBody;
    State m_state = Incomplete;
    Phase m_phase = StatusLine;
    QByteArray m_buffer;  // received; bytes before m_pos are consumed
    int m_pos = 0;
    int m_scan = 0;  // where the search for the next line end goes on
    int m_headBytes = 0;
    int m_status = 0;
    QByteArray m_reason;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    QByteArray m_body;
    qint64 m_bodyBytes = 0;
    qint64 m_length = -1;
    qint64 m_remaining = 0;  // of a fixed-length body or the current chunk
    const char* m_failure = "";
};
