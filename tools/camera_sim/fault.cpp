/*
 * Maps each fault kind to its command-line name and reads a "--fault" switch into a camera port
 * and a Fault. The one name table serves both the listing in faultKindNames and the lookup in
 * parseFaultSwitch, so a kind added to it is both listed and accepted.
 */
#include "fault.h"

#include <QStringList>

namespace camera_sim {

namespace {

struct KindName {
    Fault::Kind kind;
    const char* name;
};

// Each name must be unique, because the lookup keeps the last entry whose name matches.
const KindName kKindNames[] = {
    {Fault::Refuse, "refuse"},      {Fault::Stall, "stall"},
    {Fault::CutReply, "cut-reply"}, {Fault::Garbage, "garbage"},
    {Fault::Reply500, "reply-500"}, {Fault::PowerOff, "power-off"},
    {Fault::Trickle, "trickle"},    {Fault::Pad, "pad"},
};

}  // namespace

QStringList faultKindNames()
{
    QStringList names;
    for (const KindName& k : kKindNames)
        names << QLatin1String(k.name);
    return names;
}

bool parseFaultSwitch(const QString& text, int* cameraPort, Fault* fault, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("--fault %1: %2").arg(text, why);
        return false;
    };
    const int first = text.indexOf(QLatin1Char(':'));
    if (first < 0)
        return fail(QStringLiteral("expected kind:port[:path prefix]"));
    const int second = text.indexOf(QLatin1Char(':'), first + 1);
    const QString kindText = text.left(first);
    // Text "stall:8080:/gp" splits into kind "stall", port "8080" and prefix "/gp"; without a
    // second colon the rest is the port and the prefix stays empty.
    const QString portText = second < 0 ? text.mid(first + 1) : text.mid(first + 1, second - first - 1);
    const QString prefix = second < 0 ? QString() : text.mid(second + 1);

    const KindName* kind = nullptr;
    for (const KindName& k : kKindNames) {
        if (kindText == QLatin1String(k.name))
            kind = &k;
    }
    if (!kind)
        return fail(
            QStringLiteral("unknown kind \"%1\"; kinds: %2").arg(kindText, faultKindNames().join(", ")));
    bool ok = false;
    const uint port = portText.toUInt(&ok);
    if (!ok || port == 0 || port > 65535)
        return fail(QStringLiteral("the port must be one of the camera's ports, 1 to 65535"));
    // A second colon demands a prefix, so "stall:80:" fails here as well.
    if (second >= 0 && !prefix.startsWith(QLatin1Char('/')))
        return fail(QStringLiteral("a path prefix starts with \"/\""));
    if (kind->kind == Fault::Refuse && !prefix.isEmpty())
        return fail(QStringLiteral("refuse takes no path prefix: it refuses every connection"));

    *cameraPort = int(port);
    *fault = Fault::make(kind->kind, -1, prefix.toUtf8());
    return true;
}

}  // namespace camera_sim
