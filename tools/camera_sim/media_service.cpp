/*
 * Installs the simulated camera's media routes on its two HTTP servers. The list, metadata, file
 * and media-operation routes always go on `web`, and one family-specific delete route is added:
 * HERO4's on `web`, every other family's on `http`. Most handlers refuse first when the camera is
 * off, then turn a "folder/name" target into a card lookup or removal. A fault the card holds is
 * taken once per request with takeFault and applied by applyFault to the reply already built, so a
 * fault with a count runs out after that many hits.
 */
#include "media_service.h"

#include "camera_state.h"
#include "http_server.h"
#include "media_card.h"

#include <QThread>

namespace camera_sim {

namespace {

const QByteArray kListPath = "//gp/gpMediaList";
const QByteArray kMetadataPath = "//gp/gpMediaMetadata";
const QByteArray kFilesPath = "/videos/DCIM/";
const QByteArray kHero4DeletePath = "/gp/gpControl//command/storage/delete";
const QByteArray kMediaOpPath = "/gp/gpMediaOp";
const QByteArray kHero3DeletePath = "/camera/DF";

constexpr int kWrongPassword = 403;
constexpr int kNotFound = 404;
constexpr int kBadRequest = 400;
constexpr int kCameraOff = 503;
constexpr int kHero3CameraOff = 410;
const char kHero3DeleteMark = '\x15';

// "100GOPRO/GOPR0001.JPG" -> folder and name.
bool splitTarget(const QByteArray& text, QString* folder, QString* name)
{
    // Exactly two non-empty parts are accepted: "100GOPRO/GOPR0001.JPG" passes, while
    // "GOPR0001.JPG", "a/b/c", "/x" or "x/" fail, and each route turns that failure into 404 or
    // 400.
    const QList<QByteArray> parts = text.split('/');
    if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty())
        return false;
    *folder = QString::fromUtf8(parts[0]);
    *name = QString::fromUtf8(parts[1]);
    return true;
}

QByteArray mimeType(const QString& name)
{
    // Only upper-case extensions count, so ".jpg", ".LRV" or any other name is typed video/mp4.
    if (name.endsWith(QLatin1String(".JPG")) || name.endsWith(QLatin1String(".THM")))
        return "image/jpeg";
    return "video/mp4";
}

// Applies a fault of the card to a reply about to be sent.  False when the
// fault replaces the reply (as a 404).
bool applyFault(const MediaFault& fault, HttpResponse* response)
{
    switch (fault.kind) {
        // The sleep runs on the thread serving this request, so a delayMs of 3500 holds the reply
        // for about 3.5 s; a negative delay is clamped to 0.
        case MediaFault::Slow:
            // The camera's web server is busy with this one request meanwhile.
            QThread::msleep(static_cast<unsigned long>(qMax(0, fault.delayMs)));
            return true;
        // The built reply is thrown away for a bare 404; this is the only kind that returns false.
        case MediaFault::NotFound:
            *response = HttpResponse::make(kNotFound);
            return false;
        case MediaFault::BrokenJpeg:
        case MediaFault::CutList:
            // Cut before the picture's or the list's end.
            response->body = response->body.left(response->body.size() / 2);
            return true;
        // Nothing to do on the reply: the list route hands this kind to listJson before the JSON
        // is written, and on the other routes it leaves the reply as it is.
        case MediaFault::TrailingComma:
            return true;
        case MediaFault::NoLength:
            // The reply goes without a Content-Length and its end is marked by closing the
            // connection.
            response->untilClose = true;
            return true;
    }
    // Reached only for a value outside the enum; the reply is left as built.
    return true;
}

// Builds a 200 typed from the file name, then lets at most one fault matching this route and name
// change it.
HttpResponse fileReply(MediaCard* card, MediaFault::Route route, const QString& name, const QByteArray& body)
{
    HttpResponse response = HttpResponse::make(200, body, mimeType(name));
    MediaFault fault;
    if (card->takeFault(route, name, &fault))
        applyFault(fault, &response);
    return response;
}

}  // namespace

