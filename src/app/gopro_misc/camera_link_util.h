// Small helpers the two camera links share.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

class QAbstractSocket;

// Where a datagram for one of the camera's UDP ports goes (through the
// platform layer's camera endpoint).  False, after logging why, when the
// endpoint is refused or its host is no address.
bool cameraDatagramTarget(quint16 cameraPort, QHostAddress* address, quint16* port);

// True when the connection holds bytes (or the peer's close) that the
// socket has not yet taken in: the event loop has not yet told it.  Never
// waits.
bool socketHasUnreadInput(const QAbstractSocket* socket);

// Takes in what a connected socket's connection already holds, as if the
// event loop had told it (readyRead, or the close), without waiting.  A
// reply that arrived while the GUI thread was busy is then handled before
// a time-out that was handled late can cancel it.  False when nothing was
// there.
bool takeArrivedInput(QAbstractSocket* socket);

// Camera-supplied bytes as they may appear in a log line: secrets that a
// request carries ("t=", "pin=", "pw=") masked, control characters escaped,
// and at most `limit` characters.
QString loggableReply(const QByteArray& bytes, int limit = 2048);

// The value of one hexadecimal digit, or -1 for any other character.
inline int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
