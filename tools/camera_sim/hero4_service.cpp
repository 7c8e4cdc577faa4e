/*
 * Answers the HERO4 control requests under "/gp/gpControl/". handle matches the rest of the path
 * against a table of commands, parses any numeric arguments and passes the request to CameraState.
 * The Outcome it gets back becomes either 200 with "{}" or 500 with an error object. statusJson
 * builds the status reply from a StateSnapshot, and jsonReply gives every reply, error replies
 * included, its chunked JSON form. The power state is checked before any command runs, and the
 * sleep command switches it off, so one request changes how every later one is answered.
 */
#include "hero4_service.h"

#include "hero4_tables.h"
#include "http_server.h"

#include <algorithm>

namespace camera_sim {

namespace {

const QByteArray kControlPrefix("/gp/gpControl/");
const QByteArray kEmptyJson("{}");

enum class Kind {
    Status,
    Setting,
    Mode,
    SubMode,
    Shutter,
    Sleep,
    TagMoment,
    DeleteLast,
    DeleteAll,
    ResetVideo,
    ResetPhoto,
    ResetMulti,
};

// One row of the request table. handle takes the first row whose path matches, either exactly or,
// for prefix rows, as the start of the remaining path.
struct Command {
    const char* path;  // below "/gp/gpControl/"
    Kind kind;
    bool prefix;  // the path continues with arguments ("setting/2/9")
};

// Only "setting/" is a prefix row. A command path with anything after it, such as a trailing
// slash, matches no row and is answered 404.
const Command kCommands[] = {
    {"status", Kind::Status, false},
    {"setting/", Kind::Setting, true},
    {"command/mode", Kind::Mode, false},
    {"command/sub_mode", Kind::SubMode, false},
    {"command/shutter", Kind::Shutter, false},
    {"command/system/sleep", Kind::Sleep, false},
    {"command/storage/tag_moment", Kind::TagMoment, false},
    {"command/storage/delete/last", Kind::DeleteLast, false},
    {"command/storage/delete/all", Kind::DeleteAll, false},
    {"command/video/protune/reset", Kind::ResetVideo, false},
    {"command/photo/protune/reset", Kind::ResetPhoto, false},
    {"command/multi_shot/protune/reset", Kind::ResetMulti, false},
};

// Decimal digits only, as the camera's numbers are written.
bool parseNumber(const QByteArray& text, int* out)
{
    // At most nine digits keeps the value at or below 999999999, so toInt cannot overflow an int.
    // An empty text, a sign or a space is refused rather than read as 0.
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    *out = text.toInt();
    return true;
}

// Maps a refusal to the error_code of the reply body. Outcomes with no code of their own, Ok among
// them, give 0.
int errorCode(Outcome outcome)
{
    switch (outcome) {
        case Outcome::UnknownSetting:
            return 1;
        case Outcome::Refused:
            return 2;
        case Outcome::ReadOnly:
            return 3;
        case Outcome::Busy:
            return 4;
        default:
            return 0;
    }
}

// A refused request: the reply names the request's path, by which the
// remote tells which setting was refused.
HttpResponse refusal(Outcome outcome, const HttpRequest& request)
{
    // An asleep camera answers with a bare "{}" and no error fields, the same body handle sends
    // before dispatch.
    if (outcome == Outcome::Off)
        return hero4::jsonReply(500, kEmptyJson);
    QByteArray path = request.path;
    // Backslashes are doubled before quotes are escaped, so the backslash added for a quote is not
    // doubled again. A path holding a"b is written a\"b inside the JSON string.
    path.replace('\\', "\\\\").replace('"', "\\\"");
    return hero4::jsonReply(500, "{\"error_code\":" + QByteArray::number(errorCode(outcome)) +
                                     ",\"error_msg\":\"request refused: " + path + "\"}");
}

HttpResponse outcomeReply(Outcome outcome, const HttpRequest& request)
{
    if (outcome == Outcome::Ok)
        return hero4::jsonReply(200, kEmptyJson);
    return refusal(outcome, request);
}

HttpResponse handle(CameraState* state, const HttpRequest& request)
{
    // The remaining path, e.g. "setting/2/9" for "/gp/gpControl/setting/2/9". The route is
    // installed under kControlPrefix, so the path's first bytes are that prefix.
    const QByteArray rest = request.path.mid(kControlPrefix.size());
    const Command* command = nullptr;
    for (const Command& c : kCommands) {
        if (c.prefix ? rest.startsWith(c.path) : rest == c.path) {
            command = &c;
            break;
        }
    }
    // Unknown paths get 404 whether or not the camera is on. The power check comes after matching,
    // so only known requests are answered 500 while asleep.
    if (!command)
        return hero4::jsonReply(404, kEmptyJson);
    if (!state->isPoweredOn())
        return hero4::jsonReply(500, kEmptyJson);

    // Declared before the switch because both Mode and Shutter fill it, and a case label may not
    // jump past an initialised declaration.
    int p = -1;
    switch (command->kind) {
        case Kind::Status:
            return hero4::jsonReply(200, hero4::statusJson(state->snapshot()));
        case Kind::Setting: {
            // Splits what follows "setting/" into the setting id and the code. "2/9" asks setting
            // 2 for code 9, while "2", "2/9/" or "2/x" is refused.
            const QList<QByteArray> parts = rest.mid(int(qstrlen(command->path))).split('/');
            int id = 0;
            int code = 0;
            if (parts.size() != 2 || !parseNumber(parts[0], &id) || !parseNumber(parts[1], &code))
                return refusal(Outcome::Refused, request);
            // The id is passed as a decimal string, the same form the status reply's setting keys
            // take before statusJson turns them back into numbers.
            return outcomeReply(state->requestSetting(QString::number(id), code), request);
        }
        case Kind::Mode:
            if (!parseNumber(request.queryItem("p"), &p))
                return refusal(Outcome::Refused, request);
            return outcomeReply(state->requestMode(p), request);
        case Kind::SubMode: {
            int mode = 0;
            int sub = 0;
            if (!parseNumber(request.queryItem("mode"), &mode) ||
                !parseNumber(request.queryItem("sub_mode"), &sub))
                return refusal(Outcome::Refused, request);
            return outcomeReply(state->requestSubMode(mode, sub), request);
        }
        case Kind::Shutter:
            // Only p=1, which passes true, and p=0, which passes false, are taken. Any other value
            // is refused before the state is touched.
            if (!parseNumber(request.queryItem("p"), &p) || (p != 0 && p != 1))
                return refusal(Outcome::Refused, request);
            return outcomeReply(state->shutter(p == 1), request);
        case Kind::Sleep:
            // Acknowledged first; the camera is asleep from the next request on.
            state->setPoweredOn(false);
            return hero4::jsonReply(200, kEmptyJson);
        case Kind::TagMoment:
            return outcomeReply(state->tagMoment(), request);
        case Kind::DeleteLast:
            return outcomeReply(state->deleteLast(), request);
        case Kind::DeleteAll:
            return outcomeReply(state->deleteAll(), request);
        case Kind::ResetVideo:
            // The argument numbers the mode whose Protune options are reset, as the paths name
            // them: 0 video, 1 photo, 2 multi-shot.
            return outcomeReply(state->protuneReset(0), request);
        case Kind::ResetPhoto:
            return outcomeReply(state->protuneReset(1), request);
        case Kind::ResetMulti:
            return outcomeReply(state->protuneReset(2), request);
    }
    // Reached only if command->kind holds a value outside the enumeration.
    return hero4::jsonReply(404, kEmptyJson);
}

int cardCode(CardState card)
{
    switch (card) {
        case CardState::Ok:
            return hero4::kCardOk;
        case CardState::Full:
            return hero4::kCardFull;
        case CardState::None:
            return hero4::kCardNone;
        case CardState::Error:
            return hero4::kCardError;
    }
    // Reached only for a CardState outside the four handled; such a value is reported as a working
    // card.
    return hero4::kCardOk;
}

}  // namespace

namespace hero4 {

QByteArray statusJson(const StateSnapshot& s)
{
    namespace st = status;
    // Without a card, the four count items read 0 whatever the snapshot holds.
    const bool card = s.card != CardState::None;
    // Whole seconds, rounded down: 61999 ms reports 61. The same figure goes to the lapse item,
    // but only while lapse is set.
    const int captureSeconds = int(s.captureMs / 1000);
    QHash<int, int> values;
    values.insert(st::kPower, s.poweredOn ? 1 : 0);
    values.insert(st::kBattery, s.battery);
    values.insert(st::kRecording, s.capturing ? 1 : 0);
    values.insert(st::kRecordingBusy, s.capturing ? 1 : 0);
    values.insert(st::kRecordSeconds, captureSeconds);
    values.insert(st::kCard, cardCode(s.card));
    values.insert(st::kRemainingPhotos, card ? s.remainingPhotos : 0);
    values.insert(st::kRemainingVideo, card ? s.remainingVideoMinutes : 0);
    values.insert(st::kPhotoCount, card ? s.photoCount : 0);
    values.insert(st::kVideoCount, card ? s.videoCount : 0);
    values.insert(st::kMode, s.mode);
    values.insert(st::kSubMode, s.subMode);
    values.insert(st::kLapseSeconds, s.lapse ? captureSeconds : 0);
    for (int item : {st::kPairingState, st::kPairingStatus, st::kStreaming, st::kStatus54})
        values.insert(item, s.extraStatus.value(item, 0));
    // Overrides are inserted last, so they replace any value computed above for the same item.
    for (auto it = s.overrides.cbegin(); it != s.overrides.cend(); ++it)
        values.insert(it.key(), it.value());

    // Items go out in statusItems order. Override items outside that list follow in QHash order,
    // which is not fixed.
    QList<int> statusKeys = statusItems();
    for (auto it = s.overrides.cbegin(); it != s.overrides.cend(); ++it) {
        if (!statusKeys.contains(it.key()))
            statusKeys.append(it.key());
    }

    // "status" comes first and neither object nests, so the first "}}" in
    // the text is its end.
    QByteArray json = "{\"status\":{";
    bool first = true;
    for (int key : qAsConst(statusKeys)) {
        if (!first)
            json += ',';
        first = false;
        json += '"' + QByteArray::number(key) + "\":" + QByteArray::number(values.value(key));
    }
    json += "},\"settings\":{";
    QList<int> settingKeys;
    // Setting keys are sorted as numbers, so "9" comes before "10" rather than after it, as it
    // would when sorted as text.
    for (auto it = s.settings.cbegin(); it != s.settings.cend(); ++it)
        settingKeys.append(it.key().toInt());
    std::sort(settingKeys.begin(), settingKeys.end());
    first = true;
    for (int key : qAsConst(settingKeys)) {
        if (!first)
            json += ',';
        first = false;
        json += '"' + QByteArray::number(key) +
                "\":" + QByteArray::number(s.settings.value(QString::number(key)));
    }
    json += "}}";
    return json;
}

HttpResponse jsonReply(int status, const QByteArray& json)
{
    HttpResponse r = HttpResponse::make(status, json + '\n', "application/json");
    r.chunked = true;
    return r;
}

}  // namespace hero4

void installHero4Service(CameraState* state, HttpServer* http)
{
    // Every GET under the prefix reaches handle, which itself answers 404 for unknown paths. The
    // error responder gives the statuses the server produces on its own the same chunked JSON
    // form.
    http->addRoute("GET", kControlPrefix,
                   [state](const HttpRequest& request) { return handle(state, request); });
    http->setErrorResponder(
        [](int status, const HttpRequest&) { return hero4::jsonReply(status, kEmptyJson); });
}

}  // namespace camera_sim