void installMediaService(MediaCard* card, CameraState* state, HttpServer* http, HttpServer* web)
{
    web->addRoute("GET", kListPath, [card, state](const HttpRequest& request) {
        if (!state->isPoweredOn())
            return HttpResponse::make(kCameraOff);
        // "//gp/gpMediaList100GOPRO/" lists that folder alone.
        QByteArray rest = QByteArray::fromPercentEncoding(request.path.mid(kListPath.size()));
        if (rest.endsWith('/'))
            rest.chop(1);
        MediaFault fault;
        // The fault is taken before the list is built because TrailingComma changes how listJson
        // writes the JSON, while every other kind works on the finished reply.
        const bool faulty = card->takeFault(MediaFault::List, QString(), &fault);
        const bool trailingComma = faulty && fault.kind == MediaFault::TrailingComma;
        HttpResponse response = HttpResponse::make(
            200, card->listJson(QString::fromUtf8(rest), trailingComma), "application/json");
        if (faulty)
            applyFault(fault, &response);
        // Set on every list reply, faulty or not, so the connection closes after it.
        response.close = true;
        return response;
    });

    web->addRoute("GET", kMetadataPath, [card, state](const HttpRequest& request) {
        if (!state->isPoweredOn())
            return HttpResponse::make(kCameraOff);
        QString folder;
        QString name;
        // `p` must name exactly one "folder/name" the card holds, companions included; anything
        // else is a 404 before any fault is taken.
        if (!splitTarget(request.queryItem("p"), &folder, &name) || !card->exists(folder, name))
            return HttpResponse::make(kNotFound);
        // Only t=scr selects the 640x480 screen-nail; any other value, or no t at all, gives the
        // thumbnail.
        const bool screennail = request.queryItem("t") == "scr";
        const QByteArray body =
            screennail ? MediaCard::screennailJpeg(folder, name) : MediaCard::thumbnailJpeg(folder, name);
        HttpResponse response = fileReply(card, MediaFault::Metadata, name, body);
        // fileReply types the reply from the file name, so the picture of a video would go out as
        // video/mp4; this puts image/jpeg back on a 200 and leaves a NotFound fault's 404
        // untouched.
        if (response.status == 200)
            response.setHeader("Content-Type", "image/jpeg");
        return response;
    });

    web->addRoute("GET", kFilesPath, [card, state](const HttpRequest& request) {
        if (!state->isPoweredOn())
            return HttpResponse::make(kCameraOff);
        QString folder;
        QString name;
        // Here the target is the percent-decoded rest of the path, "100GOPRO/GOPR0001.THM", rather
        // than a query item.
        if (!splitTarget(QByteArray::fromPercentEncoding(request.path.mid(kFilesPath.size())), &folder,
                         &name) ||
            !card->exists(folder, name))
            return HttpResponse::make(kNotFound);
        return fileReply(card, MediaFault::Files, name, card->fileBody(folder, name));
    });

    // The media operation deletes exactly the file it names: the way every
    // family's chapters of a split recording and their companions go.  A
    // file that is not there, or a request it cannot read, is refused.
    web->addRoute("GET", kMediaOpPath, [card, state](const HttpRequest& request) {
        if (!state->isPoweredOn())
            return HttpResponse::make(kCameraOff);
        QString folder;
        QString name;
        // Anything but p=del, or an `f` that does not split into folder and name, is a 400 before
        // the card is touched.
        if (request.queryItem("p") != "del" || !splitTarget(request.queryItem("f"), &folder, &name))
            return HttpResponse::make(kBadRequest);
        // Passing false removes only the named file and leaves any ".THM" or ".LRV" companions on
        // the card.
        if (!card->remove(folder, name, false))
            return HttpResponse::make(kNotFound);
        return HttpResponse::make(200, "{}\n", "application/json");
    });

    // HERO4 cameras get the storage delete on `web`; every other family gets "/camera/DF" on
    // `http` instead.
    if (state->family() == Family::Hero4) {
        // A storage delete takes a video's companions with it.
        web->addRoute("GET", kHero4DeletePath, [card, state](const HttpRequest& request) {
            if (!state->isPoweredOn())
                return HttpResponse::make(kCameraOff);
            QString folder;
            QString name;
            if (!splitTarget(request.queryItem("p"), &folder, &name))
                return HttpResponse::make(kBadRequest);
            // Passing true takes the video's companions with it.
            if (!card->remove(folder, name, true))
                return HttpResponse::make(kNotFound);
            return HttpResponse::make(200, "{}\n", "application/json");
        });
    } else {
        // "/camera/DF?t=<password>&p=%15<folder>/<file>"
        http->addRoute("GET", kHero3DeletePath, [card, state](const HttpRequest& request) {
            const QByteArray password = request.queryItem("t");
            // The password is checked before power, so a missing or wrong `t` gets 403 even while
            // the camera is off; a present but empty `t` still reaches passwordMatches.
            if (password.isNull() || !state->passwordMatches(QString::fromUtf8(password)))
                return HttpResponse::make(kWrongPassword);
            if (!state->isPoweredOn())
                return HttpResponse::make(kHero3CameraOff);
            const QByteArray parameter = request.queryItem("p");
            QString folder;
            QString name;
            // The parameter must begin with the kHero3DeleteMark byte, which is stripped before
            // the rest is split into folder and name.
            if (!parameter.startsWith(kHero3DeleteMark) || !splitTarget(parameter.mid(1), &folder, &name))
                return HttpResponse::make(kBadRequest);
            if (!card->remove(folder, name, true))
                return HttpResponse::make(kNotFound);
            // This family answers with an empty 200, not the JSON body of the HERO4 routes.
            return HttpResponse::make(200);
        });
    }
}

}  // namespace camera_sim
