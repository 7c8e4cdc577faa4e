// Request builders for the status polls, mode, sub-mode, shutter, power,
// deletion, Protune reset and highlight commands, and for the settings that
// only the HERO3 family has.  Each builder reads the model and the password
// at the moment it is called and changes nothing.
#include "camera.h"

#include "camera_option_tables.h"
#include "request_redact.h"

#include <QDebug>

using namespace camera_tables;

namespace {

// Each builder returns this "X" in place of a URL when the keyword is not one it accepts or the
// value has no code on the connected model.
const QString kNoRequest = QStringLiteral("X");
// Returned by the date and one-button builders whatever the command holds.
const QString kNotSupportedYet = QStringLiteral("X(Not supported yet)");
// Returned where the HERO4 family is given no HTTP request: the brief idle poll and power-on. Its
// text differs from "X", so the two outcomes can be told apart.
const QString kHero4NoRequest = QStringLiteral("TEST");

// The HERO3 family's requests start at these two bases. The HERO4 family's start at gp/gpControl/,
// and its commands add command/ after it.
const QString kCameraBase = QStringLiteral("camera/");
const QString kBacpacBase = QStringLiteral("bacpac/");
const QString kHero4Base = QStringLiteral("gp/gpControl/");
const QString kHero4Command = QStringLiteral("command/");

// "http://10.5.5.9/gp/gpControl/command/" + path.
QString hero4Command(const QString& path)
{
    // Gives no password and no numeric code, so the whole command, value included, must already be
    // in `path`.
    return camera::protocol_handler(kHero4Base, kHero4Command, path);
}

// Built as one fixed text rather than through protocol_handler, so it does not hang on the base
// prefixes or the password.
QString hero4Status()
{
    return QStringLiteral("http://10.5.5.9/gp/gpControl/status");
}

}  // namespace

// ---- HERO3-family settings -------------------------------------------------

namespace {

// The HERO3 setting request for the value part of `cmd`, or "X".
QString hero3Setting(const camera& c, const QString& cmd, const QString& command, const ValueTable& table,
                     const QString& password)
{
    // A value missing from the table comes back as the default -1, and the builder then returns
    // "X" without building anything.
    const int code = table.code(camera::valuePart(cmd), -1);
    if (code < 0)
        return kNoRequest;
    // The request is the base, the two-letter command with its "?t=" query, the password and the
    // numeric code, in that order.
    return c.protocol_handler(kCameraBase, command, password, code);
}

}  // namespace

// Each HERO3 setting builder differs only in its two-letter command and value table. None of them
// tests the model, so a HERO3-style request comes back whichever family is connected.
QString camera::setCameraSpotmeter(const QString& cmd) const
{
    return hero3Setting(*this, cmd, QStringLiteral("EX?t="), kHero3SpotMeter, passwordTail());
}

QString camera::setCameraLowLight(const QString& cmd) const
{
    return hero3Setting(*this, cmd, QStringLiteral("LW?t="), kHero3LowLight, passwordTail());
}

QString camera::setCameraSimultaneous(const QString& cmd) const
{
    return hero3Setting(*this, cmd, QStringLiteral("PN?t="), kHero3Simultaneous, passwordTail());
}

QString camera::setCameraLoopingvideo(const QString& cmd) const
{
    return hero3Setting(*this, cmd, QStringLiteral("LO?t="), kHero3Looping, passwordTail());
}

QString camera::setCameraProtune(const QString& cmd) const
{
    return hero3Setting(*this, cmd, QStringLiteral("PT?t="), kHero3Protune, passwordTail());
}

QString camera::setCameraWb(const QString& cmd) const
{
    return hero3Setting(*this, cmd, QStringLiteral("WB?t="), kHero3WhiteBalance, passwordTail());
}

QString camera::setCameraColor(const QString& cmd) const
{
    return hero3Setting(*this, cmd, QStringLiteral("CO?t="), kHero3Color, passwordTail());
}

QString camera::setCameraIso(const QString& cmd) const
{
    return hero3Setting(*this, cmd, QStringLiteral("GA?t="), kHero3Iso, passwordTail());
}

QString camera::setCameraSharpness(const QString& cmd) const
{
    return hero3Setting(*this, cmd, QStringLiteral("SP?t="), kHero3Sharpness, passwordTail());
}

