#include "pagedoc.h"

#include "media_names.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QVector>
#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// Keys of the camera's list.
const QLatin1String kListMedia("media");
const QLatin1String kListFolder("d");
const QLatin1String kListFiles("fs");
const QLatin1String kListName("n");
const QLatin1String kListGroup("g");
const QLatin1String kListGroupType("t");
const QLatin1String kListBegin("b");
const QLatin1String kListLast("l");
const QLatin1String kListMissing("m");
const QLatin1String kListLowRes("ls");

const QString kMp4 = QStringLiteral(".MP4");
const QString kJpg = QStringLiteral(".JPG");
const QString kSplitMark = QStringLiteral("GP");

using EntryIndex = pageDoc::EntryIndex;

QString typeText(EntryIndex::Kind kind)
{
    switch (kind) {
        case EntryIndex::Video:
            return QStringLiteral("video");
        case EntryIndex::Invalid:
            return QStringLiteral("invalid");
        case EntryIndex::Photo:
            return QStringLiteral("photo");
        case EntryIndex::Burst:
            return QStringLiteral("burst");
        case EntryIndex::Timelapse:
            return QStringLiteral("timelapse");
        case EntryIndex::Other:
            break;
    }
    return QString();
}

// The list's values are strings; a number or anything else reads as "".
QString textOf(const QJsonObject& object, QLatin1String key)
{
    return object.value(key).toString();
}

bool invalidLowRes(const QString& ls)
{
#if defined(OMBRA_VARIANT_B)
    return ls == QLatin1String("-1");
#else
    return ls == QLatin1String("-1") || ls == QLatin1String("0");
#endif
}

// The missing numbers of a group that lie in its range, each once, in
// ascending order.
QVector<int> missingNumbers(const QJsonArray& minus, int begin, int last)
{
    QVector<int> out;
    out.reserve(minus.size());
    for (const QJsonValue& v : minus) {
        const int k = v.toString().toInt();
        if (k >= begin && k <= last)
            out.append(k);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Indexes one file object of the list.  False when the entry is left out.
bool indexEntry(const QJsonArray& files, int index, EntryIndex* entry)
{
    const QJsonObject file = files.at(index).toObject();
    const QString name = textOf(file, kListName);
    if (!media::isCameraFileName(name))
        return false;
    entry->file = index;
    const int group = textOf(file, kListGroup).toInt();
    if (group == 0) {
        if (name.contains(kMp4)) {
            entry->kind = invalidLowRes(textOf(file, kListLowRes)) ? EntryIndex::Invalid : EntryIndex::Video;
            bool split = name.contains(kSplitMark);
            if (!split && index + 1 < files.size()) {
                // The next chapter of a split recording is a video too; a
                // photo or group that happens to share the number is not.
                const QString next = textOf(files.at(index + 1).toObject(), kListName);
                split = next.contains(kMp4) && name.midRef(4, 4) == next.midRef(4, 4);
            }
            entry->split = split;
        } else if (name.contains(kJpg)) {
            entry->kind = EntryIndex::Photo;
        }
        return true;
    }

    const int begin = textOf(file, kListBegin).toInt();
    const int last = textOf(file, kListLast).toInt();
    if (group < 1 || group > pageDoc::kMaxGroupNumber || begin < 0 || last > pageDoc::kMaxGroupFileNumber ||
        begin > last)
        return false;
    const QString kind = textOf(file, kListGroupType);
    if (kind == QLatin1String("b") || kind == QLatin1String("t")) {
        entry->kind = kind == QLatin1String("b") ? EntryIndex::Burst : EntryIndex::Timelapse;
        entry->groupNo = group;
    }
    entry->groupBegin = begin;
    entry->groupLast = last;
    entry->groupCount =
        last + 1 - begin - missingNumbers(file.value(kListMissing).toArray(), begin, last).size();
    return true;
}

}  // namespace

namespace {

// Lists run to megabytes: plain byte searches, not QByteArray's pattern
// search, which is several times slower on them.
std::string_view view(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), size_t(bytes.size()));
}

int find(const QByteArray& bytes, std::string_view what, int from = 0)
{
    const size_t at = view(bytes).find(what, size_t(from));
    return at == std::string_view::npos ? -1 : int(at);
}

