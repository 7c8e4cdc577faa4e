// Ways a test can make the simulated camera misbehave on one of its ports.
#pragma once

#include <QByteArray>
#include <QString>

class QStringList;

namespace camera_sim {

struct Fault {
    enum Kind {
        Refuse,    // stop listening: connections are refused until the fault is cleared
        Stall,     // take the request and never answer; the connection stays open
        CutReply,  // send the first part of the reply, then close the connection
        Garbage,   // answer with bytes that are no HTTP, then close
        Reply500,  // answer "500 Internal Server Error" in the camera's own form
        PowerOff,  // the camera goes off (HERO4: to sleep) before it handles the request
        Trickle,   // send the reply one byte every trickleMs, then close the connection
        Pad,       // send the reply with blanks after it (padToBytes), then close the connection
    };

    Kind kind = Stall;
    // Requests whose path starts with this; empty for every request.
    QByteArray pathPrefix;
    // How many requests it hits; -1 until cleared.
    int count = -1;
    // CutReply: bytes of the reply sent before the cut; -1 for half of it.
    int cutAfterBytes = -1;
    // Garbage: the bytes sent; empty for a fixed non-HTTP text.
    QByteArray garbage;
    // Trickle: the pause before each byte of the reply.
    int trickleMs = 1000;
    // Pad: blanks are added after the reply until it holds this many bytes
    // (none to a longer one); below 0, blanks keep coming, as fast as the
    // client takes them, until it goes away.
    qint64 padToBytes = -1;

    static Fault make(Kind kind, int count = -1, const QByteArray& pathPrefix = QByteArray())
    {
        Fault f;
        f.kind = kind;
        f.count = count;
        f.pathPrefix = pathPrefix;
        return f;
    }
};

// The names of the kinds on the command line: "refuse", "stall",
// "cut-reply", "garbage", "reply-500", "power-off", "trickle" (a byte a
// second), "pad" (blanks after the reply without end).
QStringList faultKindNames();

// Reads a command-line fault, "kind:port[:path prefix]": the kind by its
// name, the camera's port (80, 8080, ...) and, optionally, the path prefix of
// the requests it hits (starting with "/").  The fault hits every such
// request for as long as it stands.  False, with the reason, for anything
// else.
bool parseFaultSwitch(const QString& text, int* cameraPort, Fault* fault, QString* error = nullptr);

}  // namespace camera_sim