QString camera::setCameraEv(const QString& cmd) const
{
    return hero3Setting(*this, cmd, QStringLiteral("EV?t="), kHero3Ev, passwordTail());
}

// ---- status polls ------------------------------------------------------------

QString camera::setBacpacIdle() const
{
    // A HERO4-family camera answers the bacpac poll and the detailed poll with the same status
    // URL. The HERO3 family polls bacpac/se and camera/sx, both with the password.
    if (isHero4Family())
        return hero4Status();
    return protocol_handler(kBacpacBase, QStringLiteral("se?t="), passwordTail());
}

QString camera::setCameraIdleDetail() const
{
    if (isHero4Family())
        return hero4Status();
    return protocol_handler(kCameraBase, QStringLiteral("sx?t="), passwordTail());
}

QString camera::setCameraIdleBrief() const
{
    // The HERO4 family has no brief poll here, so it gets "TEST" rather than a URL.
    if (isHero4Family())
        return kHero4NoRequest;
    return protocol_handler(kCameraBase, QStringLiteral("se?t="), passwordTail());
}

// ---- mode, shutter and power -------------------------------------------------

QString camera::setCameraMode(const QString& cmd) const
{
    // The HERO4 and HERO3 families keep separate mode tables. The same value may therefore get
    // different codes, or have a code in only one of them.
    const QString value = valuePart(cmd);
    if (isHero4Family()) {
        const int code = kHero4Modes.code(value, -1);
        // An unknown mode is logged only on the HERO4 path. The HERO3 path returns "X" without a
        // log line.
        if (code < 0) {
            qDebug() << "Hero4 Command Error";
            return kNoRequest;
        }
        // For example, a value whose HERO4 code is 1 gives "mode?p=1" after the command path.
        const QString url = hero4Command(QStringLiteral("mode?p=") + QString::number(code));
        qDebug() << "CAMERA::setCameraMode -> " << url;
        return url;
    }
    const int code = kHero3Modes.code(value, -1);
    if (code < 0)
        return kNoRequest;
    return protocol_handler(kCameraBase, QStringLiteral("CM?t="), passwordTail(), code);
}

QString camera::setCameraSubMode(const QString& cmd) const
{
    // The keyword plays no part: the name alone picks mode and sub-mode.
    static const struct {
        const ValueTable* table;
        const char* tail;
    } kSubModes[] = {
        {&kHero4VideoSubModes, "sub_mode?mode=0&sub_mode="},
        {&kHero4PhotoSubModes, "sub_mode?mode=1&sub_mode="},
        {&kHero4MultiSubModes, "sub_mode?mode=2&sub_mode="},
    };
    const QString value = valuePart(cmd);
    for (const auto& mode : kSubModes) {
        const int code = mode.table->code(value, -1);
        if (code >= 0)
            return protocol_handler(kHero4Base, kHero4Command, QLatin1String(mode.tail), code);
    }
    return kNoRequest;
}

QString camera::setBacpacOperation(const QString& cmd) const
{
    const QString value = valuePart(cmd);
    // The comparison is exact and case-sensitive: "start" or "Start" is not accepted and gives
    // "X".
    const bool start = value == QLatin1String("START");
    if (!start && value != QLatin1String("STOP"))
        return kNoRequest;
    if (isHero4Family()) {
        const QString url =
            hero4Command(QStringLiteral("shutter?p=") + (start ? QLatin1Char('1') : QLatin1Char('0')));
        qDebug() << (start ? "CAMERA::setBacpacOperation START!! -> "
                           : "CAMERA::setBacpacOperation STOP!! -> ")
                 << url;
        return url;
    }
    // The HERO3 family takes the same on/off choice as the code 1 or 0 on the bacpac SH command.
    return protocol_handler(kBacpacBase, QStringLiteral("SH?t="), passwordTail(), start ? 1 : 0);
}

QString camera::setBacpacPower(const QString& cmd) const
{
    const QString value = valuePart(cmd);
    // As with the shutter, only the exact words ON and OFF are accepted.
    const bool on = value == QLatin1String("ON");
    if (!on && value != QLatin1String("OFF"))
        return kNoRequest;
    if (isHero4Family()) {
        // A HERO4 is woken by the wake-on-LAN packet, not by a request.
        if (on)
            return kHero4NoRequest;
        // Power-off goes to system/sleep. The log line passes the URL through redactRequest before
        // printing it.
        const QString url = hero4Command(QStringLiteral("system/sleep"));
        qDebug() << "CAMERA::setBacpacPower Camera Off -> " << redactRequest(url);
        return url;
    }
    return protocol_handler(kBacpacBase, QStringLiteral("PW?t="), passwordTail(), on ? 1 : 0);
}

