/*
 * Reads a HERO3 reply that arrives as hexadecimal text, two digits per byte, into table entries.
 * decodeHero3Reply picks the reply's kind from the request URL. A bacpac "se" reply gives one
 * power entry read from a fixed byte. A camera "sx" reply gives one entry per kFullStatus field,
 * read through hero3ReplyByte or hero3ReplyWord. Any other camera URL is matched against
 * kSettingUrls and reads the whole text as one number through hexToUshort. Every reader turns a
 * missing or non-hexadecimal field into 0 instead of failing.
 */
#include "hero3_status_decoder.h"

#include "camera_link_util.h"

namespace {

using C = camera;

// A field of the full status reply: `bits` wide, `shift` up in its byte;
// bits 8 is the whole byte, 16 the byte and the next one.
struct Field {
    // Byte index counted from 0; byte n is hexadecimal digits 2n and 2n+1 of the text.
    int byte;
    int shift;
    int bits;
    // The camera::CameraInfoIndex entry that receives the value.
    int index;
};

// clang-format off
const Field kFullStatus[] = {
    {1, 0, 8, C::TAP_CURRENT_MODE},
    {3, 0, 8, C::TAP_DEFAULT_MODE},
    {4, 0, 8, C::TAP_HERO3_SPOTMETER},
    {5, 0, 8, C::TAP_MULTI_TIMELAPSE_INTERVAL},
    {7, 0, 8, C::TAP_VIDEO_FOV},
    {8, 0, 8, C::TAP_PHOTO_RESOLUTION},
    {12, 0, 8, C::TAP_REC_TIME_BYTE12},
    {13, 0, 8, C::TAP_REC_TIME_MINUTES},
    {14, 0, 8, C::TAP_REC_TIME_SECONDS},
    {16, 0, 8, C::TAP_BEEP},
    {17, 0, 8, C::TAP_LED},
    {18, 0, 1, C::TAP_HERO3_FLAG_BIT0},
    {18, 2, 1, C::TAP_UPSIDE_DOWN},
    {18, 3, 1, C::TAP_ONE_BUTTON},
    {18, 4, 1, C::TAP_OSD},
    {18, 5, 1, C::TAP_VIDEO_FORMAT},
    {18, 6, 1, C::TAP_HERO3_FLAG_BIT6},
    {19, 0, 8, C::TAP_BATTERY},
    {21, 0, 16, C::TAP_REMAINING_PHOTOS},
    {23, 0, 16, C::TAP_PHOTO_COUNT},
    {25, 0, 16, C::TAP_REMAINING_VIDEO},
    {27, 0, 16, C::TAP_VIDEO_COUNT},
    {29, 0, 8, C::TAP_RECORDING},
    {30, 0, 8, C::TAP_HERO3_PROTUNE},
    {30, 3, 1, C::TAP_CARD_ERROR},
    {30, 6, 1, C::TAP_HERO3_LOWLIGHT},
    {30, 7, 1, C::TAP_HERO3_COLOR},
    {32, 0, 8, C::TAP_MULTI_BURST_RATE},
    {33, 0, 8, C::TAP_PHOTO_CONTINUOUS_RATE},
    {34, 0, 8, C::TAP_HERO3_WB},
    {36, 0, 8, C::TAP_HERO3_VIDEO_PHOTO},
    {37, 0, 8, C::TAP_HERO3_LOOPING},
    {50, 0, 8, C::TAP_VIDEO_RESOLUTION},
    {51, 0, 8, C::TAP_VIDEO_FPS},
    {52, 0, 2, C::TAP_HERO3_ISO},
    {52, 2, 2, C::TAP_HERO3_SHARPNESS},
    {53, 0, 8, C::TAP_HERO3_EV},
};
// clang-format on

struct SettingUrl {
    // Searched for anywhere in the URL, not matched as a whole.
    const char* text;
    int index;
};

// Setting requests whose reply carries the new value, tried in this order.
const SettingUrl kSettingUrls[] = {
    {"VV?t=", C::TAP_VIDEO_RESOLUTION},
    {"FS?t=", C::TAP_VIDEO_FPS},
    {"FV?t=", C::TAP_VIDEO_FOV},
    {"PR?t=", C::TAP_PHOTO_RESOLUTION},
    {"CS?t=", C::TAP_PHOTO_CONTINUOUS_RATE},
    {"BU?t=", C::TAP_MULTI_BURST_RATE},
    {"TI?t=", C::TAP_MULTI_TIMELAPSE_INTERVAL},
    {"UP?t=", C::TAP_UPSIDE_DOWN},
    {"EX?t=", C::TAP_HERO3_SPOTMETER},
    {"LW?t=", C::TAP_HERO3_LOWLIGHT},
    {"PN?t=", C::TAP_HERO3_VIDEO_PHOTO},
    {"LO?t=", C::TAP_HERO3_LOOPING},
    {"PT?t=", C::TAP_HERO3_PROTUNE},
    {"WB?t=", C::TAP_HERO3_WB},
    {"CO?t=", C::TAP_HERO3_COLOR},
    {"GA?t=", C::TAP_HERO3_ISO},
    {"SP?t=", C::TAP_HERO3_SHARPNESS},
    {"EV?t=", C::TAP_HERO3_EV},
    {"DM?t=", C::TAP_DEFAULT_MODE},
    {"OB?t=", C::TAP_ONE_BUTTON},
    {"VM?t=", C::TAP_VIDEO_FORMAT},
    {"OS?t=", C::TAP_OSD},
    {"LB?t=", C::TAP_LED},
    {"BS?t=", C::TAP_BEEP},
};

// The byte of the bacpac "se" reply that is read as the camera's power.
constexpr int kBacpacPowerByte = 15;

}  // namespace

