#include "pagedoc.h"

#include "media_names.h"
#include "peer_json.h"

#include <QDebug>
#include <QVector>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// The list nests no deeper than Qt's parser, which read it before, allowed.
constexpr int kMaxListDepth = 1024;

constexpr std::string_view kMp4 = ".MP4";
constexpr std::string_view kJpg = ".JPG";
constexpr std::string_view kSplitMark = "GP";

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

// Whether `text` is `what`, or holds it.  Lists hold thousands of short
// keys and names: plain loops, not library calls.
bool same(std::string_view text, std::string_view what)
{
    if (text.size() != what.size())
        return false;
    for (size_t i = 0; i < what.size(); ++i) {
        if (text[i] != what[i])
            return false;
    }
    return true;
}

bool holds(std::string_view text, std::string_view what)
{
    if (text.size() < what.size())
        return false;
    const size_t last = text.size() - what.size();
    for (size_t i = 0; i <= last; ++i) {
        if (same(text.substr(i, what.size()), what))
            return true;
    }
    return false;
}

// Characters 5 to 8 of a name (fewer, or none, when it is shorter).
std::string_view middle(std::string_view name)
{
    return name.size() > 4 ? name.substr(4, 4) : std::string_view();
}

// A string value as a number, as QString::toInt reads it (0 when it is no
// number in int's range).
int intOf(std::string_view raw)
{
    // Plain digits, the usual case, are read here.
    if (!raw.empty() && raw.size() <= 9) {
        int v = 0;
        size_t i = 0;
        for (; i < raw.size() && raw[i] >= '0' && raw[i] <= '9'; ++i)
            v = v * 10 + (raw[i] - '0');
        if (i == raw.size())
            return v;
    }
    return raw.empty() ? 0 : peerjson::text(raw).toInt();
}

// A video's "ls" that marks it as not playable.
bool invalidLowRes(std::string_view raw)
{
    QByteArray storage;
    const std::string_view ls = peerjson::asciiView(raw, &storage);
#if defined(OMBRA_VARIANT_B)
    return same(ls, "-1");
#else
    return same(ls, "-1") || same(ls, "0");
#endif
}

// Builds the page document while the list is read.  The list's values are
// strings: a number or anything else reads as "", and a key given twice
// takes its last value, whatever came before it.
class MediaListReader : public peerjson::Handler {
public:
    MediaListReader(QVector<EntryIndex>* entries, QByteArray* names, QVector<int>* missing)
        : m_entries(entries), m_names(names), m_missing(missing)
    {
    }

    int skipped = 0;  // entries left out

    bool beginObject() override
    {
        if (m_levels.empty()) {
            m_levels.push_back(Level::Root);
            return true;
        }
        switch (m_levels.back()) {
            case Level::Folders:
                startFolder();
                m_levels.push_back(Level::Folder);
                return true;
            case Level::Files:
                startFile();
                m_levels.push_back(Level::File);
                return true;
            default:
                other();
                return false;
        }
    }

    bool beginArray() override
    {
        if (m_levels.empty())
            return false;  // a list that is an array holds no folders
        const Level level = m_levels.back();
        if (level == Level::Root && m_key == Key::Media) {
            m_levels.push_back(Level::Folders);
            return true;
        }
        if (level == Level::Folder && m_key == Key::Files) {
            m_levels.push_back(Level::Files);
            return true;
        }
        if (level == Level::File && m_key == Key::Missing) {
            m_levels.push_back(Level::Missing);
            return true;
        }
        other();
        return false;
    }

    void endObject() override
    {
        const Level level = m_levels.back();
        m_levels.pop_back();
        if (level == Level::Folder)
            endFolder();
        else if (level == Level::File)
            fileEntry(m_file);
    }

    void endArray() override
    {
        if (m_levels.back() == Level::Files)
            m_pendingSplit = -1;  // the last video of a folder has no next file
        m_levels.pop_back();
    }

