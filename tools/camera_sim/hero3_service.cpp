/*
 * Answers the Hero3-family HTTP protocol from a CameraState. installHero3Service routes GET
 * requests under "/bacpac/" and "/camera/" to handle, which splits the path into a base and a
 * command, checks the password, the power and the value, then calls into the state and encodes the
 * reply. Status replies come from one StateSnapshot through the hero3 encoders, so every byte of a
 * reply reflects the same moment. A Family::Hero4 camera answers only the identification. Failures
 * come back as bare HTTP status codes with no body.
 */
#include "hero3_service.h"

#include "hero3_tables.h"
#include "http_server.h"

#include <algorithm>

namespace camera_sim {

namespace {

// How the camera refuses a request.
constexpr int kWrongPassword = 403;
// The order of checks in handle decides which code a request gets: a wrong password (403) comes
// before an unknown command (404), which comes before the camera being off (410), which comes
// before a bad value (400).
constexpr int kCameraOff = 410;
constexpr int kBadValue = 400;
constexpr int kUnknownCommand = 404;

const QByteArray kBinary("application/octet-stream");

enum class Kind {
    BacpacStatus,  // bacpac/se
    BacpacInfo,    // bacpac/cv
    Power,         // bacpac/PW
    Shutter,       // bacpac/SH
    Identify,      // camera/cv
    FullStatus,    // camera/sx
    ShortStatus,   // camera/se
    Mode,          // camera/CM
    Preview,       // camera/PV
    DeleteLast,    // camera/DL
    DeleteAll,     // camera/DA
    Setting,       // camera/XX of the settings table
};

// Commands whose needsCamera is false, the bacpac's status, info and power, answer while the
// camera is off, so a remote can still switch it on.
struct Command {
    const char* base;
    const char* command;
    Kind kind;
    bool needsCamera;  // answered only while the camera is on
    bool needsValue;   // carries "&p=%NN"
};

// The requests besides the settings, which come from the settings table.
const Command kCommands[] = {
    {"bacpac", "se", Kind::BacpacStatus, false, false}, {"bacpac", "cv", Kind::BacpacInfo, false, false},
    {"bacpac", "PW", Kind::Power, false, true},         {"bacpac", "SH", Kind::Shutter, true, true},
    {"camera", "cv", Kind::Identify, true, false},      {"camera", "sx", Kind::FullStatus, true, false},
    {"camera", "se", Kind::ShortStatus, true, false},   {"camera", "CM", Kind::Mode, true, true},
    {"camera", "PV", Kind::Preview, true, true},        {"camera", "DL", Kind::DeleteLast, true, false},
    {"camera", "DA", Kind::DeleteAll, true, false},
};

// Fixed commands are matched first, by base and command. Any other "camera" command that names a
// row of the settings table becomes a Setting command. Its command field stays empty because
// handle takes the key from the path.
bool findCommand(const QByteArray& base, const QByteArray& command, Command* out)
{
    for (const Command& c : kCommands) {
        if (base == c.base && command == c.command) {
            *out = c;
            return true;
        }
    }
    if (base == "camera" && hero3::findSetting(command)) {
        *out = Command{"camera", "", Kind::Setting, true, true};
        return true;
    }
    return false;
}

HttpResponse bytesReply(const QByteArray& body)
{
    return HttpResponse::make(200, body, kBinary);
}

HttpResponse refusal(int status)
{
    return HttpResponse::make(status);
}

// Only Ok carries the body. Refused, ReadOnly and Busy all become 400, so a remote cannot tell
// them apart.
HttpResponse outcomeReply(Outcome outcome, const QByteArray& body)
{
    switch (outcome) {
        case Outcome::Ok:
            return bytesReply(body);
        case Outcome::Off:
            return refusal(kCameraOff);
        case Outcome::UnknownSetting:
            return refusal(kUnknownCommand);
        case Outcome::Refused:
        case Outcome::ReadOnly:
        case Outcome::Busy:
            break;
    }
    return refusal(kBadValue);
}

// Writes the value high byte first, after clamping it to 0..0xFFFF: 300 becomes 0x01 0x2C, and -5
// becomes 0x00 0x00.
void put16(QByteArray& bytes, int at, int value)
{
    const int v = std::clamp(value, 0, 0xFFFF);
    bytes[at] = char((v >> 8) & 0xFF);
    bytes[at + 1] = char(v & 0xFF);
}

// The 16-bit counters never read 0xFFFF while a card is in: that value
// means "no card" to the remote.
int counter(int value)
{
    return std::clamp(value, 0, 0xFFFE);
}

HttpResponse handle(CameraState* state, const HttpRequest& request)
{
    // "/bacpac/se" -> base "bacpac", command "se"
    const QList<QByteArray> parts = request.path.mid(1).split('/');
    // A path with more or fewer than two segments, such as "/camera" or "/camera/se/x", is
    // answered 404.
    if (parts.size() != 2)
        return refusal(kUnknownCommand);
    const QByteArray& base = parts[0];
    const QByteArray& name = parts[1];
    const ModelInfo& model = state->model();

    if (model.family == Family::Hero4) {
        // A HERO4 answers the identification, whatever its password and
        // even asleep, so that a remote can learn what to wake.
        if (base == "camera" && name == "cv")
            return bytesReply(hero3::identification(model, state->firmware()));
        return refusal(kUnknownCommand);
    }

    const QByteArray password = request.queryItem("t");
    // A request with no "t" item is refused, whatever the password is.
    if (password.isNull() || !state->passwordMatches(QString::fromUtf8(password)))
        return refusal(kWrongPassword);

    Command command;
    if (!findCommand(base, name, &command))
        return refusal(kUnknownCommand);
    if (command.needsCamera && !state->isPoweredOn())
        return refusal(kCameraOff);

    int code = -1;
    if (command.needsValue) {
        const QByteArray value = request.queryItem("p");
        if (value.size() != 1)
            return refusal(kBadValue);
        // The value is one raw byte, 0 to 255; an empty or longer "p" is a bad value.
        code = static_cast<unsigned char>(value[0]);
    }

    const QByteArray ok(1, '\0');
    switch (command.kind) {
        case Kind::BacpacStatus:
            return bytesReply(hero3::bacpacStatus(state->snapshot()));
        case Kind::BacpacInfo:
            return bytesReply(hero3::bacpacInfo());
        case Kind::Identify:
            return bytesReply(hero3::identification(model, state->firmware()));
        case Kind::FullStatus:
            return bytesReply(hero3::fullStatus(state->snapshot(), model));
        case Kind::ShortStatus:
            return bytesReply(hero3::shortStatus(state->snapshot(), model));
        case Kind::Power:
            if (code != 0 && code != 1)
                return refusal(kBadValue);
            // Power belongs to the bacpac, so it works with the camera off. A code other than 0 or
            // 1 is refused before the state changes.
            state->setPoweredOn(code == 1);
            return bytesReply(ok);
        case Kind::Shutter:
            if (code != 0 && code != 1)
                return refusal(kBadValue);
            return outcomeReply(state->shutter(code == 1), ok);
        case Kind::Mode: {
            const Outcome outcome = state->requestMode(code);
            // The body is the mode after the request, but it is sent only when the outcome is Ok.
            return outcomeReply(outcome, QByteArray(1, char(state->mode())));
        }
        case Kind::Preview:
            // Any byte is stored without a check; the live stream reads it back through
            // previewCode.
            state->setPreviewCode(code);
            return bytesReply(ok);
        case Kind::DeleteLast:
            return outcomeReply(state->deleteLast(), ok);
        case Kind::DeleteAll:
            return outcomeReply(state->deleteAll(), ok);
        case Kind::Setting: {
            const Outcome outcome = state->requestSetting(QString::fromLatin1(name), code);
            if (outcome != Outcome::Ok)
                return outcomeReply(outcome, QByteArray());
            // The reply carries the setting as the status reply now reports it.
            const hero3::Setting* s = hero3::findSetting(name);
            const QByteArray status = hero3::fullStatus(state->snapshot(), model);
            const int byte = static_cast<unsigned char>(status[s->byte]);
            // For "PT", which lives in bit 1 of byte 30 with replyWholeByte set, the reply is all
            // of byte 30. That byte also carries "LW" (bit 6) and "CO" (bit 7), so PT 1 with LW 1
            // gives 66.
            const int value = s->replyWholeByte ? byte : (byte >> s->shift) & s->mask;
            return bytesReply(QByteArray(1, char(value)));
        }
    }
    // Reached only if command.kind falls outside the switch's cases.
    return refusal(kUnknownCommand);
}

}  // namespace

namespace hero3 {

// Builds camera/sx in this order: a zeroed buffer of sx::kLength bytes, then the mode, then every
// table setting packed into its byte, then the capture time, battery, card counters and card error
// bit. The overrides come last, so they win over any computed byte.
QByteArray fullStatus(const StateSnapshot& state, const ModelInfo& model)
{
    Q_UNUSED(model);
    QByteArray b(sx::kLength, '\0');
    b[sx::kMode] = char(state.mode);
    for (const Setting& s : settings()) {
        const int value = state.settings.value(QString::fromLatin1(s.command), 0);
        const int field = s.mask << s.shift;
        // Only this setting's field is cleared before the new value is ORed in, so settings that
        // share a byte keep each other's bits. A setting missing from the snapshot writes 0.
        const int byte = (static_cast<unsigned char>(b[s.byte]) & ~field) | ((value & s.mask) << s.shift);
        b[s.byte] = char(byte);
    }
    if (state.capturing) {
        // 125000 ms becomes 2 minutes 5 seconds, and the minutes stop at 255. When nothing is
        // capturing, both bytes stay 0.
        const qint64 seconds = state.captureMs / 1000;
        b[sx::kRecordMinutes] = char(std::min<qint64>(seconds / 60, 255));
        b[sx::kRecordSeconds] = char(seconds % 60);
    }
    b[sx::kRecording] = char(state.capturing ? 1 : 0);
    b[sx::kBattery] = char(state.battery);
    // With no card, all four counters read 0xFFFF. Otherwise counter() keeps them at 0xFFFE or
    // below, so 70000 photos reads as 65534.
    if (state.card == CardState::None) {
        put16(b, sx::kRemainingPhotos, 0xFFFF);
        put16(b, sx::kPhotoCount, 0xFFFF);
        put16(b, sx::kRemainingVideo, 0xFFFF);
        put16(b, sx::kVideoCount, 0xFFFF);
    } else {
        put16(b, sx::kRemainingPhotos, counter(state.remainingPhotos));
        put16(b, sx::kPhotoCount, counter(state.photoCount));
        put16(b, sx::kRemainingVideo, counter(state.remainingVideoMinutes));
        put16(b, sx::kVideoCount, counter(state.videoCount));
    }
    if (state.card == CardState::Error)
        b[sx::kCardErrorByte] =
            char(static_cast<unsigned char>(b[sx::kCardErrorByte]) | (1 << sx::kCardErrorBit));
    for (auto it = state.overrides.cbegin(); it != state.overrides.cend(); ++it) {
        // Keys outside the buffer are ignored; the buffer never grows.
        if (it.key() >= 0 && it.key() < b.size())
            b[it.key()] = char(it.value());
    }
    return b;
}

QByteArray shortStatus(const StateSnapshot& state, const ModelInfo& model)
{
    // camera/se is the first kCameraShortStatusLength bytes of camera/sx, so the two replies
    // always agree.
    return fullStatus(state, model).left(kCameraShortStatusLength);
}

QByteArray bacpacStatus(const StateSnapshot& state)
{
    QByteArray b(kBacpacStatusLength, '\0');
    // Only the power byte is set; every other byte stays 0.
    b[kBacpacPowerByte] = char(state.poweredOn ? 1 : 0);
    return b;
}

QByteArray bacpacInfo()
{
    // Status, protocol version, the bacpac's (locally administered) address
    // and its firmware name.
    QByteArray b;
    b.append('\0');
    b.append('\x01');
    b.append(QByteArray::fromHex("020000000001"));
    const QByteArray name("BP.01.00");
    b.append(char(name.size()));
    b.append(name);
    return b;
}

QByteArray identification(const ModelInfo& model, const QString& firmware)
{
    // The name is cut to 255 bytes so that its length fits in byte 3. Characters outside Latin-1
    // do not survive the conversion.
    const QByteArray name = firmware.toLatin1().left(255);
    QByteArray b;
    b.append('\0');                            // status
    b.append('\x01');                          // protocol version
    b.append(char(model.identificationByte));  // byte 2
    b.append(char(name.size()));               // byte 3
    b.append(name);                            // byte 4 on
    return b;
}

}  // namespace hero3

void installHero3Service(CameraState* state, HttpServer* http, HttpServer* web)
{
    // The lambda holds only the state pointer, which is why the state must outlive the servers'
    // use of it.
    auto handler = [state](const HttpRequest& request) { return handle(state, request); };
    http->addRoute("GET", "/bacpac/", handler);
    http->addRoute("GET", "/camera/", handler);
    // The camera's web server tells its date in every reply; the remote
    // asks for it with a HEAD of the server's root.
    web->addRoute("HEAD", "/", [](const HttpRequest&) { return HttpResponse::make(200); });
}

}  // namespace camera_sim
