// An HTTP reply as the stream sources give it: the simulator's HTTP server
// (or HttpStreamServer) puts it on the wire.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace camera_sim::stream {

struct StreamReply {
    int status = 404;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    void addHeader(const QByteArray& name, const QByteArray& value)
    {
        headers.append(qMakePair(name, value));
    }
};

}  // namespace camera_sim::stream
