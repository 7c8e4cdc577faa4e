// libFuzzer target: the checked parser that all the camera's JSON goes
// through (peerjson::read), held against Qt's own parser.
//
// - In Qt's grammar it takes exactly the texts QJsonDocument::fromJson
//   takes, and what it reports of the top value (its strings' texts, and
//   for an object each key's values) is what Qt's document holds.  Of a
//   key given twice Qt keeps the last value in small objects but not
//   always in larger ones, so one of the key's values must match.
// - What it takes in the strict grammar as an object or array, Qt takes
//   too, unless it holds a number beyond a double's range (which the
//   strict grammar takes and Qt does not).
// - The events come in a well-formed order: every container that begins
//   ends, a key comes only in an object and is followed by one value, no
//   event comes from inside a container the handler declined, the nesting
//   stays within its limit, and every view lies inside the text.
#include "peer_json.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMap>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Qt's parser nests objects and arrays at most this deep.
constexpr int kQtDepth = 1024;

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// One member or element of the top value, as the handler saw it.
struct Item {
    enum Kind { Container, String, Number, Literal } kind = Container;
    QString text;  // a string's text, or a literal's
};

class Checker : public peerjson::Handler {
public:
    Checker(std::string_view text, int maxDepth, int declineFrom)
        : m_text(text), m_maxDepth(maxDepth), m_declineFrom(declineFrom)
    {
    }

    bool beginObject() override { return open('{'); }
    void endObject() override { close('{'); }
    bool beginArray() override { return open('['); }
    void endArray() override { close('['); }

    void key(std::string_view raw) override
    {
        inside(raw);
        check(!m_open.isEmpty() && m_open.back() == '{' && !m_keyed);
        m_keyed = true;
        noteEscapedByte(raw);
        const QString decoded = peerjson::text(raw);
        if (m_open.size() == 1) {
            m_key = decoded;
            keyWithNul = keyWithNul || decoded.contains(QChar(0));
        }
        // A key with escapes compares with ASCII texts as its decoded text,
        // any other character as the byte 0xFF.
        if (peerjson::escaped(raw)) {
            QByteArray storage;
            const std::string_view view = peerjson::asciiView(raw, &storage);
            check(view.size() == size_t(decoded.size()));
            for (int i = 0; i < decoded.size(); ++i) {
                const ushort c = decoded.at(i).unicode();
                check(view[size_t(i)] == (c < 0x80 ? char(c) : char(0xff)));
            }
        }
    }

    void string(std::string_view raw) override
    {
        inside(raw);
        noteEscapedByte(raw);
        value({Item::String, peerjson::text(raw)});
    }

    void number(std::string_view text) override
    {
        inside(text);
        check(!text.empty());
        // Qt takes only numbers that a 64-bit integer or a double can hold.
        const QByteArray number = QByteArray::fromRawData(text.data(), int(text.size()));
        bool ok = false;
        number.toLongLong(&ok);
        if (!ok)
            number.toDouble(&ok);
        numberBeyondQt = numberBeyondQt || !ok;
        value({Item::Number, QString()});
    }

    void literal(std::string_view text) override
    {
        inside(text);
        check(text == "true" || text == "false" || text == "null");
        value({Item::Literal, QString::fromLatin1(text.data(), int(text.size()))});
    }

    bool done() const { return m_open.isEmpty() && m_began; }

    bool topIsArray = false;
    bool numberBeyondQt = false;  // a number Qt's parser refuses
    // A string or key escapes a byte beyond ASCII.  Qt takes it, but its
    // text then holds characters that are not there; no reader looks for
    // such a text, so only Qt's taking it is compared.
    bool escapedByte = false;
    // A key of the top object holds a NUL character.  Qt's object compares
    // such keys only up to the NUL (two keys that differ after it count as
    // one), so again only Qt's taking the text is compared.
    bool keyWithNul = false;
    QVector<Item> elements;       // of a top array
    QMap<QString, QVector<Item>> members;  // of a top object, every value of each key

private:
    void noteEscapedByte(std::string_view raw)
    {
        for (size_t at = raw.find('\\'); at != std::string_view::npos && at + 1 < raw.size();
             at = raw.find('\\', at + 2)) {
            if (static_cast<unsigned char>(raw[at + 1]) >= 0x80)
                escapedByte = true;
        }
    }

