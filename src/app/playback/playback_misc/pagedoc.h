// One folder level of the camera's media catalogue.
//
// A pageDoc takes the raw reply to the media-list request, cuts the JSON out
// of it (repairing the camera's trailing comma), flattens every folder and
// file into one sequence of entries and cuts that sequence into pages of
// kMediaPageEntries.  Only the current page is held as records (m_media);
// the rest stays in the page document and a page is materialised on demand,
// so turning a page needs no network.
//
// The page document is a compact index of the list's entries in list order
// (m_entries): what each entry is, where its folder and file names lie in
// m_names, and where a group's missing numbers lie in m_missing.  The list
// is read once, as it arrives, through the parser all the camera's JSON
// goes through; nothing of it is kept as a tree.  Page k is entries
// k * kMediaPageEntries onwards; its records are made from the index when
// the page is loaded.
//
// Entries whose folder ("d") or file ("n") is not in the camera's own form,
// and groups whose numbers cannot name camera files, are left out: such
// names never reach a request.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#if defined(OMBRA_VARIANT_B)
inline constexpr int kMediaPageEntries = 9;
#else
inline constexpr int kMediaPageEntries = 6;
#endif

// One entry of a page: a file, or a burst or time-lapse group shown as one.
struct mediaEntry {
    QString media_folder;
    QString media_name;
    QString media_type;  // "video", "invalid", "photo", "burst", "timelapse"
    int media_split = 0;
    int media_group_no = 0;
    int media_group_count = 0;
    QList<QString> media_group_files;  // "G%03d%04d.JPG" of each member, in order
};

// The text page index.  Nothing fills it; it stays empty.
struct fileInfo {
    QByteArray name;
    char type = 0;  // 'p' photo, 'v' video, 0 other
    char attr = 0;
};

struct pageInfo {
    fileInfo info[kMediaPageEntries];
    int reserved = 0;
    int count = 0;
};

class pageDoc : public QObject {
    Q_OBJECT

public:
    struct mediaInfo {
        int media_count = 0;  // valid entries, 0 to kMediaPageEntries
        mediaEntry entry[kMediaPageEntries];
    };

    // The page record that screens copy out as one value.
    struct pageRecord {
        int curr_page = 0;
        int total_file = 0;
        int total_page = 0;
        mediaInfo m_media;
    };

    // Group member numbers ("b", "l") have four digits and group numbers
    // three on the camera's card; anything else cannot name a member file.
    static constexpr int kMaxGroupNumber = 999;
    static constexpr int kMaxGroupFileNumber = 9999;

    // One entry of the page document.  Names lie in m_names (the camera's
    // own form of a name is ASCII, at most 73 characters).
    struct EntryIndex {
        enum Kind : quint8 { Other, Video, Invalid, Photo, Burst, Timelapse };
        int folderAt = 0;  // the folder's "d"
        int nameAt = 0;    // the file's "n"
        quint8 folderLength = 0;
        quint8 nameLength = 0;
        Kind kind = Other;
        bool split = false;
        int groupNo = 0;  // 0: shown as a single file
        int groupCount = 0;
        int groupBegin = 0;
        int groupLast = 0;
        int missingAt = 0;  // the group's missing numbers in m_missing, ascending
        int missingCount = 0;
    };

    pageDoc(int depth, int parentDepth, int childDepth, int startPage, QString folder, QByteArray json,
            int reserved, QObject* parent = nullptr);

    void json_parser(QByteArray json);
    void get_gpMediaList(int page);
    void loadNextPage();
    void loadPrevPage();
    void loadAnyPage(int page);
    int getNextPageNum();
    int getPrevPageNum();
    int getFileInformation(fileInfo* out, int page);

    // A copy of curr_page, total_file, total_page and m_media.
    pageRecord record() const;

    int m_depth;
    int m_parent_depth;
    int m_child_depth;
    int m_start_page;
    QString m_folder;
    pageInfo m_page_info[3];
    int curr_page = 0;
    int total_file = 0;
    int total_page = 0;
    mediaInfo m_media;
    QVector<EntryIndex> m_entries;
    QByteArray m_names;
    QVector<int> m_missing;
    QByteArray m_list;
    QByteArray m_text_index;
    int m_reserved;
};

// The JSON text inside a media-list reply, after the trailing-comma repair;
// empty when the reply holds none.  `repaired` tells whether a repair was
// made.  Exposed for the benchmark and the tests.
QByteArray mediaListJsonText(const QByteArray& reply, bool* repaired = nullptr);
