/*
 * Parses HTTP/1.0 and HTTP/1.1 request heads into HttpRequest and turns HttpResponse values into
 * the bytes sent on the wire. parseRequestHead splits the request line into method, target and
 * version, cuts the target at the first "?" into path and query, and keeps header lines in arrival
 * order. header, queryItem and wantsKeepAlive then read those fields. serializeResponse writes the
 * status line, Date, the handler's headers and its own framing headers, then the body, either
 * plain or as one chunk.
 */
#include "http_message.h"

namespace camera_sim {

// The scan is linear and stops at the first match, so when a header is repeated its first value
// wins.
QByteArray HttpRequest::header(const QByteArray& name) const
{
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

namespace {

// Keys are percent-decoded before the compare and only the first matching item counts; for query
// "t=pass&x", the name "x" is found with an empty value because that item has no "=".
bool findQueryItem(const QByteArray& query, const QByteArray& name, QByteArray* value)
{
    if (query.isEmpty())
        return false;
    for (const QByteArray& item : query.split('&')) {
        const int eq = item.indexOf('=');
        const QByteArray key = eq < 0 ? item : item.left(eq);
        if (QByteArray::fromPercentEncoding(key) != name)
            continue;
        *value = eq < 0 ? QByteArray("") : QByteArray::fromPercentEncoding(item.mid(eq + 1));
        // An empty value part can decode to a null array; turning it into "" keeps a present but
        // empty item apart from the null that queryItem returns for a missing one.
        if (value->isNull())
            *value = QByteArray("");
        return true;
    }
    return false;
}

// Checks an HTTP token: it must be non-empty, printable ASCII above space, and contain none of the
// separator characters. Method names and header names are checked with it.
bool isToken(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= 32 || u >= 127 || QByteArray("()<>@,;:\\\"/[]?={}").contains(c))
            return false;
    }
    return true;
}

}  // namespace

QByteArray HttpRequest::queryItem(const QByteArray& name) const
{
    QByteArray value;
    if (findQueryItem(query, name, &value))
        return value;
    return QByteArray();
}

bool HttpRequest::hasQueryItem(const QByteArray& name) const
{
    QByteArray value;
    return findQueryItem(query, name, &value);
}

// HTTP/1.0 keeps the connection only on an explicit keep-alive, and 1.1 keeps it unless the client
// says close. The value is trimmed and lowercased, so "Keep-Alive " counts, but a list such as
// "keep-alive, Upgrade" does not.
bool HttpRequest::wantsKeepAlive() const
{
    const QByteArray connection = header("Connection").trimmed().toLower();
    if (isHttp10())
        return connection == "keep-alive";
    return connection != "close";
}

HttpResponse HttpResponse::make(int status, const QByteArray& body, const QByteArray& contentType)
{
    HttpResponse r;
    r.status = status;
    r.body = body;
    // Content-Type is set only when one is given, so make(204) carries no such header.
    if (!contentType.isEmpty())
        r.setHeader("Content-Type", contentType);
    return r;
}

void HttpResponse::setHeader(const QByteArray& name, const QByteArray& value)
{
    // An existing header of that name, compared case-insensitively, is overwritten in place and
    // keeps its position; otherwise the new one is appended.
    for (auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) {
            h.second = value;
            return;
        }
    }
    headers.append(qMakePair(name, value));
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 410:
            return "Gone";
        case 413:
            return "Payload Too Large";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 503:
            return "Service Unavailable";
        default:
            // Handlers can give their own phrase through HttpResponse::reason.
            return "Unknown";
    }
}

QByteArray serializeResponse(const HttpRequest& request, const HttpResponse& response, const QByteArray& date,
                             bool keepAlive)
{
    // A HEAD reply gets the same headers as the GET reply, Content-Length included, but no body.
    // An HTTP/1.0 request never gets chunked framing and falls back to Content-Length.
    const bool head = request.method == "HEAD";
    const bool chunked = response.chunked && !request.isHttp10();

    // The status line always says HTTP/1.1, even to an HTTP/1.0 client.
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                     (response.reason.isEmpty() ? reasonPhrase(response.status) : response.reason) + "\r\n";
    // The date comes first: a client that looks for the first "Date" in the
    // reply finds this one.
    out += "Date: " + date + "\r\n";
    for (const auto& h : response.headers) {
        // Framing and Date headers set by a handler are dropped because this function writes its
        // own, and two differing values would reach the client otherwise.
        if (h.first.compare("Content-Length", Qt::CaseInsensitive) == 0 ||
            h.first.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0 ||
            h.first.compare("Connection", Qt::CaseInsensitive) == 0 ||
            h.first.compare("Date", Qt::CaseInsensitive) == 0)
            continue;
        out += h.first + ": " + h.second + "\r\n";
    }
    // With untilClose there is no length header, so the client reads to the end of the connection;
    // for that reason the Connection header below is always close in that case.
    if (chunked)
        out += "Transfer-Encoding: chunked\r\n";
    else if (!response.untilClose)
        out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    out += keepAlive && !response.untilClose ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    out += "\r\n";
    if (head)
        return out;
    if (chunked) {
        // A 300-byte body goes out as "12c", CRLF, the body and CRLF, then the empty closing
        // chunk; an empty body sends only the closing chunk.
        if (!response.body.isEmpty())
            out += QByteArray::number(response.body.size(), 16) + "\r\n" + response.body + "\r\n";
        out += "0\r\n\r\n";
    } else {
        out += response.body;
    }
    return out;
}

bool parseRequestHead(const QByteArray& head, HttpRequest* request)
{
    QList<QByteArray> lines = head.split('\n');
    // Lines may end in CRLF or in a bare LF, and the trailing CR is chopped off either way.
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (lines.isEmpty())
        return false;

    const QList<QByteArray> parts = lines.first().split(' ');
    // Exactly three space-separated parts are required, so a double space or a raw space inside
    // the target fails.
    if (parts.size() != 3)
        return false;
    request->method = parts[0];
    request->target = parts[1];
    request->version = parts[2];
    // The target must start with '/', so absolute URIs and "*" are refused.
    if (!isToken(request->method) || !request->target.startsWith('/') ||
        (request->version != "HTTP/1.1" && request->version != "HTTP/1.0"))
        return false;
    const int q = request->target.indexOf('?');
    request->path = q < 0 ? request->target : request->target.left(q);
    request->query = q < 0 ? QByteArray() : request->target.mid(q + 1);

    // Each following line needs a token name before a colon, so a folded continuation line or a
    // stray empty line fails the whole head. Values are trimmed.
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const int colon = line.indexOf(':');
        if (colon <= 0 || !isToken(line.left(colon)))
            return false;
        request->headers.append(qMakePair(line.left(colon), line.mid(colon + 1).trimmed()));
    }
    return true;
}

}  // namespace camera_sim