// Repairs the camera's trailing comma ("},]}" becomes "}]}").
QByteArray repairedReply(const QByteArray& reply, bool* repaired)
{
    const std::string_view comma("},]}");
    int at = find(reply, comma);
    *repaired = at >= 0;
    if (at < 0)
        return reply;
    QByteArray text;
    text.reserve(reply.size());
    int from = 0;
    while (at >= 0) {
        text.append(reply.constData() + from, at - from);
        text.append("}]}", 3);
        from = at + int(comma.size());
        at = find(reply, comma, from);
    }
    text.append(reply.constData() + from, reply.size() - from);
    return text;
}

// Where the JSON text lies in a (repaired) reply.  The text counts up to its
// first NUL byte; the JSON starts at the first "{" and ends with the first
// "}]}]}".  Without that ending the JSON runs to the end of the text, unless
// the "{" lies within the first five bytes, which leaves a text too short to
// parse.  False when there is no "{".
bool findJson(const QByteArray& text, int* start, int* length)
{
    const void* nul = memchr(text.constData(), 0, size_t(text.size()));
    const int size = nul ? int(static_cast<const char*>(nul) - text.constData()) : text.size();
    *start = find(text, "{");
    if (*start < 0 || *start >= size)
        return false;
    int end = find(text, "}]}]}");
    if (end + 5 > size)
        end = -1;
    *length = end + 5 - *start;
    if (*length < 0)
        *length = size - *start;
    return true;
}

}  // namespace

QByteArray mediaListJsonText(const QByteArray& reply, bool* repaired)
{
    bool repair = false;
    const QByteArray text = repairedReply(reply, &repair);
    if (repaired)
        *repaired = repair;
    int start = 0;
    int length = 0;
    if (!findJson(text, &start, &length))
        return QByteArray();
    return text.mid(start, length);
}

pageDoc::pageDoc(int depth, int parentDepth, int childDepth, int startPage, QString folder, QByteArray json,
                 int reserved, QObject* parent)
    : QObject(parent),
      m_depth(depth),
      m_parent_depth(parentDepth),
      m_child_depth(childDepth),
      m_start_page(startPage),
      m_folder(std::move(folder)),
      m_list(json),
      m_reserved(reserved)
{
    json_parser(std::move(json));
}

void pageDoc::json_parser(QByteArray json)
{
    qDebug() << "pageDoc::json_parser";
    bool repaired = false;
    const QByteArray text = repairedReply(json, &repaired);
    if (repaired)
        qDebug() << "pageDoc::json_parser: recovery json format !!!";

    // Parsed in place: the JSON is not copied out of the reply first.
    int start = 0;
    int length = 0;
    m_json = findJson(text, &start, &length)
                 ? QJsonDocument::fromJson(QByteArray::fromRawData(text.constData() + start, length)).object()
                 : QJsonObject();
    m_entries.clear();
    const QJsonArray folders = m_json.value(kListMedia).toArray();
    int listed = 0;
    for (const QJsonValue& folder : folders)
        listed += folder.toObject().value(kListFiles).toArray().size();
    m_entries.reserve(listed);
    int skipped = 0;
    for (int f = 0; f < folders.size(); ++f) {
        const QJsonObject folder = folders.at(f).toObject();
        const QJsonArray files = folder.value(kListFiles).toArray();
        if (!media::isCameraFolderName(textOf(folder, kListFolder))) {
            skipped += files.size();
            continue;
        }
        for (int i = 0; i < files.size(); ++i) {
            EntryIndex entry;
            entry.folder = f;
            if (indexEntry(files, i, &entry))
                m_entries.append(entry);
            else
                ++skipped;
        }
    }
    if (skipped > 0)
        qDebug() << "pageDoc::json_parser: entries left out:" << skipped;
    total_file = m_entries.size();
    total_page = (total_file + kMediaPageEntries - 1) / kMediaPageEntries;
#if defined(OMBRA_VARIANT_B)
    qDebug() << "total_file_num : " << total_file;
    qDebug() << "total_page_num : " << total_page;
#endif
    curr_page = m_start_page;
    get_gpMediaList(m_start_page);
}