    void inside(std::string_view view) const
    {
        check(view.data() >= m_text.data() && view.data() + view.size() <= m_text.data() + m_text.size());
    }

    // A value comes: where an object holds it, after its key.
    void value(const Item& item)
    {
        if (m_open.isEmpty()) {
            check(!m_began);  // one top value only
            return;
        }
        if (m_open.back() == '{') {
            check(m_keyed);
            m_keyed = false;
        }
        if (m_open.size() != 1)
            return;
        if (topIsArray)
            elements.append(item);
        else
            members[m_key].append(item);
    }

    bool open(char kind)
    {
        value(Item());
        const int depth = m_open.size() + 1;
        check(depth <= m_maxDepth);
        if (m_open.isEmpty()) {
            check(!m_began);
            m_began = true;
            topIsArray = kind == '[';
        } else if (depth >= m_declineFrom) {
            return false;
        }
        m_open.append(kind);
        m_keyed = false;
        return true;
    }

    void close(char kind)
    {
        check(!m_open.isEmpty() && m_open.back() == kind && !m_keyed);
        m_open.removeLast();
        // The enclosing object's member is complete.
        m_keyed = false;
    }

    std::string_view m_text;
    int m_maxDepth;
    int m_declineFrom;
    QVector<char> m_open;
    bool m_keyed = false;  // in the innermost object, a key waits for its value
    bool m_began = false;
    QString m_key;
};

// Whether what the handler saw of the top value is what Qt's document holds.
bool sameAsQt(const Checker& seen, const QJsonDocument& doc)
{
    auto same = [](const Item& item, const QJsonValue& v) {
        switch (item.kind) {
            case Item::Container:
                return v.isArray() || v.isObject();
            case Item::String:
                return v.isString() && v.toString() == item.text;
            case Item::Number:
                return v.isDouble();
            case Item::Literal:
                return item.text == QLatin1String("null") ? v.isNull() : v.isBool();
        }
        return false;
    };
    if (seen.topIsArray) {
        const QJsonArray array = doc.array();
        if (!doc.isArray() || array.size() != seen.elements.size())
            return false;
        for (int i = 0; i < array.size(); ++i) {
            if (!same(seen.elements.at(i), array.at(i)))
                return false;
        }
        return true;
    }
    const QJsonObject object = doc.object();
    if (!doc.isObject() || object.size() != seen.members.size())
        return false;
    for (auto it = seen.members.cbegin(); it != seen.members.cend(); ++it) {
        if (!object.contains(it.key()))
            return false;
        const QJsonValue held = object.value(it.key());
        if (std::none_of(it.value().cbegin(), it.value().cend(),
                         [&](const Item& item) { return same(item, held); }))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The first byte, when there is one, also says from which depth the
    // handler declines containers (2 to 9), so that declined contents are
    // walked as well.
    const int declineFrom = size > 0 ? 2 + data[0] % 8 : 2;

    Checker qtSeen(text, kQtDepth, kQtDepth + 1);
    const bool qtTaken = peerjson::read(text, {peerjson::Grammar::Qt, kQtDepth}, &qtSeen);
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), int(size)), &error);
    check(qtTaken == (error.error == QJsonParseError::NoError));
    if (qtTaken) {
        check(qtSeen.done());
        check(qtSeen.escapedByte || qtSeen.keyWithNul || sameAsQt(qtSeen, doc));
    }

    Checker declining(text, kQtDepth, declineFrom);
    check(peerjson::read(text, {peerjson::Grammar::Qt, kQtDepth}, &declining) == qtTaken);

    Checker strictSeen(text, 64, 65);
    const bool strictTaken = peerjson::read(text, {peerjson::Grammar::Strict, 64}, &strictSeen);
    if (strictTaken) {
        const size_t first = text.find_first_not_of(" \t\r\n");
        if (text[first] == '{' || text[first] == '[') {
            check(strictSeen.done());
            check(qtTaken || strictSeen.numberBeyondQt);
        }
    }
    check(peerjson::read(text, {peerjson::Grammar::Strict, 64}, nullptr) == strictTaken);
    return 0;
}
