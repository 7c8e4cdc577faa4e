// The dispatcher: command string in, request text out.
//
// A command string is a keyword alone ("PREVIEW") or a keyword, one comma and
// a value ("CAM-MODE,VIDEO").  The keyword table below is tested in order and
// the first keyword the string begins with picks the builder, which receives
// the whole string and takes its value part itself.  Nothing here splits,
// trims or folds case: values may contain blanks ("1080 S", "Gopro Color").
#include "camera.h"

#include "camera_dispatch.h"
#include "request_redact.h"

#include <QDebug>
#include <QUrl>

namespace {

using Row = CameraDispatchRow;

// clang-format off
const Row kRows[] = {
    {"IDLE1", [](const camera& c, const QString&) { return c.setBacpacIdle(); }},
    {"POWER", [](const camera& c, const QString& s) { return c.setBacpacPower(s); }},
    {"OPERATION", [](const camera& c, const QString& s) { return c.setBacpacOperation(s); }},
    {"CAM-MODE", [](const camera& c, const QString& s) { return c.setCameraMode(s); }},
    {"INIT", [](const camera& c, const QString&) { return c.setCameraIdleDetail(); }},
    {"IDLE2", [](const camera& c, const QString&) { return c.setCameraIdleBrief(); }},
    {"VIDEO_SUB", [](const camera& c, const QString& s) { return c.setCameraSubMode(s); }},
    {"VIDEORES", [](const camera& c, const QString& s) { return c.setCameraVideores(s); }},
    {"VIDEOFPS", [](const camera& c, const QString& s) { return c.setCameraVideofps(s); }},
    {"VIDEOFOV", [](const camera& c, const QString& s) { return c.setCameraVideofov(s); }},
    {"VIDEO TO TIMELAPSE", [](const camera& c, const QString& s) { return c.setCameraVideoTimelapse(s); }},
    {"VIDEOINTERVAL", [](const camera& c, const QString& s) { return c.setCameraVideoInterval(s); }},
    {"VIDEOLOOPING", [](const camera& c, const QString& s) { return c.setCameraVideoLooping(s); }},
    {"VIDEOPROTUNE", [](const camera& c, const QString& s) { return c.setCameraVideoProtune(s); }},
    {"VIDEOLOWLIGHT", [](const camera& c, const QString& s) { return c.setCameraVideoLowlight(s); }},
    {"VIDEOSPOT", [](const camera& c, const QString& s) { return c.setCameraVideoSpot(s); }},
    {"VIDEOWB", [](const camera& c, const QString& s) { return c.setCameraVideoWb(s); }},
    {"VIDEOCOLOR", [](const camera& c, const QString& s) { return c.setCameraVideoColor(s); }},
    {"VIDEOISO", [](const camera& c, const QString& s) { return c.setCameraVideoIso(s); }},
    {"VIDEOSHARPNESS", [](const camera& c, const QString& s) { return c.setCameraVideoSharpness(s); }},
    {"VIDEOEV", [](const camera& c, const QString& s) { return c.setCameraVideoEv(s); }},
    {"PHOTO_SUB", [](const camera& c, const QString& s) { return c.setCameraSubMode(s); }},
    {"PHOTORES", [](const camera& c, const QString& s) { return c.setCameraPhotores(s); }},
    {"PHOTOSPS", [](const camera& c, const QString& s) { return c.setCameraPhotosps(s); }},
    {"PHOTONIGHT", [](const camera& c, const QString& s) { return c.setCameraPhotoShutter(s); }},
    {"PHOTOSPOT", [](const camera& c, const QString& s) { return c.setCameraPhotoSpot(s); }},
    {"PHOTOPROTUNE", [](const camera& c, const QString& s) { return c.setCameraPhotoProtune(s); }},
    {"PHOTOWB", [](const camera& c, const QString& s) { return c.setCameraPhotoWb(s); }},
    {"PHOTOCOLOR", [](const camera& c, const QString& s) { return c.setCameraPhotoColor(s); }},
    {"PHOTOISO", [](const camera& c, const QString& s) { return c.setCameraPhotoIso(s); }},
    {"PHOTOSHARPNESS", [](const camera& c, const QString& s) { return c.setCameraPhotoSharpness(s); }},
    {"PHOTOEV", [](const camera& c, const QString& s) { return c.setCameraPhotoEv(s); }},
    {"MULTI_SUB", [](const camera& c, const QString& s) { return c.setCameraSubMode(s); }},
    {"MULTIBURST", [](const camera& c, const QString& s) { return c.setCameraMultiBurst(s); }},
    {"MULTITIMELAPSE", [](const camera& c, const QString& s) { return c.setCameraMultiTimelapse(s); }},
    {"MULTIRES", [](const camera& c, const QString& s) { return c.setCameraMultires(s); }},
    {"MULTIINTERVAL", [](const camera& c, const QString& s) { return c.setCameraMultiNightInterval(s); }},
    {"MULTISHUTTER", [](const camera& c, const QString& s) { return c.setCameraMultiNightShutter(s); }},
    {"MULTISPOT", [](const camera& c, const QString& s) { return c.setCameraMultiSpot(s); }},
    {"MULTIPROTUNE", [](const camera& c, const QString& s) { return c.setCameraMultiProtune(s); }},
    {"MULTIWB", [](const camera& c, const QString& s) { return c.setCameraMultiWb(s); }},
    {"MULTICOLOR", [](const camera& c, const QString& s) { return c.setCameraMultiColor(s); }},
    {"MULTIISO", [](const camera& c, const QString& s) { return c.setCameraMultiIso(s); }},
    {"MULTISHARPNESS", [](const camera& c, const QString& s) { return c.setCameraMultiSharpness(s); }},
    {"MULTIEV", [](const camera& c, const QString& s) { return c.setCameraMultiEv(s); }},
    {"UPSIDEDOWN", [](const camera& c, const QString& s) { return c.setCameraUpsidedown(s); }},
    {"SPOTMETER", [](const camera& c, const QString& s) { return c.setCameraSpotmeter(s); }},
    {"LOWLIGHT", [](const camera& c, const QString& s) { return c.setCameraLowLight(s); }},
    {"SIMULTANEOUS", [](const camera& c, const QString& s) { return c.setCameraSimultaneous(s); }},
    {"LOOPINGVIDEO", [](const camera& c, const QString& s) { return c.setCameraLoopingvideo(s); }},
    {"PROTUNE", [](const camera& c, const QString& s) { return c.setCameraProtune(s); }},
    {"WB", [](const camera& c, const QString& s) { return c.setCameraWb(s); }},
    {"COLOR", [](const camera& c, const QString& s) { return c.setCameraColor(s); }},
    {"ISO", [](const camera& c, const QString& s) { return c.setCameraIso(s); }},
    {"SHARPNESS", [](const camera& c, const QString& s) { return c.setCameraSharpness(s); }},
    {"EV", [](const camera& c, const QString& s) { return c.setCameraEv(s); }},
    {"DEFAULTMODE", [](const camera& c, const QString& s) { return c.setCameraDefaultmode(s); }},
    {"DEFAULTSUBMODE", [](const camera& c, const QString& s) { return c.setCameraDefaultSubmode(s); }},
    {"ONEBUTTON", [](const camera& c, const QString& s) { return c.setCameraOnebutton(s); }},
    {"VIDEOOUT", [](const camera& c, const QString& s) { return c.setCameraVideoout(s); }},
    {"OSD", [](const camera& c, const QString& s) { return c.setCameraOsd(s); }},
    {"LED", [](const camera& c, const QString& s) { return c.setCameraLed(s); }},
    {"BEEPSOUND", [](const camera& c, const QString& s) { return c.setCameraBeepsound(s); }},
    {"QUICKCAPTURE", [](const camera& c, const QString& s) { return c.setCameraQuickCapture(s); }},
    {"AUTOOFF", [](const camera& c, const QString& s) { return c.setCameraAutoOff(s); }},
    {"RESET", [](const camera& c, const QString& s) { return c.setCameraProtuneReset(s); }},
    {"DELETE", [](const camera& c, const QString& s) { return c.setCameraDeleteFile(s); }},
    {"DATE", [](const camera& c, const QString& s) { return c.setCameraDate(s); }},
    // The highlight tag is matched anywhere in the string, not only at its start.
    {"HIGHTLIGHT", [](const camera& c, const QString& s) {
#if !defined(OMBRA_VARIANT_A)
         // The request is logged only after passing through redactRequest, while the line before
         // it logs only the source line, so the raw request text never reaches the debug output
         // from here.
         qDebug() << "camera::getCommand" << __LINE__;
         const QString request = c.setCameraTagHighLight(s);
         qDebug() << "camera::getCommand" << __LINE__ << redactRequest(request);
         return request;
#else
         return c.setCameraTagHighLight(s);
#endif
     }, true},
    {"HEAD", nullptr},
    {"PREVIEW", nullptr},
    {"CV", nullptr},
};
// clang-format on

}  // namespace

