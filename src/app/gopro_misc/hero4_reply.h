// An HTTP/1.1 reply as the HERO4 link reads it off its connection: the
// status line, the header lines and the body, which the camera sends
// chunked, with a Content-Length, or up to the end of the connection.
//
// Bytes are fed in as they arrive; the reply is complete when its body is.
// Everything is bounded: a head or body larger than the limits below, a
// malformed status line, header or chunk size, or a connection that ends
// before the body does, fails the reply instead of growing a buffer.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

class Hero4Reply {
public:
    // Room for the camera's largest JSON (the status reply is a few KiB).
    static constexpr int kMaxHeadBytes = 16 * 1024;
    static constexpr int kMaxBodyBytes = 256 * 1024;

    enum State { Incomplete, Complete, Failed };

    // Takes the next bytes of the connection.  Bytes after a complete or
    // failed reply are ignored.
    State feed(const QByteArray& bytes);
    // The connection ended: completes a body that runs to the end of the
    // connection, fails anything else still incomplete.
    State finish();
    void reset();

    State state() const { return m_state; }
    bool isComplete() const { return m_state == Complete; }
    int statusCode() const { return m_status; }
    const QByteArray& reason() const { return m_reason; }
    // The first header of that name (case-insensitive), or a null array.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    // The body, de-chunked.
    const QByteArray& body() const { return m_body; }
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
    bool parseStatusLine(const QByteArray& line);
    bool parseHeaderLine(const QByteArray& line);
    // After the empty line that ends the head: picks how the body is sent.
    bool startBody();
    State run();

    State m_state = Incomplete;
    Phase m_phase = StatusLine;
    QByteArray m_buffer;  // received, not yet consumed
    int m_headBytes = 0;
    int m_status = 0;
    QByteArray m_reason;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    QByteArray m_body;
    qint64 m_remaining = 0;  // of a fixed-length body or the current chunk
    const char* m_failure = "";
};
