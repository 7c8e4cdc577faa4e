/*
 * Simulates the camera's storage card on top of CameraState, which holds the photos and videos
 * themselves. The card adds folders, companion .THM/.LRV names that exist only here, group kinds,
 * low-resolution size texts, custom file bodies and one shared video body, all guarded by m_mutex.
 * listJson builds the media listing from a snapshot of CameraState's media, shown as one entry per
 * ordinary file and one per registered group. fileBody picks what a download returns. takeFault
 * hands out injected MediaFaults by route and file, counting each one down.
 */
#include "media_card.h"

#include "camera_state.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QMutexLocker>
#include <QRegularExpression>
#include <algorithm>

namespace camera_sim {

namespace {

// Sizes reported in the listing. Every photo and every video claims the same size, whatever its
// body is.
constexpr qint64 kPhotoSize = 2500000;
constexpr qint64 kVideoSize = 52428800;
const QString kThumbnailExtension = QStringLiteral(".THM");
const QString kLowResExtension = QStringLiteral(".LRV");

// A picture of its own for every file, the same in every run: a colour
// taken from the file's name, with bands whose count and place follow the
// name too, so that two files never look alike on the screens.
QByteArray namedJpeg(int width, int height, const QString& folder, const QString& name)
{
    // Mixes each byte of "folder/name" in with xor and multiply, so the same name always gives the
    // same picture.
    quint32 hash = 2166136261u;
    for (const char c : (folder + QLatin1Char('/') + name).toUtf8()) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(int(hash % 360), 150, 200));
    const QRgb band = QColor::fromHsv(int((hash >> 9) % 360), 200, 90).rgb();
    // Between 2 and 6 bands, chosen by hash bits 18 and up.
    const int bands = 2 + int((hash >> 18) % 5);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            if (((x + y * int((hash >> 24) % 3)) * bands / width) % 2 == 1)
                line[x] = band;
    }
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    // If the save fails, the buffer stays empty and an empty array is returned.
    if (!image.save(&buffer, "JPG", 80))
        qWarning("camera_sim: no JPEG writer; thumbnails are empty");
    return out;
}

// A comment segment right after the start-of-image marker keeps the JPEG
// valid and names the file it stands for.
QByteArray withComment(const QByteArray& jpeg, const QByteArray& text)
{
    // Anything shorter than the two-byte start marker is returned unchanged.
    if (jpeg.size() < 2)
        return jpeg;
    // The big-endian length counts its own two bytes: 20 bytes of text give 22, written as 0x00
    // 0x16.
    const int length = text.size() + 2;
    QByteArray segment("\xFF\xFE", 2);
    segment.append(char((length >> 8) & 0xFF));
    segment.append(char(length & 0xFF));
    segment.append(text);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QString companion(const QString& name, const QString& extension)
{
    // Cuts at the first dot, so "GOPR0015.MP4" with ".THM" gives "GOPR0015.THM". A name without a
    // dot is returned unchanged.
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot) + extension;
}

bool isVideoName(const QString& name)
{
    // Case-sensitive: ".mp4" is not treated as a video.
    return name.endsWith(QLatin1String(".MP4"));
}

QByteArray jsonString(const QString& text)
{
    QByteArray out("\"");
    for (const char c : text.toUtf8()) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += "\\u00";
            out += QByteArray::number(u, 16).rightJustified(2, '0');
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

QByteArray field(const char* key, const QString& value)
{
    return '"' + QByteArray(key) + "\":" + jsonString(value);
}

// "G0010002.JPG" -> group 1, number 2.
bool groupMember(const QString& name, int* group, int* number)
{
    // Needs exactly three group digits and four number digits, so "G00100002.JPG" does not match.
    static const QRegularExpression pattern(QStringLiteral("^G(\\d{3})(\\d{4})\\.JPG$"));
    const QRegularExpressionMatch m = pattern.match(name);
    if (!m.hasMatch())
        return false;
    *group = m.captured(1).toInt();
    *number = m.captured(2).toInt();
    return true;
}

QString groupName(int group, int number)
{
    // The inverse of groupMember: group 1 and number 4 give "G0010004.JPG".
    return QStringLiteral("G%1%2.JPG")
        .arg(group, 3, 10, QLatin1Char('0'))
        .arg(number, 4, 10, QLatin1Char('0'));
}

bool listOnly(MediaFault::Kind kind)
{
    // These two kinds only alter a listing, so takeFault passes them over on every other route.
    return kind == MediaFault::CutList || kind == MediaFault::TrailingComma;
}

}  // namespace

MediaCard::MediaCard(CameraState* state, QObject* parent) : QObject(parent), m_state(state) {}

QString MediaCard::key(const QString& folder, const QString& name) const
{
    // Every map on the card uses this key. Group kinds use the group number as the name, e.g.
    // "100GOPRO/1".
    return folder + QLatin1Char('/') + name;
}

