#include "tar_listing.h"

#include <QFile>

#include <limits>

// The headers are read as GNU tar (the tool that unpacks the tree) reads
// them, so that a name checked here is the name that tar extracts:
//
//  - a pax extended header ('x', or Solaris 'X') applies to the next member
//    only, and a later one replaces an earlier one whole: its records are
//    not merged;
//  - GNU long names and link targets ('L', 'K') apply to the next member;
//    a later one replaces an earlier one; a pax "path" or "linkpath" wins
//    over them; "GNU.sparse.name" wins over "path" wherever it stands;
//  - a global pax header ('g') applies to every later member and replaces
//    the global header before it; one that says anything about names, sizes
//    or data is refused;
//  - numbers are read the way tar reads them (leading blank or NUL, octal
//    or base-256), and a checksum only in octal;
//  - every header is in the ustar or the GNU form (the old form without a
//    magic may be taken for a compressed archive).
//
// What tar would list one way and extract another way (a link or a folder
// that carries data, a sparse member) is refused, as is every kind of
// header this reader does not follow.

namespace tar_listing {

namespace {

const int kBlock = 512;
const qint64 kMetaLimit = 1 << 20;  // a name or header of more than 1 MiB is no name

// A name as stored: bytes up to the first NUL.
QByteArray field(const char* header, int offset, int length)
{
    const char* start = header + offset;
    int n = 0;
    while (n < length && start[n] != '\0')
        ++n;
    return QByteArray(start, n);
}

bool isBlank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A number field as tar reads one: one leading NUL and any blanks skipped,
// then octal digits, or (unless `octalOnly`) the base-256 form of large
// values; after the digits only a NUL or a blank may follow.  False where
// tar fails too, and for the forms this reader leaves alone (negative
// values, the base-64 form of tar's test versions).
bool number(const char* header, int offset, int length, bool octalOnly, qint64* value)
{
    const auto* p = reinterpret_cast<const unsigned char*>(header + offset);
    const unsigned char* const lim = p + length;
    if (*p == 0)
        ++p;
    for (;; ++p) {
        if (p == lim)
            return false;  // blanks where a number is expected
        if (!isBlank(*p))
            break;
    }
    qint64 v = 0;
    if (*p >= '0' && *p <= '7') {
        for (; p < lim && *p >= '0' && *p <= '7'; ++p) {
            if (v > (std::numeric_limits<qint64>::max() >> 3))
                return false;
            v = v * 8 + (*p - '0');
        }
    } else if (!octalOnly && *p == 0x80) {
        // Positive base-256: the rest of the field, big-endian (at least
        // one byte of it; tar would read past the field otherwise).
        if (lim - p < 2)
            return false;
        for (++p; p < lim; ++p) {
            if (v > (std::numeric_limits<qint64>::max() >> 8))
                return false;
            v = (v << 8) | *p;
        }
    } else if (!octalOnly && (*p == 0xFF || *p == '+' || *p == '-')) {
        return false;
    }
    if (p != lim && *p != 0 && !isBlank(*p))
        return false;
    *value = v;
    return true;
}

bool checksumMatches(const char* header)
{
    qint64 stored = 0;
    if (!number(header, 148, 8, true, &stored))
        return false;
    qint64 sum = 0;
    for (int i = 0; i < kBlock; ++i)
        sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(header[i]);
    return sum == stored;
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

// A text value of a pax record as tar uses it: up to its first NUL.
QByteArray cString(const QByteArray& value)
{
    const int nul = value.indexOf('\0');
    return nul < 0 ? value : value.left(nul);
}

// A decimal value of a pax record: digits only.
bool decimal(const QByteArray& value, qint64* out)
{
    if (value.isEmpty())
        return false;
    qint64 v = 0;
    for (const char c : value) {
        if (c < '0' || c > '9' || v > (std::numeric_limits<qint64>::max() - 9) / 10)
            return false;
        v = v * 10 + (c - '0');
    }
    *out = v;
    return true;
}

using Records = QList<QPair<QByteArray, QByteArray>>;

// The records of a pax extended header, "<length> <key>=<value>\n" each, in
// order, as tar splits them: blanks before the length, one or more after
// it; a NUL where a record would start ends the list.  False for a record
// tar calls malformed.
bool paxRecords(const QByteArray& data, Records* records)
{
    records->clear();
    int start = 0;
    while (start < data.size()) {
        int p = start;
        while (p < data.size() && (data.at(p) == ' ' || data.at(p) == '\t'))
            ++p;
        if (p == data.size() || data.at(p) == '\0')
            break;
        if (data.at(p) < '0' || data.at(p) > '9')
            return false;
        qint64 length = 0;
        for (; p < data.size() && data.at(p) >= '0' && data.at(p) <= '9'; ++p) {
            length = length * 10 + (data.at(p) - '0');
            if (length > data.size())
                return false;  // longer than what is left
        }
        if (length > data.size() - start)
            return false;
        const int next = start + int(length);
        const int afterLength = p;
        while (p < data.size() && (data.at(p) == ' ' || data.at(p) == '\t'))
            ++p;
        if (p == afterLength)
            return false;  // no blank after the length
        const int key = p;
        int equals = -1;
        for (int i = key; i < data.size() && data.at(i) != '\0'; ++i) {
            if (data.at(i) == '=') {
                equals = i;
                break;
            }
        }
        if (equals < 0 || equals >= next || data.at(next - 1) != '\n')
            return false;
        records->append({data.mid(key, equals - key), data.mid(equals + 1, next - equals - 2)});
        start = next;
    }
    return true;
}

// Keys of a global header that change neither names, nor sizes, nor the
// kind of data.
bool harmlessGlobal(const QByteArray& key)
{
    static const char* const keys[] = {"comment", "charset", "hdrcharset", "mtime", "atime",
                                       "ctime",   "uid",     "gid",        "uname", "gname"};
    for (const char* k : keys) {
        if (key == k)
            return true;
    }
    return false;
}

// Reads the data blocks of an extended header: `size` bytes and the padding
// of their last block.
bool readPadded(QFile& archive, qint64 size, QByteArray* data)
{
    const qint64 padded = (size + kBlock - 1) / kBlock * kBlock;
    *data = archive.read(padded);
    return data->size() == padded;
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
    // What the extended headers before the next member said.
    bool haveLongName = false, haveLongLink = false, havePax = false;
    QByteArray longName, longLink;
    Records pax;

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
            if (haveLongName || haveLongLink || havePax) {
                *why = QStringLiteral("the archive ends after an extended header");
                return false;
            }
            return true;  // end of archive (a second zero block may follow)
        }
        if (!checksumMatches(header)) {
            *why = QStringLiteral("a header's checksum does not match (member %1)").arg(entries->size() + 1);
            return false;
        }
        // Only the ustar and GNU forms: tar takes an archive whose first
        // header has neither magic for a compressed one when it starts like
        // one, and reads something else entirely.
        const QByteArray magic(header + 257, 8);
        const bool ustar = magic.startsWith(QByteArray("ustar\0", 6));
        if (!ustar && magic != QByteArray("ustar  \0", 8)) {
            *why = QStringLiteral("a header is neither in the ustar nor in the GNU form");
            return false;
        }
        qint64 size = 0;
        if (!number(header, 124, 12, false, &size)) {
            *why = QStringLiteral("a header has no valid size");
            return false;
        }
        const char flag = header[156];

        if (flag == 'L' || flag == 'K') {
            if (size > kMetaLimit) {
                *why = QStringLiteral("a long name is too large");
                return false;
            }
            QByteArray data;
            if (!readPadded(archive, size, &data)) {
                *why = QStringLiteral("the archive ends inside a long name");
                return false;
            }
            // The name runs to the first NUL, through the padding if need be.
            data = cString(data);
            if (flag == 'L') {
                longName = data;
                haveLongName = true;
            } else {
                longLink = data;
                haveLongLink = true;
            }
            continue;
        }
        if (flag == 'x' || flag == 'X' || flag == 'g') {
            if (size > kMetaLimit) {
                *why = QStringLiteral("an extended header is too large");
                return false;
            }
            QByteArray data;
            if (!readPadded(archive, size, &data)) {
                *why = QStringLiteral("the archive ends inside an extended header");
                return false;
            }
            data.truncate(int(size));
            Records records;
            if (!paxRecords(data, &records)) {
                *why = QStringLiteral("a pax header is malformed");
                return false;
            }
            if (flag == 'g') {
                for (const auto& record : records) {
                    if (!harmlessGlobal(record.first)) {
                        *why = QStringLiteral(
                                   "a global pax header sets \"%1\", which this reader does not follow")
                                   .arg(QString::fromLatin1(record.first.toPercentEncoding()));
                        return false;
                    }
                }
                continue;
            }
            // A later extended header replaces the one before it.
            pax = records;
            havePax = true;
            continue;
        }

        Type type = Type::Other;
        switch (flag) {
            case '0':
            case '\0':
            case '7':  // contiguous: a plain file to every tar of today
                type = Type::File;
                break;
            case '1':
                type = Type::HardLink;
                size = 0;  // a hard link's size field is not read
                break;
            case '2':
                type = Type::SymLink;
                break;
            case '5':
                type = Type::Directory;
                break;
            case '3':
            case '4':
            case '6':
                type = Type::Other;  // devices and pipes: listed, refused by the member check
                break;
            default:
                *why = QStringLiteral("a member of a kind this reader does not follow (type '%1')")
                           .arg(QString::fromLatin1(QByteArray(1, flag).toPercentEncoding()));
                return false;
        }

        QByteArray name;
        if (haveLongName) {
            name = longName;
        } else {
            name = field(header, 0, 100);
            if (ustar) {
                const QByteArray prefix = field(header, 345, 155);
                if (!prefix.isEmpty())
                    name = prefix + '/' + name;
            }
        }
        QByteArray link = haveLongLink ? longLink : field(header, 157, 100);
        bool sparseName = false;
        for (const auto& record : pax) {
            const QByteArray& key = record.first;
            if (key == "path") {
                if (!sparseName)
                    name = cString(record.second);
            } else if (key == "GNU.sparse.name") {
                name = cString(record.second);
                sparseName = true;
            } else if (key == "linkpath") {
                link = cString(record.second);
            } else if (key == "size") {
                if (!decimal(record.second, &size)) {
                    *why = QStringLiteral("a pax header has no valid size");
                    return false;
                }
            } else if (key.startsWith("GNU.sparse.") || key.startsWith("GNU.dumpdir") ||
                       key.startsWith("GNU.volume.")) {
                *why = QStringLiteral("a pax header sets \"%1\", which this reader does not follow")
                           .arg(QString::fromLatin1(key.toPercentEncoding()));
                return false;
            }
        }
        haveLongName = haveLongLink = havePax = false;
        longName.clear();
        longLink.clear();
        pax.clear();

        Entry entry;
        entry.typeFlag = flag;
        entry.size = size;
        entry.type = type;
        if (!toText(name, &entry.name) || !toText(link, &entry.link)) {
            *why = QStringLiteral("a member name is not valid UTF-8");
            return false;
        }
        if (entry.name.isEmpty()) {
            *why = QStringLiteral("a member has no name");
            return false;
        }
        // A plain file whose name ends in "/" is unpacked as a folder.
        if (type == Type::File && entry.name.endsWith('/'))
            entry.type = Type::Directory;
        // Only plain files carry data: tar lists a link or folder with data
        // by skipping it, but unpacks it without, and the two disagree on
        // every member after it.
        if (entry.type != Type::File && size != 0) {
            *why = QStringLiteral("member %1 is no plain file but carries data").arg(entry.name);
            return false;
        }
        entries->append(entry);
        // The data and the padding of its last block, which must lie in the
        // archive; a size beyond the archive is refused before it is
        // rounded up, where it could pass the largest number.
        const qint64 left = archive.size() - archive.pos();
        const qint64 skip = size > left ? left + 1 : (size + kBlock - 1) / kBlock * kBlock;
        if (skip > left || (skip > 0 && !archive.seek(archive.pos() + skip))) {
            *why = QStringLiteral("the archive ends inside a member");
            return false;
        }
    }
}

}  // namespace tar_listing
