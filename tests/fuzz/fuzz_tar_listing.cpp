// The updater's archive reader held against GNU tar, the tool that unpacks
// the firmware tree: each input is an archive, written to a temporary file
// and listed by both.  Whenever the reader accepts the archive, its member
// names must be, one by one, the names "tar -t" lists; a member the reader
// vouches for under one name while tar would unpack it under another is the
// fault this looks for.  Inputs the reader refuses are not compared; the
// checksums of the input's headers are made right first, so that a mutated
// header still reaches the part of the reader that matters.
//
// tar runs once per accepted input, with an argument list, on a file of
// this process's own temporary folder.
#include "tar_listing.h"
#include "tar_reference.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Most mutations of a header break its checksum, and the reader rightly
// refuses such an archive before the interesting part.  So the checksum of
// every block that may be a header is made right first: the blocks are
// walked as a reader would walk them (a header, then the data blocks its
// size field names), and each header gets the sum of its bytes.
void fixChecksums(QByteArray& bytes)
{
    qint64 at = 0;
    while (at + 512 <= bytes.size()) {
        char* h = bytes.data() + at;
        bool zero = true;
        for (int i = 0; i < 512 && zero; ++i)
            zero = h[i] == 0;
        if (zero)
            break;
        unsigned sum = 0;
        for (int i = 0; i < 512; ++i)
            sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(h[i]);
        char field[9];
        std::snprintf(field, sizeof field, "%06o", sum & 0777777);
        std::memcpy(h + 148, field, 7);  // six digits and their NUL
        h[155] = ' ';
        qint64 size = 0;
        const auto* p = reinterpret_cast<const unsigned char*>(h + 124);
        if (p[0] == 0x80) {
            for (int i = 1; i < 12 && size < (qint64(1) << 40); ++i)
                size = (size << 8) | p[i];
        } else {
            for (int i = 0; i < 12; ++i) {
                if (p[i] >= '0' && p[i] <= '7' && size < (qint64(1) << 40))
                    size = size * 8 + (p[i] - '0');
                else if (size > 0)
                    break;
            }
        }
        at += 512 + (h[156] == '1' ? 0 : (size + 511) / 512 * 512);
    }
}

QString archiveFile()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("input.tar"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString file = archiveFile();
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
        fixChecksums(bytes);
        out.write(bytes);
    }
    QList<tar_listing::Entry> entries;
    QString why;
    if (!tar_listing::read(file, &entries, &why))
        return 0;

    QList<QByteArray> listed;
    if (!tar_reference::list(file, &listed))
        __builtin_trap();  // tar could not be run at all
    bool same = listed.size() == entries.size();
    for (int i = 0; same && i < entries.size(); ++i)
        same = entries[i].name.toUtf8() == listed[i];
    if (!same) {
        std::fprintf(stderr, "the reader and tar disagree:\n");
        for (int i = 0; i < qMax(listed.size(), entries.size()); ++i)
            std::fprintf(
                stderr, "  reader %-40s tar %s\n",
                i < entries.size() ? entries[i].name.toUtf8().toPercentEncoding("/").constData() : "-",
                i < listed.size() ? listed[i].toPercentEncoding("/").constData() : "-");
        __builtin_trap();
    }
    return 0;
}