    void key(std::string_view raw) override
    {
        if (m_levels.empty())
            return;
        QByteArray storage;
        const std::string_view key = peerjson::asciiView(raw, &storage);
        switch (m_levels.back()) {
            case Level::Root:
                m_key = same(key, "media") ? Key::Media : Key::Other;
                if (m_key == Key::Media)
                    clearList();
                return;
            case Level::Folder:
                m_key = same(key, "d") ? Key::Folder : same(key, "fs") ? Key::Files : Key::Other;
                if (m_key == Key::Folder)
                    m_folderName = std::string_view();
                else if (m_key == Key::Files)
                    clearFiles();
                return;
            case Level::File:
                m_key = fileKey(key);
                if (m_key == Key::Missing)
                    m_fileMissing.clear();
                else if (std::string_view* field = fileField(m_key))
                    *field = std::string_view();
                return;
            default:
                return;
        }
    }

    void string(std::string_view raw) override
    {
        if (m_levels.empty())
            return;
        switch (m_levels.back()) {
            case Level::Folder:
                if (m_key == Key::Folder)
                    m_folderName = raw;
                return;
            case Level::File:
                if (std::string_view* field = fileField(m_key))
                    *field = raw;
                return;
            case Level::Missing:
                m_fileMissing.push_back(intOf(raw));
                return;
            default:
                other();
                return;
        }
    }

    void number(std::string_view) override { other(); }
    void literal(std::string_view) override { other(); }

private:
    enum class Level : quint8 { Root, Folders, Folder, Files, File, Missing };
    enum class Key : quint8 {
        Other,
        Media,
        Folder,
        Files,
        Name,
        Group,
        GroupType,
        Begin,
        Last,
        LowRes,
        Missing
    };

    struct FileFields {
        std::string_view name, group, groupType, begin, last, lowRes;
    };

    static Key fileKey(std::string_view key)
    {
        if (key.size() == 2)
            return same(key, "ls") ? Key::LowRes : Key::Other;
        if (key.size() != 1)
            return Key::Other;
        switch (key.front()) {
            case 'n':
                return Key::Name;
            case 'g':
                return Key::Group;
            case 't':
                return Key::GroupType;
            case 'b':
                return Key::Begin;
            case 'l':
                return Key::Last;
            case 'm':
                return Key::Missing;
            default:
                return Key::Other;
        }
    }

    std::string_view* fileField(Key key)
    {
        switch (key) {
            case Key::Name:
                return &m_file.name;
            case Key::Group:
                return &m_file.group;
            case Key::GroupType:
                return &m_file.groupType;
            case Key::Begin:
                return &m_file.begin;
            case Key::Last:
                return &m_file.last;
            case Key::LowRes:
                return &m_file.lowRes;
            default:
                return nullptr;
        }
    }

    // A value that is not where the list keeps what is read, or not the
    // kind of value read there.
    void other()
    {
        if (m_levels.empty())
            return;
        switch (m_levels.back()) {
            case Level::Files:
                fileEntry(FileFields());  // a file that is no object: no name
                return;
            case Level::Missing:
                m_fileMissing.push_back(0);
                return;
            default:
                return;
        }
    }

    // A "media" member: what an earlier one listed is gone.
    void clearList()
    {
        m_entries->clear();
        m_names->clear();
        m_missing->clear();
        skipped = 0;
        m_pendingSplit = -1;
    }

    void startFolder()
    {
        m_folderName = std::string_view();
        m_folderEntries = m_entries->size();
        m_folderNames = m_names->size();
        m_folderMissing = m_missing->size();
        m_files = 0;
        m_filesSkipped = 0;
    }

    // An "fs" member: what an earlier one of the folder listed is gone.
    void clearFiles()
    {
        m_entries->resize(m_folderEntries);
        m_names->resize(m_folderNames);
        m_missing->resize(m_folderMissing);
        skipped -= m_filesSkipped;
        m_files = 0;
        m_filesSkipped = 0;
        m_pendingSplit = -1;
    }

