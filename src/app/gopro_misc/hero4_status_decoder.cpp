#include "hero4_status_decoder.h"

#include "peer_json.h"

#include <limits>
#include <string_view>

namespace {

struct Key {
    int key;  // the camera's key: "1" is 1
    int index;
};

using C = camera;

// Status items, in the order they are read.
const Key kStatusKeys[] = {
    {1, C::TAP_CAMERA_POWER},      {2, C::TAP_BATTERY},
    {8, C::TAP_RECORDING},         {10, C::TAP_RECORDING_2},
#if !defined(OMBRA_VARIANT_A)
    {19, C::TAP_PAIRING_STATE},    {28, C::TAP_PAIRING_STATUS_28},
#endif
    {33, C::TAP_CARD_STATE},       {43, C::TAP_CURRENT_MODE},
    {44, C::TAP_CURRENT_SUBMODE},  {13, C::TAP_REC_TIME_TOTAL},
    {49, C::TAP_STATUS_49},        {35, C::TAP_REMAINING_VIDEO},
    {34, C::TAP_REMAINING_PHOTOS}, {39, C::TAP_VIDEO_COUNT},
    {38, C::TAP_PHOTO_COUNT},      {54, C::TAP_STATUS_54},
};

// The live-stream state: passed on, not stored.
constexpr int kStreamKey = 32;

// Settings, in the order they are read.  The sub-mode settings 68 to 70 sit
// twice in the camera's list; reading them twice stores the same value.
const Key kSettingKeys[] = {
    {2, C::TAP_VIDEO_RESOLUTION},
    {3, C::TAP_VIDEO_FPS},
    {4, C::TAP_VIDEO_FOV},
    {5, C::TAP_VIDEO_TIMELAPSE_INTERVAL},
    {7, C::TAP_VIDEO_PHOTO_INTERVAL},
    {6, C::TAP_VIDEO_LOOPING_INTERVAL},
    {8, C::TAP_VIDEO_LOWLIGHT},
    {9, C::TAP_VIDEO_SPOTMETER},
    {10, C::TAP_VIDEO_PROTUNE},
    {11, C::TAP_VIDEO_PROTUNE_WB},
    {12, C::TAP_VIDEO_PROTUNE_COLOR},
    {13, C::TAP_VIDEO_PROTUNE_ISO},
    {14, C::TAP_VIDEO_PROTUNE_SHARPNESS},
    {15, C::TAP_VIDEO_PROTUNE_EV},
    {17, C::TAP_PHOTO_RESOLUTION},
    {18, C::TAP_PHOTO_CONTINUOUS_RATE},
    {19, C::TAP_PHOTO_NIGHT_SHUTTER},
    {20, C::TAP_PHOTO_SPOTMETER},
    {21, C::TAP_PHOTO_PROTUNE},
    {22, C::TAP_PHOTO_PROTUNE_WB},
    {23, C::TAP_PHOTO_PROTUNE_COLOR},
    {24, C::TAP_PHOTO_PROTUNE_ISO},
    {25, C::TAP_PHOTO_PROTUNE_SHARPNESS},
    {26, C::TAP_PHOTO_PROTUNE_EV},
    {28, C::TAP_MULTI_RESOLUTION},
    {29, C::TAP_MULTI_BURST_RATE},
    {30, C::TAP_MULTI_TIMELAPSE_INTERVAL},
    {31, C::TAP_MULTI_NIGHT_SHUTTER},
    {32, C::TAP_MULTI_NIGHT_INTERVAL},
    {33, C::TAP_MULTI_SPOTMETER},
    {34, C::TAP_MULTI_PROTUNE},
    {35, C::TAP_MULTI_PROTUNE_WB},
    {36, C::TAP_MULTI_PROTUNE_COLOR},
    {37, C::TAP_MULTI_PROTUNE_ISO},
    {38, C::TAP_MULTI_PROTUNE_SHARPNESS},
    {39, C::TAP_MULTI_PROTUNE_EV},
    {68, C::TAP_VIDEO_SUBMODE},
    {69, C::TAP_PHOTO_SUBMODE},
    {70, C::TAP_MULTI_SUBMODE},
    {57, C::TAP_VIDEO_FORMAT},
    {52, C::TAP_UPSIDE_DOWN},
    {53, C::TAP_DEFAULT_MODE},
    {1, C::TAP_DEFAULT_VIDEO_SUBMODE},
    {16, C::TAP_DEFAULT_PHOTO_SUBMODE},
    {27, C::TAP_DEFAULT_MULTI_SUBMODE},
    {54, C::TAP_QUICK_CAPTURE},
    {55, C::TAP_LED},
    {56, C::TAP_BEEP},
    {58, C::TAP_OSD},
    {59, C::TAP_AUTO_OFF},
    {68, C::TAP_VIDEO_SUBMODE},
    {69, C::TAP_PHOTO_SUBMODE},
    {70, C::TAP_MULTI_SUBMODE},
#if !defined(OMBRA_VARIANT_A)
    {74, C::TAP_SETTING_74},
    {73, C::TAP_SETTING_73},
    {75, C::TAP_SETTING_75},
    {76, C::TAP_SETTING_76},
#endif
};

// ---- reading the document ----------------------------------------------------
//
// The whole text is checked against the JSON grammar (strings in UTF-8, no
// control characters, nesting at most kMaxDepth deep) by the parser every
// reader of the camera's JSON shares; of what it holds only the members of
// "status" and "settings" whose keys are small decimal numbers are kept.  A
// key given twice takes its last value, whatever came before it, as
// QJsonObject does; so do "status" and "settings" themselves.

constexpr int kMaxDepth = 64;
constexpr int kMaxKey = 128;  // keys "0" to "127"

struct Members {
    bool isObject = false;
    // Each member as an integer: 0 when missing, no number, or a number
    // that is no integer in int's range.
    int items[kMaxKey] = {};
};

// Index of a key "0" to "127" written as plain decimal, else -1.  Keys are
// compared as text after unescaping: "\u0033\u0035" is "35", "035" is not.
int smallKey(std::string_view raw)
{
    QByteArray storage;
    const std::string_view key = peerjson::asciiView(raw, &storage);
    if (key.empty() || key.size() > 3 || (key.size() > 1 && key[0] == '0'))
        return -1;
    int v = 0;
    for (const char c : key) {
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v < kMaxKey ? v : -1;
}

// A number (in the JSON grammar) as an integer; 0 when it is no integer in
// int's range, or no number a double can hold.
int numberValue(std::string_view text)
{
    const size_t sign = text.front() == '-' ? 1 : 0;
    if (text.size() - sign <= 9) {
        int v = 0;
        size_t i = sign;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            v = v * 10 + (text[i] - '0');
        if (i == text.size())
            return sign ? -v : v;
    }
    bool ok = false;
    const double d = QByteArray::fromRawData(text.data(), int(text.size())).toDouble(&ok);
    if (!ok ||
        !(d >= double(std::numeric_limits<int>::min()) && d <= double(std::numeric_limits<int>::max())))
        return 0;
    const int i = int(d);
    return double(i) == d ? i : 0;
}

// Keeps the members of "status" and "settings" as the walk passes them.
class StatusDocument : public peerjson::Handler {
public:
    bool topIsObject = false;
    Members status;
    Members settings;

    bool beginObject() override
    {
        if (m_depth == 0) {
            topIsObject = true;
            m_depth = 1;
            return true;
        }
        if (m_depth == 1 && m_target) {
            m_target->isObject = true;
            m_depth = 2;
            return true;
        }
        return false;  // a value that is no number, or not kept
    }

    void endObject() override { --m_depth; }
    bool beginArray() override { return false; }

    void key(std::string_view raw) override
    {
        if (m_depth == 1) {
            // The last of a repeated member counts, object or not.
            m_target = peerjson::textIs(raw, "status")     ? &status
                       : peerjson::textIs(raw, "settings") ? &settings
                                                           : nullptr;
            if (m_target)
                *m_target = Members();
            return;
        }
        m_index = smallKey(raw);
        if (m_index >= 0)
            m_target->items[m_index] = 0;
    }

    void number(std::string_view text) override
    {
        if (m_depth == 2 && m_index >= 0)
            m_target->items[m_index] = numberValue(text);
    }

private:
    int m_depth = 0;
    Members* m_target = nullptr;  // "status" or "settings", while its value is read
    int m_index = -1;             // the member of it being read
};

// Reads `text` as a status document into `doc`: true when the text is one
// JSON object.  `json` tells whether it is JSON of any kind.
bool readStatus(std::string_view text, StatusDocument* doc, bool* json = nullptr)
{
    *doc = StatusDocument();
    const bool valid = peerjson::read(text, {peerjson::Grammar::Strict, kMaxDepth}, doc);
    if (json)
        *json = valid;
    return valid && doc->topIsObject;
}

}  // namespace

bool decodeHero4Status(const QByteArray& body, Hero4Status* out)
{
    // Only the text up to a zero byte counts; the document starts at the
    // first brace.
    const int zero = body.indexOf('\0');
    const std::string_view text(body.constData(), size_t(zero < 0 ? body.size() : zero));
    const size_t start = text.find('{');
    if (start == std::string_view::npos)
        return false;

    // A clean body is one object with blanks around it (any other JSON
    // document is no status).  A body with bytes around the document (a
    // chunk trailer) is read from its first brace, cut after the first
    // "}}" if need be, where the settings object and the document end.
    StatusDocument doc;
    bool json = false;
    bool ok = readStatus(text, &doc, &json);
    if (!ok) {
        if (json)
            return false;
        const std::string_view document = text.substr(start);
        ok = start > 0 && readStatus(document, &doc);
        if (!ok) {
            const size_t end = document.find("}}", 2);
            ok = end != std::string_view::npos && readStatus(document.substr(0, end + 2), &doc);
        }
    }
    if (!ok || !doc.status.isObject || !doc.settings.isObject)
        return false;

    Hero4Status decoded;
    for (const Key& key : kStatusKeys)
        decoded.status.append({key.index, quint16(doc.status.items[key.key])});
    decoded.streamState = doc.status.items[kStreamKey];
    for (const Key& key : kSettingKeys)
        decoded.settings.append({key.index, quint16(doc.settings.items[key.key])});
    *out = decoded;
    return true;
}