quint16 hero3ReplyByte(const QByteArray& hex, int byte)
{
    // Byte 19 starts at digit 38. A 39-character text ends in half a byte, so byte 19 reads 0.
    const int at = byte * 2;
    if (byte < 0 || at + 1 >= hex.size())
        return 0;
    const int high = hexDigitValue(hex.at(at));
    const int low = hexDigitValue(hex.at(at + 1));
    if (high < 0 || low < 0)
        return 0;
    // Example: "a5" gives 10 * 16 + 5 = 165.
    return quint16(high * 16 + low);
}

quint16 hero3ReplyWord(const QByteArray& hex, int byte)
{
    // Example: bytes "01" and "2c" give 0x012c = 300. If only the second byte is missing, its half
    // reads 0 and the first byte still counts.
    return quint16((hero3ReplyByte(hex, byte) << 8) | hero3ReplyByte(hex, byte + 1));
}

quint16 hexToUshort(const QByteArray& hex)
{
    if (hex.isEmpty())
        return 0;
    unsigned value = 0;
    for (char c : hex) {
        const int d = hexDigitValue(c);
        if (d < 0)
            return 0;
        value = value * 16 + unsigned(d);
        // The check runs after each digit, so value stays at most 0xFFFF * 16 + 15 and never
        // overflows. Example: "10000" reaches 65536 and reads 0.
        if (value > 0xFFFF)
            return 0;
    }
    return quint16(value);
}

Hero3Update decodeHero3Reply(const QString& url, const QByteArray& hex)
{
    Hero3Update update;
    // A URL without "camera/" yields an entry only for bacpac "se"; anything else returns None
    // with no entries.
    if (!url.contains(QLatin1String("camera/"))) {
        if (url.contains(QLatin1String("bacpac/")) && url.contains(QLatin1String("se?t="))) {
            update.kind = Hero3Update::BacpacStatus;
            update.entries.append({C::TAP_CAMERA_POWER, hero3ReplyByte(hex, kBacpacPowerByte)});
        }
        return update;
    }

    if (url.contains(QLatin1String("sx?t="))) {
        update.kind = Hero3Update::FullStatus;
        for (const Field& f : kFullStatus) {
            quint16 value;
            // A 16-bit field always starts at its byte's top bits; its shift is not used.
            if (f.bits == 16)
                value = hero3ReplyWord(hex, f.byte);
            else
                value = quint16((hero3ReplyByte(hex, f.byte) >> f.shift) & ((1 << f.bits) - 1));
            update.entries.append({f.index, value});
        }
        return update;
    }

    // The first table entry found in the URL wins. If none is found, the kind stays None.
    for (const SettingUrl& s : kSettingUrls) {
        if (url.contains(QLatin1String(s.text))) {
            update.kind = Hero3Update::SettingReply;
            update.entries.append({s.index, hexToUshort(hex)});
            break;
        }
    }
    return update;
}
