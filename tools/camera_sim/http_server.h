// A small HTTP/1.x server for one of the camera's ports.  Handlers are
// registered per method and path prefix (the longest matching prefix wins),
// so each protocol or feature adds its own routes from its own file.  Every
// request is logged with its exact bytes before it is handled, and faults
// injected by a test decide whether and how it is answered.
#pragma once

#include "fault.h"
#include "http_message.h"

#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <functional>

class QTcpServer;
class QTcpSocket;

namespace camera_sim {

class RequestLog;
class SimClock;

class HttpServer : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    // Makes the camera's own form of an error reply (a status without a
    // route, a malformed request, an injected 500).
    using ErrorResponder = std::function<HttpResponse(int status, const HttpRequest&)>;

    HttpServer(int cameraPort, RequestLog* log, SimClock* clock, QObject* parent = nullptr);
    ~HttpServer() override;

    // Listens on address:port (port 0 picks a free one).
    bool listen(const QHostAddress& address, quint16 port, QString* error = nullptr);
    void close();
    bool isListening() const;
    quint16 serverPort() const { return m_port; }
    int cameraPort() const { return m_cameraPort; }

    // method empty: any method.  A HEAD request without a HEAD route is
    // answered by the GET route, without the body.
    void addRoute(const QByteArray& method, const QByteArray& pathPrefix, Handler handler);
    void removeRoute(const QByteArray& method, const QByteArray& pathPrefix);
    void setErrorResponder(ErrorResponder responder);
    HttpResponse errorResponse(int status, const HttpRequest& request) const;

    // Called when a PowerOff fault hits a request.
    void setPowerOffHook(std::function<void()> hook);

    void injectFault(const Fault& fault);
    void clearFaults();
    QList<Fault> faults() const;

private:
    struct Route {
        QByteArray method;
        QByteArray prefix;
        Handler handler;
    };
    class Connection;
    friend class Connection;

    void onNewConnection();
    // Takes the first fault that applies to the request, counting it down.
    bool takeFault(const HttpRequest& request, bool malformed, Fault* fault);
    HttpResponse dispatch(const HttpRequest& request) const;
    QByteArray date() const;
    void updateRefusal();

    const int m_cameraPort;
    RequestLog* m_log;
    SimClock* m_clock;
    QTcpServer* m_server;
    QHostAddress m_address;
    quint16 m_port = 0;
    bool m_wantListening = false;

    mutable QMutex m_mutex;  // routes, faults and hooks
    QList<Route> m_routes;
    QList<Fault> m_faults;
    ErrorResponder m_errorResponder;
    std::function<void()> m_powerOffHook;
};

}  // namespace camera_sim