void MediaCard::addFolder(const QString& folder)
{
    QMutexLocker lock(&m_mutex);
    // Folders registered here are listed even while they hold no file.
    if (!m_folders.contains(folder))
        m_folders.append(folder);
}

void MediaCard::addPhoto(const QString& folder, const QString& name)
{
    addFolder(folder);
    MediaFile f;
    f.folder = folder;
    f.name = name;
    // The photo itself lives in CameraState. The card only records its folder.
    m_state->addMedia(f);
}

void MediaCard::addVideo(const QString& folder, const QString& name, bool thumbnail, bool lowRes)
{
    addFolder(folder);
    {
        QMutexLocker lock(&m_mutex);
        // Companions are names known only to the card. They never enter CameraState's media.
        if (thumbnail)
            m_companions.insert(key(folder, companion(name, kThumbnailExtension)));
        if (lowRes)
            m_companions.insert(key(folder, companion(name, kLowResExtension)));
    }
    MediaFile f;
    f.folder = folder;
    f.name = name;
    f.video = true;
    f.durationMs = kVideoDurationMs;
    m_state->addMedia(f);
}

QStringList MediaCard::addSplitVideo(const QString& folder, int number, int chapters)
{
    QStringList names;
    const QString digits = QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
    // Chapter 0 is GOPRdddd.MP4 and later chapters are GPccdddd.MP4: number 3 with 3 chapters
    // gives GOPR0003.MP4, GP010003.MP4 and GP020003.MP4.
    for (int i = 0; i < chapters; ++i) {
        const QString name =
            i == 0 ? QStringLiteral("GOPR") + digits + QStringLiteral(".MP4")
                   : QStringLiteral("GP%1").arg(i, 2, 10, QLatin1Char('0')) + digits + QStringLiteral(".MP4");
        addVideo(folder, name);
        names << name;
    }
    return names;
}

QStringList MediaCard::addGroup(const QString& folder, int group, char kind, int first, int last,
                                const QList<int>& missing)
{
    addFolder(folder);
    {
        QMutexLocker lock(&m_mutex);
        // The kind is what makes listJson fold these files into one group entry. Without it, each
        // member would be listed as a plain photo.
        m_groupKinds.insert(key(folder, QString::number(group)), kind);
    }
    QStringList names;
    // Both ends are included, and numbers in missing are skipped: group 1 from 4 to 13 without 7
    // adds 9 files.
    for (int k = first; k <= last; ++k) {
        if (missing.contains(k))
            continue;
        const QString name = groupName(group, k);
        MediaFile f;
        f.folder = folder;
        f.name = name;
        m_state->addMedia(f);
        names << name;
    }
    return names;
}

void MediaCard::setLowResText(const QString& folder, const QString& name, const QString& text)
{
    QMutexLocker lock(&m_mutex);
    // An empty text removes the override, so listJson falls back to the size worked out from the
    // companion.
    if (text.isEmpty())
        m_lowResTexts.remove(key(folder, name));
    else
        m_lowResTexts.insert(key(folder, name), text);
}

void MediaCard::setFileBody(const QString& folder, const QString& name, const QByteArray& body)
{
    QMutexLocker lock(&m_mutex);
    m_bodies.insert(key(folder, name), body);
}

void MediaCard::setVideoBody(const QByteArray& video)
{
    QMutexLocker lock(&m_mutex);
    m_video = video;
}

void MediaCard::clear()
{
    // Media is removed from CameraState before m_mutex is taken. The shared video body and the
    // injected faults are kept.
    for (const MediaFile& f : m_state->media())
        m_state->removeMedia(f.folder, f.name);
    QMutexLocker lock(&m_mutex);
    m_folders.clear();
    m_companions.clear();
    m_groupKinds.clear();
    m_lowResTexts.clear();
    m_bodies.clear();
}

void MediaCard::addSampleContent()
{
    const QString first = QStringLiteral("100GOPRO");
    const QString second = QStringLiteral("101GOPRO");
    addPhoto(first, QStringLiteral("GOPR0001.JPG"));
    addVideo(first, QStringLiteral("GOPR0002.MP4"));
    addSplitVideo(first, 3, 3);
    // Group 1 skips number 7, so the listing shows a gap in its "m" list.
    addGroup(first, 1, 'b', 4, 13, {7});
    addPhoto(first, QStringLiteral("GOPR0014.JPG"));
    // This video gets a .THM companion but no .LRV, so its listing reports "-1" for "ls".
    addVideo(first, QStringLiteral("GOPR0015.MP4"), true, false);
    addGroup(first, 2, 't', 16, 40);
    for (int i = 41; i <= 48; ++i)
        addPhoto(second, QStringLiteral("GOPR%1.JPG").arg(i, 4, 10, QLatin1Char('0')));
    addVideo(second, QStringLiteral("GOPR0049.MP4"));
}

