#include "hero4_status_decoder.h"

#include "camera_link_util.h"

#include <limits>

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

// ---- a small JSON reader ----------------------------------------------------
//
// The status document is read by a strict, bounded, single-pass reader
// rather than QJsonDocument: Qt's parser leaks the earlier value of a key
// that appears twice in an object when that value is an array or object,
// and a camera's reply must not be able to grow the remote's memory poll
// by poll.  The reader checks the whole text against the JSON grammar
// (strings in UTF-8, no control characters, bounded nesting) and keeps only
// what the decoder reads: the members of "status" and "settings" whose keys
// are small decimal numbers.  A key given twice takes its last value, as
// QJsonObject does.

constexpr int kMaxDepth = 64;
constexpr int kMaxKey = 128;  // keys "0" to "127"

struct Member {
    bool present = false;
    bool number = false;
    double value = 0;
};

struct Members {
    bool isObject = false;
    Member items[kMaxKey];
};

class JsonReader {
public:
    JsonReader(const char* begin, const char* end) : m_p(begin), m_end(end) {}

    // The whole text is one JSON value, of any kind.
    bool readAnyDocument()
    {
        if (!readValue(0))
            return false;
        skipBlanks();
        return m_p == m_end;
    }

    // The whole text: one object, nothing but blanks around it.
    bool readDocument(Members* status, Members* settings)
    {
        skipBlanks();
        if (!readTopObject(status, settings))
            return false;
        skipBlanks();
        return m_p == m_end;
    }

private:
    enum class Key { Other, Status, Settings };

