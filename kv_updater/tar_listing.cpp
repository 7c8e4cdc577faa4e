#include "tar_listing.h"

#include <QFile>
#include <QHash>

#include <limits>

namespace tar_listing {

namespace {

const int kBlock = 512;

// A name as stored: bytes up to the first NUL.  Names that are not valid
// UTF-8 are refused by the caller (they would not survive the round trip).
QByteArray field(const char* header, int offset, int length)
{
    const char* start = header + offset;
    int n = 0;
    while (n < length && start[n] != '\0')
        ++n;
    return QByteArray(start, n);
}

// An octal number field, or the base-256 form GNU tar uses for large
// values.  False when the field holds anything else.
bool number(const char* header, int offset, int length, qint64* value)
{
    const auto* p = reinterpret_cast<const unsigned char*>(header + offset);
    if (p[0] & 0x80) {
        if (p[0] != 0x80)
            return false;  // negative or oversized
        qint64 v = 0;
        for (int i = 1; i < length; ++i) {
            if (v > (std::numeric_limits<qint64>::max() >> 8))
                return false;
            v = (v << 8) | p[i];
        }
        *value = v;
        return true;
    }
    int i = 0;
    while (i < length && p[i] == ' ')
        ++i;
    qint64 v = 0;
    bool digits = false;
    for (; i < length && p[i] >= '0' && p[i] <= '7'; ++i) {
        if (v > (std::numeric_limits<qint64>::max() >> 3))
            return false;
        v = v * 8 + (p[i] - '0');
        digits = true;
    }
    for (; i < length; ++i) {
        if (p[i] != ' ' && p[i] != '\0')
            return false;
    }
    *value = digits ? v : 0;
    return true;
}

bool checksumMatches(const char* header)
{
    qint64 stored = 0;
    if (!number(header, 148, 8, &stored))
        return false;
    qint64 sum = 0;
    for (int i = 0; i < kBlock; ++i)
        sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(header[i]);
    return sum == stored;
}

// The kind of member a header's type flag names ("7", contiguous, is a
// plain file to every tar of today).
Type typeOf(char flag)
{
    static const struct {
        char flag;
        Type type;
    } kinds[] = {{'0', Type::File},     {'\0', Type::File},   {'7', Type::File},
                 {'1', Type::HardLink}, {'2', Type::SymLink}, {'5', Type::Directory}};
    for (const auto& kind : kinds) {
        if (kind.flag == flag)
            return kind.type;
    }
    return Type::Other;
}

bool isZeroBlock(const char* header)
{
    for (int i = 0; i < kBlock; ++i) {
        if (header[i] != 0)
            return false;
    }
    return true;
}

bool toText(const QByteArray& bytes, QString* text)
{
    *text = QString::fromUtf8(bytes);
    return text->toUtf8() == bytes;
}

// The records of a pax extended header: "<length> <key>=<value>\n" each.
bool paxRecords(const QByteArray& data, QHash<QByteArray, QByteArray>* records)
{
    int pos = 0;
    while (pos < data.size()) {
        if (data.at(pos) == '\0')
            break;  // padding
        const int space = data.indexOf(' ', pos);
        if (space < 0)
            return false;
        bool ok = false;
        const int length = data.mid(pos, space - pos).toInt(&ok);
        if (!ok || length <= space - pos + 1 || pos + length > data.size() ||
            data.at(pos + length - 1) != '\n')
            return false;
        const QByteArray record = data.mid(space + 1, pos + length - space - 2);
        const int equals = record.indexOf('=');
        if (equals <= 0)
            return false;
        records->insert(record.left(equals), record.mid(equals + 1));
        pos += length;
    }
    return true;
}

}  // namespace

bool read(const QString& file, QList<Entry>* entries, QString* why)
{
    entries->clear();
    QFile archive(file);
    if (!archive.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("cannot open the archive: %1").arg(archive.errorString());
        return false;
    }
    // Values carried over to the next member by GNU long-name and pax headers.
    QByteArray longName, longLink;
    QHash<QByteArray, QByteArray> pax;
    const qint64 kMetaLimit = 1 << 20;  // a name or header of more than 1 MiB is no name

    char header[kBlock];
    for (;;) {
        const qint64 got = archive.read(header, kBlock);
        if (got == 0 && entries->isEmpty()) {
            *why = QStringLiteral("the archive is empty");
            return false;
        }
        if (got != kBlock) {
            *why = QStringLiteral("the archive ends inside a header");
            return false;
        }
        if (isZeroBlock(header)) {
            if (!longName.isEmpty() || !longLink.isEmpty() || !pax.isEmpty()) {
                *why = QStringLiteral("the archive ends after an extended header");
                return false;
            }
            return true;  // end of archive (a second zero block may follow)
        }
        if (!checksumMatches(header)) {
            *why = QStringLiteral("a header's checksum does not match (member %1)").arg(entries->size() + 1);
            return false;
        }
        qint64 size = 0;
        if (!number(header, 124, 12, &size) || size < 0) {
            *why = QStringLiteral("a header has no valid size");
            return false;
        }
        const char flag = header[156];
        const qint64 padded = (size + kBlock - 1) / kBlock * kBlock;

        if (flag == 'L' || flag == 'K' || flag == 'x') {
            if (size > kMetaLimit) {
                *why = QStringLiteral("an extended header is too large");
                return false;
            }
            QByteArray data = archive.read(padded);
            if (data.size() != padded) {
                *why = QStringLiteral("the archive ends inside an extended header");
                return false;
            }
            data.truncate(int(size));
            if (flag == 'x') {
                if (!paxRecords(data, &pax)) {
                    *why = QStringLiteral("a pax header is malformed");
                    return false;
                }
            } else {
                const int nul = data.indexOf('\0');
                if (nul >= 0)
                    data.truncate(nul);
                (flag == 'L' ? longName : longLink) = data;
            }
            continue;
        }
        if (flag == 'g') {
            // Global pax records apply to every later member; one that would
            // rename members is beyond this reader.
            QByteArray data = archive.read(padded);
            QHash<QByteArray, QByteArray> global;
            if (data.size() != padded || !paxRecords(data.left(int(qMin(size, kMetaLimit))), &global) ||
                global.contains("path") || global.contains("linkpath")) {
                *why = QStringLiteral("a global pax header is not supported");
                return false;
            }
            continue;
        }

        QByteArray name = field(header, 0, 100);
        const QByteArray magic = QByteArray(header + 257, 6);
        if (magic == QByteArray("ustar\0", 6)) {
            const QByteArray prefix = field(header, 345, 155);
            if (!prefix.isEmpty())
                name = prefix + '/' + name;
        }
        QByteArray link = field(header, 157, 100);
        if (!longName.isEmpty())
            name = longName;
        if (!longLink.isEmpty())
            link = longLink;
        if (pax.contains("path"))
            name = pax.value("path");
        if (pax.contains("linkpath"))
            link = pax.value("linkpath");
        if (pax.contains("size")) {
            bool ok = false;
            size = pax.value("size").toLongLong(&ok);
            if (!ok || size < 0) {
                *why = QStringLiteral("a pax header has no valid size");
                return false;
            }
        }
        longName.clear();
        longLink.clear();
        pax.clear();

        Entry entry;
        entry.typeFlag = flag;
        entry.size = size;
        if (!toText(name, &entry.name) || !toText(link, &entry.link)) {
            *why = QStringLiteral("a member name is not valid UTF-8");
            return false;
        }
        if (entry.name.isEmpty()) {
            *why = QStringLiteral("a member has no name");
            return false;
        }
        entry.type = typeOf(flag);
        entries->append(entry);
        // Only regular files carry data; links and folders carry none, even
        // when their size field says otherwise.
        const qint64 skip = (entry.type == Type::File || entry.type == Type::Other)
                                ? (size + kBlock - 1) / kBlock * kBlock
                                : 0;
        if (skip > 0 && !archive.seek(archive.pos() + skip)) {
            *why = QStringLiteral("the archive ends inside a member");
            return false;
        }
        if (archive.pos() > archive.size()) {
            *why = QStringLiteral("the archive ends inside a member");
            return false;
        }
    }
}

}  // namespace tar_listing