bool MediaCard::exists(const QString& folder, const QString& name) const
{
    {
        QMutexLocker lock(&m_mutex);
        // A companion is found here without looking at CameraState.
        if (m_companions.contains(key(folder, name)))
            return true;
    }
    const QList<MediaFile> media = m_state->media();
    return std::any_of(media.begin(), media.end(),
                       [&](const MediaFile& f) { return f.folder == folder && f.name == name; });
}

QStringList MediaCard::files(const QString& folder) const
{
    QStringList out;
    // The order is CameraState's media first, then the folder's companions sorted by name.
    for (const MediaFile& f : m_state->media()) {
        if (f.folder == folder)
            out << f.name;
    }
    QStringList companions;
    QMutexLocker lock(&m_mutex);
    const QString prefix = folder + QLatin1Char('/');
    for (const QString& k : m_companions) {
        if (k.startsWith(prefix))
            companions << k.mid(prefix.size());
    }
    companions.sort();
    return out + companions;
}

bool MediaCard::remove(const QString& folder, const QString& name, bool withCompanions)
{
    {
        QMutexLocker lock(&m_mutex);
        // A name that is a companion is removed on its own, and its video stays.
        if (m_companions.remove(key(folder, name)))
            return true;
    }
    // False only when the name is neither a companion nor a file in CameraState.
    if (!m_state->removeMedia(folder, name))
        return false;
    QMutexLocker lock(&m_mutex);
    // With withCompanions, removing a video also drops its .THM and .LRV. Its own low-resolution
    // text and body go either way.
    if (withCompanions && isVideoName(name)) {
        m_companions.remove(key(folder, companion(name, kThumbnailExtension)));
        m_companions.remove(key(folder, companion(name, kLowResExtension)));
    }
    m_lowResTexts.remove(key(folder, name));
    m_bodies.remove(key(folder, name));
    return true;
}

// The caller must already hold m_mutex. Folders registered on the card come first, then any other
// folder found in the media.
QStringList MediaCard::foldersLocked() const
{
    QStringList folders = m_folders;
    for (const MediaFile& f : m_state->media()) {
        if (!folders.contains(f.folder))
            folders.append(f.folder);
    }
    return folders;
}

QByteArray MediaCard::listJson(const QString& onlyFolder, bool trailingComma) const
{
    // The media are copied before m_mutex is taken, so CameraState is not read while the card's
    // lock is held.
    const QList<MediaFile> media = m_state->media();
    QMutexLocker lock(&m_mutex);
    QByteArray out = "{\"id\":\"2094124474\",\"media\":[";
    bool firstFolder = true;
    for (const QString& folder : foldersLocked()) {
        // An empty onlyFolder lists every folder.
        if (!onlyFolder.isEmpty() && folder != onlyFolder)
            continue;
        QList<QByteArray> entries;
        QSet<int> groupsListed;
        for (const MediaFile& f : media) {
            if (f.folder != folder)
                continue;
            const QByteArray modified =
                '"' + QByteArray("mod") + "\":\"" + QByteArray::number(1420070400 + f.createdMs / 1000) + '"';
            int group = 0;
            int number = 0;
            // For a registered group, the first member met writes the whole group entry and every
            // later member is skipped. The entry is named after the lowest number.
            if (groupMember(f.name, &group, &number) &&
                m_groupKinds.contains(key(folder, QString::number(group)))) {
                if (groupsListed.contains(group))
                    continue;
                groupsListed.insert(group);
                QList<int> numbers;
                for (const MediaFile& g : media) {
                    int gg = 0;
                    int k = 0;
                    if (g.folder == folder && groupMember(g.name, &gg, &k) && gg == group)
                        numbers << k;
                }
                std::sort(numbers.begin(), numbers.end());
                const int first = numbers.first();
                const int last = numbers.last();
                QByteArray missing = "[";
                // Walks the numbers strictly between the first and the last, and i follows the
                // sorted list. For 4, 5, 6, 8 to 13, k = 7 finds 8 at index 3, so "m" becomes
                // ["7"] and "s" is 9 photo sizes.
                for (int k = first + 1, i = 1; k < last; ++k) {
                    if (i < numbers.size() && numbers.at(i) == k) {
                        ++i;
                        continue;
                    }
                    if (missing.size() > 1)
                        missing += ',';
                    missing += '"' + QByteArray::number(k) + '"';
                }
                missing += ']';
                const char kind = m_groupKinds.value(key(folder, QString::number(group)));
                entries << '{' + field("n", groupName(group, first)) + ',' +
                               field("g", QString::number(group)) + ',' +
                               field("t", QString(QLatin1Char(kind))) + ',' +
                               field("b", QString::number(first)) + ',' + field("l", QString::number(last)) +
                               ",\"m\":" + missing + ',' + modified + ',' +
                               field("s", QString::number(kPhotoSize * numbers.size())) + '}';
                continue;
            }
            QByteArray entry = '{' + field("n", f.name) + ',' + modified;
            if (isVideoName(f.name)) {
                // An explicit text wins. Otherwise "ls" is kLowResSize when an .LRV companion
                // exists, and "-1" when none does.
                QString lowRes = m_lowResTexts.value(key(folder, f.name));
                if (lowRes.isEmpty()) {
                    lowRes = m_companions.contains(key(folder, companion(f.name, kLowResExtension)))
                                 ? QString::number(kLowResSize)
                                 : QStringLiteral("-1");
                }
                entry += ',' + field("ls", lowRes) + ',' + field("s", QString::number(kVideoSize));
            } else {
                entry += ',' + field("s", QString::number(kPhotoSize));
            }
            entries << entry + '}';
        }
        if (!firstFolder)
            out += ',';
        firstFolder = false;
        out += '{' + field("d", folder) + ",\"fs\":[";
        for (int i = 0; i < entries.size(); ++i) {
            if (i > 0)
                out += ',';
            out += entries.at(i);
        }
        // Only added after a folder that has entries, so an empty folder still reads "fs":[].
        if (trailingComma && !entries.isEmpty())
            out += ',';
        out += "]}";
    }
    out += "]}";
    return out;
}