    void skipBlanks()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }

    bool expect(char c)
    {
        skipBlanks();
        if (m_p < m_end && *m_p == c) {
            ++m_p;
            return true;
        }
        return false;
    }

    // A string; its decoded text goes to `out` when given (ASCII only is
    // kept: the keys that matter are ASCII).  False on bad grammar.
    bool readString(QByteArray* out, bool* ascii)
    {
        if (m_p >= m_end || *m_p != '"')
            return false;
        ++m_p;
        if (ascii)
            *ascii = true;
        while (m_p < m_end) {
            const unsigned char c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                ++m_p;
                return true;
            }
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (++m_p >= m_end)
                    return false;
                char decoded = 0;
                switch (*m_p) {
                    case '"':
                    case '\\':
                    case '/':
                        decoded = *m_p;
                        break;
                    case 'b':
                        decoded = '\b';
                        break;
                    case 'f':
                        decoded = '\f';
                        break;
                    case 'n':
                        decoded = '\n';
                        break;
                    case 'r':
                        decoded = '\r';
                        break;
                    case 't':
                        decoded = '\t';
                        break;
                    case 'u': {
                        if (m_end - m_p < 5)
                            return false;
                        int code = 0;
                        for (int i = 1; i <= 4; ++i) {
                            const int d = hexDigitValue(m_p[i]);
                            if (d < 0)
                                return false;
                            code = code * 16 + d;
                        }
                        m_p += 4;
                        if (code < 0x80)
                            decoded = char(code);
                        else if (ascii)
                            *ascii = false;
                        break;
                    }
                    default:
                        return false;
                }
                ++m_p;
                if (out && decoded)
                    out->append(decoded);
                else if (!decoded && ascii && out)
                    *ascii = false;
                continue;
            }
            if (c < 0x80) {
                if (out)
                    out->append(char(c));
                ++m_p;
                continue;
            }
            if (!skipUtf8())
                return false;
            if (ascii)
                *ascii = false;
        }
        return false;
    }

    // One well-formed UTF-8 sequence of two to four bytes.
    bool skipUtf8()
    {
        const unsigned char c = static_cast<unsigned char>(*m_p);
        int length = 0;
        unsigned min = 0;
        unsigned code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
            min = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
            min = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
            min = 0x10000;
        } else {
            return false;
        }
        if (m_end - m_p < length)
            return false;
        for (int i = 1; i < length; ++i) {
            const unsigned char f = static_cast<unsigned char>(m_p[i]);
            if ((f & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (f & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        m_p += length;
        return true;
    }

    bool digits()
    {
        const char* from = m_p;
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
        return m_p > from;
    }

    bool readNumber(double* value)
    {
        const char* from = m_p;
        if (m_p < m_end && *m_p == '-')
            ++m_p;
        if (m_p < m_end && *m_p == '0')
            ++m_p;
        else if (!digits())
            return false;
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            if (!digits())
                return false;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (!digits())
                return false;
        }
        bool ok = false;
        *value = QByteArray::fromRawData(from, int(m_p - from)).toDouble(&ok);
        if (!ok)
            *value = std::numeric_limits<double>::quiet_NaN();  // out of range: no usable number
        return true;
    }

    bool readLiteral(const char* word)
    {
        for (const char* w = word; *w; ++w, ++m_p) {
            if (m_p >= m_end || *m_p != *w)
                return false;
        }
        return true;
    }

    // Any value.  With `members` given, an object's numeric members with
    // small decimal keys are recorded there.
    bool readValue(int depth, Members* members = nullptr, Member* member = nullptr)
    {
        skipBlanks();
        if (m_p >= m_end)
            return false;
        switch (*m_p) {
            case '{':
                return readObject(depth + 1, members);
            case '[':
                return readArray(depth + 1);
            case '"':
                return readString(nullptr, nullptr);
            case 't':
                return readLiteral("true");
            case 'f':
                return readLiteral("false");
            case 'n':
                return readLiteral("null");
            default: {
                double value = 0;
                if (!readNumber(&value))
                    return false;
                if (member) {
                    member->number = true;
                    member->value = value;
                }
                return true;
            }
        }
    }

    bool readArray(int depth)
    {
        if (depth > kMaxDepth)
            return false;
        ++m_p;  // '['
        if (expect(']'))
            return true;
        do {
            if (!readValue(depth))
                return false;
        } while (expect(','));
        return expect(']');
    }

    // Index of a key "0" to "127" written as plain decimal, else -1.
    static int smallKey(const QByteArray& key)
    {
        if (key.isEmpty() || key.size() > 3 || (key.size() > 1 && key.at(0) == '0'))
            return -1;
        int v = 0;
        for (char c : key) {
            if (c < '0' || c > '9')
                return -1;
            v = v * 10 + (c - '0');
        }
        return v < kMaxKey ? v : -1;
    }

    bool readObject(int depth, Members* members)
    {
        if (depth > kMaxDepth)
            return false;
        ++m_p;  // '{'
        if (members)
            *members = Members();
        if (members)
            members->isObject = true;
        if (expect('}'))
            return true;
        QByteArray key;
        do {
            skipBlanks();
            key.clear();
            bool ascii = true;
            if (!readString(members ? &key : nullptr, &ascii) || !expect(':'))
                return false;
            Member* member = nullptr;
            Member scratch;
            if (members) {
                const int index = ascii ? smallKey(key) : -1;
                if (index >= 0) {
                    member = &members->items[index];
                    *member = Member();
                    member->present = true;
                } else {
                    member = &scratch;
                }
            }
            if (!readValue(depth, nullptr, member))
                return false;
        } while (expect(','));
        return expect('}');
    }

    bool readTopObject(Members* status, Members* settings)
    {
        if (m_p >= m_end || *m_p != '{')
            return false;
        ++m_p;
        *status = Members();
        *settings = Members();
        if (expect('}'))
            return true;
        QByteArray key;
        do {
            skipBlanks();
            key.clear();
            bool ascii = true;
            if (!readString(&key, &ascii) || !expect(':'))
                return false;
            Members* target = nullptr;
            if (ascii && key == "status")
                target = status;
            else if (ascii && key == "settings")
                target = settings;
            if (target) {
                // The last of a repeated member counts, object or not.
                *target = Members();
                skipBlanks();
                if (m_p < m_end && *m_p == '{') {
                    if (!readObject(2, target))
                        return false;
                    continue;
                }
            }
            if (!readValue(1))
                return false;
        } while (expect(','));
        return expect('}');
    }

    const char* m_p;
    const char* m_end;
};

// A member as an integer; 0 when missing, no number, or a number that is
// no integer in int's range.
int readInt(const Members& members, int key)
{
    const Member& m = members.items[key];
    if (!m.present || !m.number)
        return 0;
    const double d = m.value;
    if (!(d >= double(std::numeric_limits<int>::min()) && d <= double(std::numeric_limits<int>::max())))
        return 0;
    const int i = int(d);
    return double(i) == d ? i : 0;
}

bool isJson(const QByteArray& text)
{
    JsonReader reader(text.constData(), text.constData() + text.size());
    return reader.readAnyDocument();
}

bool parseStatus(const QByteArray& text, Members* status, Members* settings)
{
    JsonReader reader(text.constData(), text.constData() + text.size());
    return reader.readDocument(status, settings);
}

}  // namespace

bool decodeHero4Status(const QByteArray& body, Hero4Status* out)
{
    // Only the text up to a zero byte counts; the document starts at the
    // first brace.
    const int zero = body.indexOf('\0');
    const QByteArray text = zero < 0 ? body : QByteArray::fromRawData(body.constData(), zero);
    const int start = text.indexOf('{');
    if (start < 0)
        return false;

    // A clean body is one object with blanks around it (any other JSON
    // document is no status).  A body with bytes around the document (a chunk trailer) is read from its first
    // brace, cut after the first "}}" if need be, where the settings object and the document end.
    Members status;
    Members settings;
    bool ok = parseStatus(text, &status, &settings);
    if (!ok) {
        if (isJson(text))
            return false;
        const QByteArray document = QByteArray::fromRawData(text.constData() + start, text.size() - start);
        ok = parseStatus(document, &status, &settings);
        if (!ok) {
            const int end = document.indexOf("}}", 2);
            ok = end >= 0 &&
                 parseStatus(QByteArray::fromRawData(document.constData(), end + 2), &status, &settings);
        }
    }
    if (!ok || !status.isObject || !settings.isObject)
        return false;

    Hero4Status decoded;
    for (const Key& key : kStatusKeys)
        decoded.status.append({key.index, quint16(readInt(status, key.key))});
    decoded.streamState = readInt(status, kStreamKey);
    for (const Key& key : kSettingKeys)
        decoded.settings.append({key.index, quint16(readInt(settings, key.key))});
    *out = decoded;
    return true;
}