// Stores the table's row count in *count, which must not be null, and returns the first row. The
// count comes from the array size, so adding or removing a row needs no other change.
const CameraDispatchRow* cameraDispatchRows(int* count)
{
    *count = int(sizeof(kRows) / sizeof(kRows[0]));
    return kRows;
}

// Rows are tested in table order and the first hit wins. If one keyword begins another, the longer
// one must come first, or its commands reach the shorter one's row. The match is case-sensitive
// and nothing is trimmed, so " PREVIEW" or "preview" matches nothing.
const CameraDispatchRow* cameraDispatchMatch(const QString& cmd)
{
    for (const Row& row : kRows) {
        const QLatin1String keyword(row.keyword);
        // Only the highlight row is marked anywhere, so only it is found by contains. A string
        // that starts with an earlier keyword still goes to that row: "DELETE,HIGHTLIGHT" reaches
        // the DELETE builder.
        if (row.anywhere ? cmd.contains(keyword) : cmd.startsWith(keyword))
            return &row;
    }
    // Also reached for an empty string, since no keyword is a prefix of it or contained in it.
    return nullptr;
}

// Rows with a builder get the whole command string and pick out their own value. The three rows
// without one (HEAD, PREVIEW, CV) are built below from the keyword alone, so anything after such a
// keyword is ignored: "PREVIEW,1" builds the same request as "PREVIEW".
QString camera::getCommand(QString cmd) const
{
    const Row* row = cameraDispatchMatch(cmd);
    // The caller receives this text where a request would be, so it must tell the two apart
    // itself.
    if (!row)
        return QStringLiteral("X(Command is not supported.)");
    if (row->build)
        return row->build(*this, cmd);
    // Rows without a builder are told apart by their keyword text. Any such row other than HEAD
    // and PREVIEW falls through to the cv request at the end.
    const QLatin1String keyword(row->keyword);
    if (keyword == QLatin1String("HEAD"))
        return QStringLiteral("HEAD");  // the HERO3 link asks for the camera's date
    if (keyword == QLatin1String("PREVIEW"))
        return protocol_handler(QStringLiteral("camera/"), QStringLiteral("PV?t="), passwordTail(), 2);
    return protocol_handler(QStringLiteral("camera/"), QStringLiteral("cv?t="), passwordTail());
}

