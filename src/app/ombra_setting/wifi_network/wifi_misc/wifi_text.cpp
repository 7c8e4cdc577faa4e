/*
 * Turns the raw bytes that wpa_cli, iwconfig and the scan script print, and the supplicant's
 * configuration text, into plain values, and builds the name, key and command-line forms that are
 * handed back to wpa_cli. Almost every reader goes through outputLines first, so NUL bytes and
 * "\r\n" endings are handled once for all of them. escapedSsid and appendEscape produce the
 * supplicant's escaped spelling, which networkId matches against and printable reuses for log
 * lines. The validators isValidSsid and isValidKey guard the forms built by ssidArgument,
 * pskArgument and interactiveInput.
 */
#include "wifi_text.h"

#include <QRegularExpression>

namespace wifi_text {

QStringList outputLines(const QByteArray& output)
{
    // Cut at the line ends while the output is still bytes: decoding the
    // whole output at once would end it at its first NUL byte and lose every
    // line after it.
    QList<QByteArray> raw = output.split('\n');
    // For example "a\r\nb\n" splits into "a\r", "b" and "", and the trailing empty piece is
    // dropped, so the result is "a" and "b". Empty output likewise gives no lines at all.
    if (!raw.isEmpty() && raw.last().isEmpty())
        raw.removeLast();
    QStringList lines;
    lines.reserve(raw.size());
    for (QByteArray& line : raw) {
        if (line.endsWith('\r'))
            line.chop(1);
        // A NUL byte reads as the supplicant prints one: "\x00".
        line.replace('\0', QByteArray("\\x00"));
        lines << QString::fromUtf8(line.constData(), line.size());
    }
    return lines;
}

ScanLine splitScanLine(const QString& line)
{
    const QStringList parts = line.split('"');
    ScanLine scan;
    scan.bssid = parts.value(0);
    scan.signal = parts.value(1);
    // The name runs from the third double quote to the last one: a name
    // that holds double quotes itself stays whole.
    scan.ssid = parts.size() > 4 ? parts.mid(3, parts.size() - 4).join('"') : parts.value(3);
    return scan;
}

bool hasPrefix(const QString& bssid, const QStringList& prefixes)
{
    // Eight characters cover the first three octets of a colon-separated address such as
    // "AA:BB:CC".
    const QString head = bssid.left(8);
    for (const QString& prefix : prefixes) {
        if (head == prefix)
            return true;
    }
    return false;
}

int toIntOrZero(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

int linkLevel(int quality)
{
    if (quality <= 0)
        return 0;
    // Both branches meet at 70: 69 gives 4 + 1 = 5, and 70 gives 5 as well. From there the level
    // keeps rising, so 98 gives 7.
    if (quality < 70)
        return quality / 14 + 1;
    return quality / 14;
}

QString qualityField(const QByteArray& iwconfigOutput)
{
    static const QRegularExpression separators("[=/]");
    for (const QString& line : outputLines(iwconfigOutput)) {
        if (line.contains("quality", Qt::CaseInsensitive))
            return line.split(separators).value(1);
    }
    return QString();
}

QString wpaState(const QByteArray& statusOutput)
{
    // The key must stand at the start of the line: a network may be named
    // "wpa_state" too.
    for (const QString& line : outputLines(statusOutput)) {
        if (line.startsWith("wpa_state="))
            return line.section('=', 1, 1).trimmed();
    }
    return QString();
}

QString statusSsid(const QByteArray& statusOutput)
{
    for (const QString& line : outputLines(statusOutput)) {
        // mid(5) keeps everything after "ssid=", including any further "=".
        if (line.startsWith("ssid="))
            return line.mid(5);
    }
    return QString();
}

StatusCheck statusCheck(const QByteArray& statusOutput)
{
    const QStringList lines = outputLines(statusOutput);
    StatusCheck check;
    if (lines.size() < 2)
        return check;
    check.judged = true;
    int next = 2;  // index of the line after the BSSID line
    if (lines[1].contains("bssid=")) {
        check.bssid = lines[1].split('=').value(1);
        // Everything after the first "=": a network name may hold "=" itself.
        check.ssid = lines.value(2).section('=', 1);
        next = 3;
    }
    // Five lines further on stands the state.
    check.stateLine = lines.value(next + 5);
    return check;
}

QList<ListRow> listRows(const QByteArray& listOutput)
{
    QList<ListRow> rows;
    for (const QString& line : outputLines(listOutput)) {
        const QStringList fields = line.split('\t');
        if (fields.size() < 2)
            continue;  // the heading and anything else that is not a row
        // Field 2, the BSSID, is skipped. A row with only two fields gets empty flags.
        rows.append({fields.value(0), fields.value(1), fields.value(3)});
    }
    return rows;
}

namespace {

// The escape of a control character as the supplicant prints one.
void appendEscape(QString* out, uint c)
{
    switch (c) {
        case 0x1b:
            *out += "\\e";
            break;
        case '\n':
            *out += "\\n";
            break;
        case '\r':
            *out += "\\r";
            break;
        case '\t':
            *out += "\\t";
            break;
        default:
            if (c < 0x100)
                *out += QString("\\x%1").arg(c, 2, 16, QChar('0'));
            else
                *out += QString("\\u%1").arg(c, 4, 16, QChar('0'));
    }
}

bool isPrintableAscii(uint c)
{
    return c >= 32 && c <= 126;
}

}  // namespace

QString escapedSsid(const QString& ssid)
{
    QString out;
    for (const char byte : ssid.toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += QChar(c);
        } else if (isPrintableAscii(c)) {
            out += QChar(c);
        } else {
            appendEscape(&out, c);
        }
    }
    return out;
}

int networkId(const QByteArray& listOutput, const QString& ssid)
{
    const QString escaped = escapedSsid(ssid);
    for (const ListRow& row : listRows(listOutput)) {
        if (row.ssid != ssid && row.ssid != escaped)
            continue;
        bool ok = false;
        const int id = row.id.trimmed().toInt(&ok);
        // The first row with a matching name decides the result: if its id is not a number, the
        // answer is -1, even when a later row matches too.
        return ok && id >= 0 ? id : -1;
    }
    return -1;
}

namespace {

// A quoted value runs from its first to its last double quote; the null
// text means the value is not quoted.
QString quoted(const QString& value)
{
    if (!value.startsWith('"'))
        return QString();
    const int end = value.lastIndexOf('"');
    // A value made of a single quote has end 0 and counts as not quoted. For "a"b" the result is
    // a"b.
    if (end <= 0)
        return QString();
    return value.mid(1, end - 1);
}

QString hexText(const QString& value)
{
    // The pattern needs at least one pair of digits, so an empty or odd-length value yields the
    // null text and the block gets no SSID.
    static const QRegularExpression hex("^(?:[0-9A-Fa-f]{2})+$");
    if (!hex.match(value).hasMatch())
        return QString();
    // Every byte counts: a name may hold a NUL byte, and one that ended
    // there would read as another, shorter name.
    const QByteArray bytes = QByteArray::fromHex(value.toLatin1());
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

}  // namespace

QList<ConfNetwork> parseConf(const QString& text)
{
    QList<ConfNetwork> networks;
    bool inBlock = false;
    ConfNetwork current;
    bool hasSsid = false;
    for (const QString& raw : text.split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (!inBlock) {
            // Only the exact text "network={" (after trimming) opens a block. Lines outside a
            // block are ignored, and a block still open when the text ends is never appended.
            if (line == "network={") {
                inBlock = true;
                current = ConfNetwork();
                hasSsid = false;
            }
            continue;
        }
        if (line == "}") {
            if (hasSsid)
                networks.append(current);
            inBlock = false;
            continue;
        }
        const int eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == "ssid") {
            const QString q = quoted(value);
            current.ssid = q.isNull() ? hexText(value) : q;
            // A later ssid line in the same block replaces an earlier one. A block that ends
            // without a readable ssid is dropped at its closing brace.
            hasSsid = !current.ssid.isNull();
        } else if (key == "psk") {
            const QString q = quoted(value);
            // An unquoted psk (a raw key) leaves hasPassphrase false and the passphrase null.
            current.hasPassphrase = !q.isNull();
            current.passphrase = q;
        }
    }
    return networks;
}

bool confHasNetwork(const QList<ConfNetwork>& networks, const QString& ssid)
{
    for (const ConfNetwork& network : networks) {
        if (network.ssid == ssid)
            return true;
    }
    return false;
}

QString confPassphrase(const QList<ConfNetwork>& networks, const QString& ssid)
{
    for (const ConfNetwork& network : networks) {
        if (network.ssid == ssid && network.hasPassphrase)
            return network.passphrase;
    }
    return QString();
}

bool isValidSsid(const QString& ssid)
{
    const int bytes = ssid.toUtf8().size();
    return bytes >= 1 && bytes <= 32;
}

bool isValidKey(const QString& key)
{
    static const QRegularExpression rawKey("^[0-9A-Fa-f]{64}$");
    // The 64-digit form is tested first, because its length is outside the 8 to 63 range checked
    // below.
    if (rawKey.match(key).hasMatch())
        return true;
    if (key.size() < 8 || key.size() > 63)
        return false;
    for (const QChar c : key) {
        if (!isPrintableAscii(c.unicode()))
            return false;
    }
    return true;
}

QString ssidArgument(const QString& ssid)
{
    bool plain = true;
    for (const QChar c : ssid)
        plain = plain && isPrintableAscii(c.unicode()) && c != '"' && c != '\\';
    if (plain)
        return '"' + ssid + '"';
    // For example a"b becomes 612262. Names that are plain printable ASCII keep the quoted form
    // instead, such as "my net".
    return QString::fromLatin1(ssid.toUtf8().toHex());
}

QString pskArgument(const QString& key)
{
    // A 64-character key that passes isValidKey can only be hexadecimal, since the passphrase rule
    // stops at 63.
    if (key.size() == 64 && isValidKey(key))
        return key;
    return '"' + key + '"';
}

QByteArray interactiveInput(const QList<QStringList>& commands)
{
    QByteArray input;
    for (const QStringList& words : commands)
        input += words.join(' ').toLatin1() + '\n';
    // An empty command list gives just "quit\n". Characters outside Latin-1 would not survive
    // toLatin1, which is why the words must be ASCII.
    return input + "quit\n";
}

QStringList interactiveReplies(const QByteArray& output)
{
    static const QRegularExpression lineEnds("[\r\n]");
    static const QRegularExpression prompt("^[> ]+");
    QStringList replies;
    for (QString line : QString::fromLatin1(output.constData(), output.size()).split(lineEnds)) {
        // "> OK" counts as a reply, but a line that merely contains OK among other text does not.
        line = line.remove(prompt).trimmed();
        if (line == "OK" || line == "FAIL")
            replies << line;
    }
    return replies;
}

QString printable(const QString& text, escapes style)
{
    const bool log = style == escapes::log;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (c == '\\' && log)
            out += "\\\\";
        else if (c.unicode() == 0x1b && !log)
            out += "\\x1b";
        else if (category == QChar::Other_Control || category == QChar::Separator_Line ||
                 category == QChar::Separator_Paragraph)
            appendEscape(&out, c.unicode());
        else
            out += c;
    }
    return out;
}

QStringList loggable(const QStringList& arguments)
{
    QStringList out;
    out.reserve(arguments.size());
    for (int i = 0; i < arguments.size(); ++i)
        out << (i > 0 && arguments[i - 1] == "psk" ? QString("<hidden>") : printable(arguments[i]));
    return out;
}

}  // namespace wifi_text