// ---- deletion, Protune reset, highlight --------------------------------------

QString camera::setCameraDeleteFile(const QString& cmd) const
{
    const QString value = valuePart(cmd);
    // LASTDELETE deletes the last file and ALLDELETE deletes all of them. Any other keyword gives
    // "X" before the family is checked.
    const bool last = value == QLatin1String("LASTDELETE");
    if (!last && value != QLatin1String("ALLDELETE"))
        return kNoRequest;
    if (isHero4Family())
        return hero4Command(last ? QStringLiteral("storage/delete/last")
                                 : QStringLiteral("storage/delete/all"));
    return protocol_handler(kCameraBase, last ? QStringLiteral("DL?t=") : QStringLiteral("DA?t="),
                            passwordTail());
}

QString camera::setCameraProtuneReset(const QString& cmd) const
{
    const QString value = valuePart(cmd);
    // The HERO4 family resets Protune one mode at a time, picked by the keyword. The HERO3 keyword
    // RESET is not accepted on this path.
    if (isHero4Family()) {
        if (value == QLatin1String("VIDEO-RESET"))
            return hero4Command(QStringLiteral("video/protune/reset"));
        if (value == QLatin1String("PHOTO-RESET"))
            return hero4Command(QStringLiteral("photo/protune/reset"));
        if (value == QLatin1String("MULTI-RESET"))
            return hero4Command(QStringLiteral("multi_shot/protune/reset"));
        return kNoRequest;
    }
    // The HERO3 family resets Protune with the keyword alone.
    if (value == QLatin1String("RESET"))
        return protocol_handler(kCameraBase, QStringLiteral("PT?t="), passwordTail(), 2);
    // The HERO4 keywords, such as VIDEO-RESET, also end up here on a HERO3-family camera.
    return kNoRequest;
}

QString camera::setCameraTagHighLight(const QString& cmd) const
{
    qDebug() << "camera::setCameraTagHighLight";
    // The builder does not test the family: a matching keyword gives the HERO4 tag_moment URL on
    // any model.
    if (valuePart(cmd) != QLatin1String("TAG-HIGHLIGHT"))
        return kNoRequest;
    return hero4Command(QStringLiteral("storage/tag_moment"));
}

QString camera::setCameraDate(const QString&) const
{
    return kNotSupportedYet;
}

QString camera::setCameraOnebutton(const QString&) const
{
    return kNotSupportedYet;
}

// ---- mode cycle --------------------------------------------------------------

QString camera::getNextMode() const
{
    // Maps the mode number the camera last reported to the name this builder returns for it. A
    // number not listed for the connected model gives "X".
    const unsigned mode = info(TAP_CURRENT_MODE);

    // Black/Silver is tested before Session. A model that matches neither falls through to the
    // last switch.
    if (isModel(models::kHero4BlackSilver)) {
        qDebug() << getCurrentModel();
        switch (mode) {
            case 0:
                return QStringLiteral("PHOTO");
            case 1:
                return QStringLiteral("MULTISHOT");
            case 2:
                return QStringLiteral("SETTING");
            case 5:
                return QStringLiteral("VIDEO");
            default:
                return kNoRequest;
        }
    }
    // For example, a Session reporting 2 gets "VIDEO", and this list has no SETTING step.
    if (isModel(models::kHero4Session)) {
        switch (mode) {
            case 0:
                return QStringLiteral("PHOTO");
            case 1:
                return QStringLiteral("MULTISHOT");
            case 2:
                return QStringLiteral("VIDEO");
            default:
                return kNoRequest;
        }
    }
    switch (mode) {
        case 0:
            return QStringLiteral("PHOTO");
        case 1:
            return QStringLiteral("BURST");
        case 2:
            return QStringLiteral("TIMELAPSE");
        case 3:
            return QStringLiteral("SETTING");
        // Both 5 and 7 give VIDEO. Mode 4 and 6 are not listed, so they give "X".
        case 5:
        case 7:
            return QStringLiteral("VIDEO");
        default:
            return kNoRequest;
    }
}