QString camera::protocol_handler(const QString& base, const QString& command, const QString& tail)
{
    return QStringLiteral("http://10.5.5.9/") + base + command + tail;
}

QString camera::protocol_handler(const QString& base, const QString& command, const QString& tail,
                                 int code) const
{
    QString url = protocol_handler(base, command, tail);
    // HERO4 requests take the code as a decimal suffix, while other models take it as a "p"
    // parameter in hexadecimal.
    if (isHero4Family()) {
        // A code of 99 appends nothing, so callers use it for a request that needs no code. Any
        // other code appends its decimal digits, so 12 appends "12".
        if (code != 99)
            url += QString::number(code);
        return url;
    }
    // Two lowercase hexadecimal digits at least, as printf's "%02x" prints them.
    return url + QStringLiteral("&p=%") + QStringLiteral("%1").arg(uint(code), 2, 16, QLatin1Char('0'));
}

// Returns the text after the first comma, further commas included: "CAM-MODE,VIDEO" gives "VIDEO"
// and "DATE,1,2" gives "1,2". A trailing comma gives an empty string. Without a comma the whole
// string comes back, so "PREVIEW" gives "PREVIEW".
QString camera::valuePart(const QString& cmd)
{
    const int comma = cmd.indexOf(QLatin1Char(','));
    return comma < 0 ? cmd : cmd.mid(comma + 1);
}

// The mutex guards m_password against another thread changing it while it is read, and is held
// only for the encoding. It is taken from a const method, so the mutex is locked through a member
// that a const method may lock.
QString camera::passwordTail() const
{
    // Percent-encoded so that a password with '&', '#', '%' or blanks cannot
    // change the request; letters and digits come out unchanged.
    QMutexLocker lock(&m_password_mutex);
    // Characters outside letters, digits and "-._~" become "%XX" triples, so "a&b" comes out as
    // "a%26b".
    return QString::fromLatin1(QUrl::toPercentEncoding(m_password));
}
