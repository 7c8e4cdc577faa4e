// Reads the member headers of a tar archive (ustar, GNU long names and pax
// extended headers) without extracting anything, so that the names and
// link targets can be checked before the archive is unpacked.  The headers
// are read as GNU tar, which unpacks the archive, reads them: the names
// listed here are the names tar extracts.  The data blocks are skipped, not
// read.  Anything the reader does not understand is an error: what it
// cannot read, it cannot vouch for.
#pragma once

#include <QList>
#include <QString>

namespace tar_listing {

enum class Type { File, Directory, SymLink, HardLink, Other };

struct Entry {
    QString name;  // as stored, e.g. "./root/kv_107" or "usr/lib/"
    Type type = Type::File;
    char typeFlag = '0';
    QString link;  // target of a symbolic or hard link
    qint64 size = 0;
};

// Lists the archive's members in order.  False with the reason in `why` when
// the file cannot be read or is no well-formed archive.
bool read(const QString& file, QList<Entry>* entries, QString* why);

}  // namespace tar_listing