    void endFolder()
    {
        const QString name = peerjson::text(m_folderName);
        if (!media::isCameraFolderName(name)) {
            skipped += m_files - m_filesSkipped;
            m_entries->resize(m_folderEntries);
            m_names->resize(m_folderNames);
            m_missing->resize(m_folderMissing);
            return;
        }
        const int at = appendName(name);
        for (int i = m_folderEntries; i < m_entries->size(); ++i) {
            EntryIndex& entry = (*m_entries)[i];
            entry.folderAt = at;
            entry.folderLength = quint8(name.size());
        }
    }

    // Appends a name in the camera's own form (ASCII) to m_names; returns
    // where it starts.
    int appendName(const QString& name)
    {
        const int at = m_names->size();
        m_names->resize(at + name.size());
        char* out = m_names->data() + at;
        for (const QChar c : name)
            *out++ = char(c.unicode());
        return at;
    }

    void startFile()
    {
        m_file = FileFields();
        m_fileMissing.clear();
    }

    void leaveOut()
    {
        ++m_filesSkipped;
        ++skipped;
    }

    // A file name's bytes when it reads as ASCII text (a name in the
    // camera's own form always does); false otherwise, with the text in
    // `text`.
    static bool nameBytes(std::string_view raw, std::string_view* bytes, QByteArray* storage, QString* text)
    {
        const std::string_view view = peerjson::asciiView(raw, storage);
        if (!isAscii(view)) {
            *text = peerjson::text(raw);
            return false;
        }
        *bytes = view;
        return true;
    }

    static bool isAscii(std::string_view bytes)
    {
        // Eight bytes at a time: names are mostly a dozen bytes long.
        constexpr quint64 kHighBits = 0x8080808080808080ULL;
        size_t i = 0;
        for (; i + 8 <= bytes.size(); i += 8) {
            quint64 word;
            std::memcpy(&word, bytes.data() + i, 8);
            if (word & kHighBits)
                return false;
        }
        for (; i < bytes.size(); ++i) {
            if (static_cast<unsigned char>(bytes[i]) >= 0x80)
                return false;
        }
        return true;
    }

    // Whether ASCII bytes are a file name in the camera's own form; checked
    // as text without allocating one.
    bool cameraFileName(std::string_view bytes)
    {
        m_wide.resize(bytes.size());
        for (size_t i = 0; i < bytes.size(); ++i)
            m_wide[i] = QLatin1Char(bytes[i]);
        return media::isCameraFileName(QString::fromRawData(m_wide.data(), int(m_wide.size())));
    }

    // One element of a folder's "fs", in order.
    void fileEntry(const FileFields& file)
    {
        ++m_files;
        std::string_view name;
        QByteArray storage;
        QString text;
        const bool ascii = nameBytes(file.name, &name, &storage, &text);
        if (m_pendingSplit >= 0) {
            // The next chapter of a split recording is a video too; a photo
            // or group that happens to share the number is not.
            (*m_entries)[m_pendingSplit].split =
                ascii
                    ? holds(name, kMp4) && middle(m_pendingName) == middle(name)
                    : text.contains(QLatin1String(kMp4.data(), int(kMp4.size()))) &&
                          QString::fromLatin1(m_pendingName.data(), int(m_pendingName.size())).midRef(4, 4) ==
                              text.midRef(4, 4);
            m_pendingSplit = -1;
        }
        if (!ascii || !cameraFileName(name)) {
            leaveOut();
            return;
        }

        EntryIndex entry;
        const int group = intOf(file.group);
        if (group == 0) {
            if (holds(name, kMp4)) {
                entry.kind = invalidLowRes(file.lowRes) ? EntryIndex::Invalid : EntryIndex::Video;
                entry.split = holds(name, kSplitMark);
                if (!entry.split) {
                    m_pendingSplit = m_entries->size();
                    m_pendingName.assign(name);
                }
            } else if (holds(name, kJpg)) {
                entry.kind = EntryIndex::Photo;
            }
        } else {
            const int begin = intOf(file.begin);
            const int last = intOf(file.last);
            if (group < 1 || group > pageDoc::kMaxGroupNumber || begin < 0 ||
                last > pageDoc::kMaxGroupFileNumber || begin > last) {
                leaveOut();
                return;
            }
            QByteArray typeStorage;
            const std::string_view type = peerjson::asciiView(file.groupType, &typeStorage);
            if (same(type, "b") || same(type, "t")) {
                entry.kind = same(type, "b") ? EntryIndex::Burst : EntryIndex::Timelapse;
                entry.groupNo = group;
            }
            entry.groupBegin = begin;
            entry.groupLast = last;
            // The missing numbers that lie in the group's range, each once,
            // in ascending order.
            std::vector<int>& numbers = m_fileMissing;
            numbers.erase(
                std::remove_if(numbers.begin(), numbers.end(), [&](int k) { return k < begin || k > last; }),
                numbers.end());
            std::sort(numbers.begin(), numbers.end());
            numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
            entry.groupCount = last + 1 - begin - int(numbers.size());
            if (entry.groupNo != 0) {
                entry.missingAt = m_missing->size();
                entry.missingCount = int(numbers.size());
                for (const int k : numbers)
                    m_missing->append(k);
            }
        }
        entry.nameAt = m_names->size();
        entry.nameLength = quint8(name.size());
        m_names->append(name.data(), int(name.size()));
        m_entries->append(entry);
    }

