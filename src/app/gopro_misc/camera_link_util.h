// Small helpers the two camera links share.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

// Where a datagram for one of the camera's UDP ports goes (through the
// platform layer's camera endpoint).  False, after logging why, when the
// endpoint is refused or its host is no address.
bool cameraDatagramTarget(quint16 cameraPort, QHostAddress* address, quint16* port);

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
