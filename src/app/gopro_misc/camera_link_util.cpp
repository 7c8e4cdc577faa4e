/*
 * Gets the camera's UDP endpoint from the platform layer and accepts it only as a literal address
 * or "localhost". Checks a socket's descriptor with a poll that does not wait, so input that
 * arrived while the GUI thread was busy is taken in at once. Turns reply bytes into an escaped,
 * shortened and masked log text.
 */
#include "camera_link_util.h"

#include "platform.h"
#include "request_redact.h"

#include <QAbstractSocket>
#include <QDebug>

#include <poll.h>

bool cameraDatagramTarget(quint16 cameraPort, QHostAddress* address, quint16* port)
{
    const platform::Endpoint endpoint = platform::cameraEndpoint(cameraPort);
    if (!endpoint.allowed) {
        qWarning() << "camera link:" << endpoint.why;
        return false;
    }
    QHostAddress host(endpoint.host);
    // Any other host name is refused; no name lookup is made.
    if (host.isNull() && endpoint.host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        host = QHostAddress(QHostAddress::LocalHost);
    if (host.isNull()) {
        qWarning() << "camera link: camera host is no address:" << endpoint.host;
        return false;
    }
    *address = host;
    *port = endpoint.port;
    return true;
}

bool socketHasUnreadInput(const QAbstractSocket* socket)
{
    const qintptr descriptor = socket->socketDescriptor();
    if (descriptor < 0)
        return false;
    pollfd entry{};
    entry.fd = int(descriptor);
    entry.events = POLLIN;
    // A hang-up or error also counts as input, so a closed peer is reported too.
    return ::poll(&entry, 1, 0) > 0 && (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

bool takeArrivedInput(QAbstractSocket* socket)
{
    // An unconnected socket or an empty connection returns false without touching the socket.
    if (socket->state() != QAbstractSocket::ConnectedState || !socketHasUnreadInput(socket))
        return false;
    // With input waiting this returns at once; it reads what is there and
    // emits readyRead (or handles the close) as the event loop would.
    socket->waitForReadyRead(0);
    return true;
}

QString loggableReply(const QByteArray& bytes, int limit)
{
    const bool cut = bytes.size() > limit;
    QString text;
    text.reserve(qMin(bytes.size(), limit) + 16);
    for (int i = 0; i < bytes.size() && i < limit; ++i) {
        const uchar c = uchar(bytes.at(i));
        // Escaping can make the text longer than limit: one byte 0x01 becomes four characters.
        if (c == '\r')
            text += QLatin1String("\\r");
        else if (c == '\n')
            text += QLatin1String("\\n");
        else if (c < 0x20 || c >= 0x7F)
            text += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        else
            text += QLatin1Char(char(c));
    }
    // Masking runs after escaping and before the "..." is added. A 3000-byte reply with the
    // default limit keeps its first 2048 bytes, then gets "...".
    text = redactRequest(text);
    if (cut)
        text += QLatin1String("...");
    return text;
}