    QVector<EntryIndex>* m_entries;
    QByteArray* m_names;
    QVector<int>* m_missing;

    std::vector<Level> m_levels;
    Key m_key = Key::Other;
    // The folder being read.
    std::string_view m_folderName;
    int m_folderEntries = 0;
    int m_folderNames = 0;
    int m_folderMissing = 0;
    int m_files = 0;  // elements of its "fs" so far
    int m_filesSkipped = 0;
    // The file being read.
    FileFields m_file;
    std::vector<int> m_fileMissing;
    // A video whose being split depends on the next file's name.
    int m_pendingSplit = -1;
    std::string m_pendingName;
    std::vector<QChar> m_wide;  // a name widened for checking
};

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
    text.reserve(reply.size() + int(peerjson::kPadding));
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

    // Read in place: the JSON is not copied out of the reply first.
    m_entries.clear();
    m_names.clear();
    m_missing.clear();
    int skipped = 0;
    int start = 0;
    int length = 0;
    if (findJson(text, &start, &length)) {
        MediaListReader reader(&m_entries, &m_names, &m_missing);
        // The reply's own buffer usually has room to spare beyond the
        // text (it grew as the reply came in): the parser may read there.
        const size_t readable = size_t(std::max(text.capacity() + 1, text.size()) - start);
        if (peerjson::read(std::string_view(text.constData() + start, size_t(length)),
                           {peerjson::Grammar::Qt, kMaxListDepth}, &reader, readable)) {
            skipped = reader.skipped;
        } else {
            // Not JSON: no pages.
            m_entries.clear();
            m_names.clear();
            m_missing.clear();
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
    for (int i = 0; i < m_media.media_count; ++i) {
        const EntryIndex& index = m_entries.at(first + i);
        mediaEntry& out = m_media.entry[i];
        out.media_folder = QString::fromLatin1(m_names.constData() + index.folderAt, index.folderLength);
        out.media_name = QString::fromLatin1(m_names.constData() + index.nameAt, index.nameLength);
        out.media_type = typeText(index.kind);
        out.media_split = index.split ? 1 : 0;
        out.media_group_files.clear();
        out.media_group_no = index.groupNo;
        out.media_group_count = index.groupNo == 0 ? 0 : index.groupCount;
        if (index.groupNo == 0)
            continue;
        const int* skip = m_missing.constData() + index.missingAt;
        const int* const skipEnd = skip + index.missingCount;
        for (int k = index.groupBegin; k <= index.groupLast; ++k) {
            if (skip != skipEnd && *skip == k) {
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