void pageDoc::get_gpMediaList(int page)
{
    if (total_page == 0)
        return;
    // A page that does not exist reads as an empty page.
    const int first = page >= 0 && page < total_page ? page * kMediaPageEntries : m_entries.size();
    m_media.media_count = qMin(kMediaPageEntries, int(m_entries.size()) - first);
    if (m_media.media_count == 0)
        return;
    const QJsonArray folders = m_json.value(kListMedia).toArray();
    for (int i = 0; i < m_media.media_count; ++i) {
        const EntryIndex& index = m_entries.at(first + i);
        const QJsonObject folder = folders.at(index.folder).toObject();
        const QJsonObject file = folder.value(kListFiles).toArray().at(index.file).toObject();
        mediaEntry& out = m_media.entry[i];
        out.media_folder = textOf(folder, kListFolder);
        out.media_name = textOf(file, kListName);
        out.media_type = typeText(index.kind);
        out.media_split = index.split ? 1 : 0;
        out.media_group_files.clear();
        out.media_group_no = index.groupNo;
        out.media_group_count = index.groupNo == 0 ? 0 : index.groupCount;
        if (index.groupNo == 0)
            continue;
        const QVector<int> missing =
            missingNumbers(file.value(kListMissing).toArray(), index.groupBegin, index.groupLast);
        auto skip = missing.cbegin();
        for (int k = index.groupBegin; k <= index.groupLast; ++k) {
            if (skip != missing.cend() && *skip == k) {
                ++skip;
                continue;
            }
            out.media_group_files.append(QStringLiteral("G%1%2.JPG")
                                             .arg(index.groupNo, 3, 10, QLatin1Char('0'))
                                             .arg(k, 4, 10, QLatin1Char('0')));
        }
    }
}

void pageDoc::loadNextPage()
{
    if (total_page <= 1)
        return;
    curr_page = getNextPageNum();
    get_gpMediaList(curr_page);
}

void pageDoc::loadPrevPage()
{
    if (total_page <= 1)
        return;
    curr_page = getPrevPageNum();
    get_gpMediaList(curr_page);
}

void pageDoc::loadAnyPage(int page)
{
    if (total_page <= 1 || page >= total_page)
        return;
    curr_page = page;
    get_gpMediaList(curr_page);
}

int pageDoc::getNextPageNum()
{
    const int next = curr_page + 1;
    return next >= total_page ? 0 : next;
}

int pageDoc::getPrevPageNum()
{
    const int prev = curr_page - 1;
    return prev < 0 ? total_page - 1 : prev;
}

int pageDoc::getFileInformation(fileInfo* out, int page)
{
    // Records "<attr>?<key> NAME<attr>?NAME ..." after "*<key>"; the index is
    // never filled, so this finds nothing in practice.
    const QByteArray key = QByteArray::number(page * kMediaPageEntries).rightJustified(4, '0');
    const int at = m_text_index.indexOf("*" + key);
    if (at < 0 || !out)
        return 0;
    const int digits = at + 1;
    char attr = digits >= 2 ? m_text_index.at(digits - 2) : 0;
    int pos = digits + key.size();
    int count = 0;
    while (count < kMediaPageEntries && pos < m_text_index.size()) {
        while (pos < m_text_index.size() && m_text_index.at(pos) == ' ')
            ++pos;
        const int start = pos;
        while (pos < m_text_index.size() && m_text_index.at(pos) != ' ')
            ++pos;
        if (pos == start)
            break;
        fileInfo& info = out[count++];
        info.name = m_text_index.mid(start, pos - start);
        info.attr = attr;
        info.type = info.name.endsWith(".JPG") ? 'p' : info.name.endsWith(".MP4") ? 'v' : 0;
        attr = pos < m_text_index.size() ? m_text_index.at(pos) : 0;
        ++pos;
    }
    return count;
}

pageDoc::pageRecord pageDoc::record() const
{
    pageRecord r;
    r.curr_page = curr_page;
    r.total_file = total_file;
    r.total_page = total_page;
    r.m_media = m_media;
    return r;
}