QByteArray MediaCard::thumbnailJpeg(const QString& folder, const QString& name)
{
    return withComment(namedJpeg(160, 120, folder, name),
                       "thumbnail " + (folder + QLatin1Char('/') + name).toUtf8());
}

QByteArray MediaCard::screennailJpeg(const QString& folder, const QString& name)
{
    return withComment(namedJpeg(640, 480, folder, name),
                       "screennail " + (folder + QLatin1Char('/') + name).toUtf8());
}

QString MediaCard::jpegComment(const QByteArray& jpeg)
{
    // Only reads a comment segment placed right after the start marker, as withComment writes it.
    // Any other layout gives an empty string.
    if (!jpeg.startsWith(QByteArray("\xFF\xD8\xFF\xFE", 4)) || jpeg.size() < 6)
        return QString();
    const int length = (static_cast<unsigned char>(jpeg.at(4)) << 8) | static_cast<unsigned char>(jpeg.at(5));
    // The length counts its own two bytes, so the text is length - 2 bytes starting at offset 6. A
    // length running past the end gives an empty string.
    if (length < 2 || jpeg.size() < 4 + length)
        return QString();
    return QString::fromUtf8(jpeg.mid(6, length - 2));
}

QByteArray MediaCard::fileBody(const QString& folder, const QString& name) const
{
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_bodies.constFind(key(folder, name));
        if (it != m_bodies.constEnd())
            return it.value();
    }
    // The order matters: a body set for the name comes first, then .THM gets a thumbnail, then
    // .JPG gets a screennail, then .LRV or .MP4 gets the shared video once one is set. Anything
    // else gets a text naming the file.
    if (name.endsWith(kThumbnailExtension))
        return thumbnailJpeg(folder, name);
    if (name.endsWith(QLatin1String(".JPG")))
        return screennailJpeg(folder, name);
    if (name.endsWith(kLowResExtension) || name.endsWith(QLatin1String(".MP4"))) {
        QMutexLocker lock(&m_mutex);
        if (!m_video.isEmpty())
            return m_video;
    }
    return "ombra camera_sim file " + (folder + QLatin1Char('/') + name).toUtf8() + '\n';
}

void MediaCard::injectFault(const MediaFault& fault)
{
    QMutexLocker lock(&m_mutex);
    m_faults.append(fault);
}

void MediaCard::clearFaults()
{
    QMutexLocker lock(&m_mutex);
    m_faults.clear();
}

// Returns a copy of the first fault that matches. An empty file or AnyRoute in a fault matches any
// value.
bool MediaCard::takeFault(MediaFault::Route route, const QString& file, MediaFault* fault)
{
    QMutexLocker lock(&m_mutex);
    for (int i = 0; i < m_faults.size(); ++i) {
        MediaFault& f = m_faults[i];
        // A count of 0 is skipped, but stays in the list.
        if (f.count == 0)
            continue;
        if (f.route != MediaFault::AnyRoute && f.route != route)
            continue;
        if (listOnly(f.kind) && route != MediaFault::List)
            continue;
        if (!f.file.isEmpty() && f.file != file)
            continue;
        *fault = f;
        // A negative count is never counted down, so that fault applies to every match. A positive
        // count is removed when it reaches 0, after being copied out.
        if (f.count > 0 && --f.count == 0)
            m_faults.removeAt(i);
        return true;
    }
    return false;
}

}  // namespace camera_sim
