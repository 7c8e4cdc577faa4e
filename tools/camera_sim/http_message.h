// HTTP requests as the simulator's servers parse them and the replies its
// handlers give back.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>

namespace camera_sim {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method;   // "GET"
    QByteArray target;   // as sent: "/camera/sx?t=pass"
    QByteArray path;     // target up to "?", still percent-encoded
    QByteArray query;    // after "?", still percent-encoded
    QByteArray version;  // "HTTP/1.1"
    HeaderList headers;
    QByteArray body;
    QByteArray raw;  // the exact bytes received for this request

    int cameraPort = 0;
    quint16 localPort = 0;
    QHostAddress peer;
    int connection = 0;

    // The first header of that name (case-insensitive), or a null array.
    QByteArray header(const QByteArray& name) const;
    // The first query item of that name, percent-decoded; a null array when
    // the item is missing.
    QByteArray queryItem(const QByteArray& name) const;
    bool hasQueryItem(const QByteArray& name) const;
    bool isHttp10() const { return version == "HTTP/1.0"; }
    // Whether the client wants the connection kept after the reply.
    bool wantsKeepAlive() const;
};

struct HttpResponse {
    int status = 200;
    QByteArray reason;  // empty: the standard phrase
    HeaderList headers;
    QByteArray body;
    bool chunked = false;     // send the body as one chunk and the closing empty chunk
    bool close = false;       // close the connection after this reply
    bool untilClose = false;  // no Content-Length: the body ends with the connection (implies close)

    static HttpResponse make(int status, const QByteArray& body = QByteArray(),
                             const QByteArray& contentType = QByteArray());
    void setHeader(const QByteArray& name, const QByteArray& value);
};

QByteArray reasonPhrase(int status);

// The reply's bytes on the wire.  HEAD replies carry no body; HTTP/1.0
// requests never get a chunked body.
QByteArray serializeResponse(const HttpRequest& request, const HttpResponse& response, const QByteArray& date,
                             bool keepAlive);

// Parses a request head (request line and header lines, without the empty
// line that ends it).  False when the request line or a header is not valid
// HTTP; the request then keeps what could be read.
bool parseRequestHead(const QByteArray& head, HttpRequest* request);

}  // namespace camera_sim
