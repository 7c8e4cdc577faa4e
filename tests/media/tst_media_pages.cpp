// The page model of the media catalogue without a camera: cutting the JSON
// out of a reply and repairing it, flattening folders into pages, page
// turning with wrap-around, split recordings, burst and time-lapse groups,
// names that are not the camera's own, the media URLs, and the bounds of a
// picture taken from the camera.  Built once per program variant: pages of
// six entries in remote_ui_a, nine in remote_ui_b.
#include "camera_picture.h"
#include "media_names.h"
#include "pagedoc.h"
#include "thumbnaildata.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

namespace {

#if defined(OMBRA_VARIANT_B)
// Set in the nine-entry build; data rows use it to pick the page sizes expected there over those
// of the six-entry build.
constexpr bool kVariantB = true;
#else
constexpr bool kVariantB = false;
#endif

// One element of the list's "media" array: its "d" name, and file objects that listJson splices
// into "fs" exactly as given.
struct Folder {
    QString name;
    QList<QByteArray> files;  // file objects as JSON text
};

QByteArray file(const QString& name)
{
    // A photo object with fixed "mod" and "s" strings; the name is pasted in unescaped, so it must
    // not hold a quote or a backslash.
    return "{\"n\":\"" + name.toUtf8() + "\",\"mod\":\"1420070400\",\"s\":\"2500000\"}";
}

// The "ls" string defaults to a positive size, which makes the entry a video; lowResolution passes
// other values to see how "ls" decides the type.
QByteArray video(const QString& name, const QString& ls = QStringLiteral("1048576"))
{
    return "{\"n\":\"" + name.toUtf8() + "\",\"ls\":\"" + ls.toUtf8() + "\",\"s\":\"52428800\"}";
}

// g, t, b and l are pasted in as JSON strings and m as raw JSON. As groups_data shows, b and l are
// the first and last file numbers and m lists the numbers missing between them.
QByteArray group(const QString& name, const QByteArray& g, const QByteArray& t, const QByteArray& b,
                 const QByteArray& l, const QByteArray& m = "[]")
{
    return "{\"n\":\"" + name.toUtf8() + "\",\"g\":\"" + g + "\",\"t\":\"" + t + "\",\"b\":\"" + b +
           "\",\"l\":\"" + l + "\",\"m\":" + m + "}";
}

// With at least one folder the text always ends "}]}]}" (file object, "fs", folder, "media", top
// object), the end mark the parser looks for. With no folders it ends "[]}", and the paging rows
// expect no entries then.
QByteArray listJson(const QList<Folder>& folders)
{
    QByteArray out = "{\"id\":\"1\",\"media\":[";
    // Commas go only between elements; the trailing-comma form is built separately in
    // replies_data.
    for (int i = 0; i < folders.size(); ++i) {
        if (i > 0)
            out += ',';
        out += "{\"d\":\"" + folders[i].name.toUtf8() + "\",\"fs\":[";
        for (int j = 0; j < folders[i].files.size(); ++j) {
            if (j > 0)
                out += ',';
            out += folders[i].files[j];
        }
        out += "]}";
    }
    return out + "]}";
}

// The reply as the camera sends it: status line, headers, JSON.
QByteArray reply(const QByteArray& json)
{
    // Content-Length is the JSON's own byte count, so the headers match the body even when a row
    // passes cut or padded JSON.
    return "HTTP/1.1 200 OK\r\nDate: Thu, 01 Jan 2015 00:00:00 GMT\r\nContent-Type: application/json\r\n"
           "Content-Length: " +
           QByteArray::number(json.size()) + "\r\nConnection: close\r\n\r\n" + json;
}

// A folder of `count` photos GOPR<first>.JPG ...
Folder photos(const QString& folder, int first, int count)
{
    // Names run from `first` with four zero-padded digits: first 9 and count 5 give GOPR0009.JPG
    // to GOPR0013.JPG.
    Folder f{folder, {}};
    for (int i = 0; i < count; ++i)
        f.files << file(QStringLiteral("GOPR%1.JPG").arg(first + i, 4, 10, QLatin1Char('0')));
    return f;
}

// A JPEG of that size, one colour.
QByteArray jpegOf(int width, int height)
{
    // Format_RGB32 carries no alpha, so the JPEG writer accepts it as it is; the picture is only
    // used for its width and height.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return out;
}

// The JPEG grown to `total` bytes by comment segments after its start.
QByteArray paddedTo(const QByteArray& jpeg, int total)
{
    QByteArray padding;
    // The bytes the comment segments must add; the loop adds exactly this many, which
    // pictureBounds checks for the 4 MiB row.
    int need = total - jpeg.size();
    while (need > 0) {
        // A segment is its marker, its length and at most 65533 bytes; none
        // may be left shorter than the four bytes of an empty one.
        int take = qMin(need, 0xFFFF + 2);
        // A remainder of 1 to 3 bytes could not form a segment, so this one shrinks by four. With
        // need = 65539, take 65537 would leave 2, so take becomes 65533 and a 6-byte segment
        // follows.
        if (need - take > 0 && need - take < 4)
            take -= 4;
        // The length field counts itself but not the marker: the largest take, 65537, gives 65535,
        // the most two bytes hold.
        const int length = take - 2;
        padding +=
            QByteArray("\xFF\xFE", 2) + char(length >> 8) + char(length & 0xFF) + QByteArray(take - 4, 'c');
        need -= take;
    }
    // The segments go right after the first two bytes (the start-of-image marker), so the body
    // still begins FF D8 and ends FF D9.
    return jpeg.left(2) + padding + jpeg.mid(2);
}

// Reads only the page now loaded into m_media, as "folder/name" pairs in slot order.
QStringList pageNames(const pageDoc& doc)
{
    QStringList out;
    for (int i = 0; i < doc.m_media.media_count; ++i)
        out << doc.m_media.entry[i].media_folder + QLatin1Char('/') + doc.m_media.entry[i].media_name;
    return out;
}

}  // namespace

// Each slot with a _data twin is run once per row that twin adds; every test builds its own
// pageDoc from a reply, and none talks to a camera.
class TestMediaPages : public QObject {
    Q_OBJECT

private slots:
    void paging_data();
    void paging();
    void foldersSpanPages();
    void pageTurning_data();
    void pageTurning();
    void startPage();
    void singlePage();
    void split_data();
    void split();
    void lowResolution_data();
    void lowResolution();
    void groups_data();
    void groups();
    void unknownKindsInheritNothing();
    void replies_data();
    void replies();
    void trailingCommaLogged();
    void names_data();
    void names();
    void companionNames();
    void urls_data();
    void urls();
    void pageRecordCopy();
    void textIndexEmpty();
    void hostileLists_data();
    void hostileLists();
    void pictureBounds_data();
    void pictureBounds();
};

// Entries per page, page counts and the size of every page, for both page
// sizes; a folder whose "fs" is empty adds nothing.
void TestMediaPages::paging_data()
{
    // File counts per folder in list order; a 0 makes a folder whose "fs" is empty.
    QTest::addColumn<QList<int>>("folders");
    QTest::addColumn<int>("totalFile");
    QTest::addColumn<QList<int>>("pageSizes");

    const bool b = kVariantB;
    // 13 files on pages of six give 6, 6 and 1; on pages of nine give 9 and 4.
    QTest::newRow("13 files in 8 + 5")
        << QList<int>{8, 5} << 13 << (b ? QList<int>{9, 4} : QList<int>{6, 6, 1});
    QTest::newRow("one full page") << QList<int>{kMediaPageEntries} << kMediaPageEntries
                                   << QList<int>{kMediaPageEntries};
    QTest::newRow("one more than a page")
        << QList<int>{kMediaPageEntries + 1} << kMediaPageEntries + 1 << QList<int>{kMediaPageEntries, 1};
    // The empty folder adds nothing: 8 files give 6 and 2, or one page of 8.
    QTest::newRow("last folder empty") << QList<int>{8, 0} << 8 << (b ? QList<int>{8} : QList<int>{6, 2});
    QTest::newRow("empty folder first") << QList<int>{0, 3} << 3 << QList<int>{3};
    QTest::newRow("three small folders") << QList<int>{2, 2, 2} << 6 << QList<int>{6};
    QTest::newRow("18 in three folders")
        << QList<int>{7, 4, 7} << 18 << (b ? QList<int>{9, 9} : QList<int>{6, 6, 6});
    // Neither row has a file, so both expect no page and an empty m_media.
    QTest::newRow("no folders") << QList<int>{} << 0 << QList<int>{};
    QTest::newRow("only empty folders") << QList<int>{0, 0} << 0 << QList<int>{};
}

void TestMediaPages::paging()
{
    QFETCH(QList<int>, folders);
    QFETCH(int, totalFile);
    QFETCH(QList<int>, pageSizes);

    QList<Folder> list;
    // Numbers continue across folders so that all names form one run, GOPR0001 upward, which the
    // loop at the end checks in order.
    int number = 1;
    for (int i = 0; i < folders.size(); ++i) {
        list << photos(QStringLiteral("%1GOPRO").arg(100 + i), number, folders[i]);
        number += folders[i];
    }
    // The fourth argument is the start page, as startPage shows; the reply is parsed and that page
    // loaded during construction.
    pageDoc doc(0, 255, 1, 0, QString(), reply(listJson(list)), 0);
    QCOMPARE(doc.total_file, totalFile);
    QCOMPARE(doc.total_page, pageSizes.size());
    // The current page stays 0 even when there are no pages at all.
    QCOMPARE(doc.curr_page, 0);
    if (pageSizes.isEmpty()) {
        QCOMPARE(doc.m_media.media_count, 0);
        return;
    }
    // Every entry once, in list order, across the pages.
    QStringList seen;
    // get_gpMediaList(p) replaces m_media with page p, so each pass must collect its names before
    // the next call.
    for (int p = 0; p < pageSizes.size(); ++p) {
        doc.get_gpMediaList(p);
        QCOMPARE(doc.m_media.media_count, pageSizes[p]);
        seen << pageNames(doc);
    }
    QCOMPARE(seen.size(), totalFile);
    // Entry i across all pages must be GOPR number i + 1, which holds only if nothing is dropped,
    // repeated or reordered.
    for (int i = 0; i < seen.size(); ++i)
        QVERIFY2(seen[i].endsWith(QStringLiteral("GOPR%1.JPG").arg(i + 1, 4, 10, QLatin1Char('0'))),
                 qPrintable(seen[i]));
}

// A page may hold files of two folders: the list is not regrouped or sorted.
void TestMediaPages::foldersSpanPages()
{
    // Eight files then five: the first folder's last files share a page with the second folder's
    // first.
    const QList<Folder> list{photos(QStringLiteral("100GOPRO"), 1, 8),
                             photos(QStringLiteral("101GOPRO"), 9, 5)};
    pageDoc doc(0, 255, 1, 0, QString(), reply(listJson(list)), 0);
    if (kVariantB) {
        doc.get_gpMediaList(0);
        // The nine-entry page 0 ends with entries 8 and 9, the last of 100GOPRO and the first of
        // 101GOPRO.
        QCOMPARE(pageNames(doc).mid(7), (QStringList{"100GOPRO/GOPR0008.JPG", "101GOPRO/GOPR0009.JPG"}));
    } else {
        doc.get_gpMediaList(1);
        // Page 1 of six holds entries 7 to 12: two from the first folder, four from the second.
        QCOMPARE(pageNames(doc),
                 (QStringList{"100GOPRO/GOPR0007.JPG", "100GOPRO/GOPR0008.JPG", "101GOPRO/GOPR0009.JPG",
                              "101GOPRO/GOPR0010.JPG", "101GOPRO/GOPR0011.JPG", "101GOPRO/GOPR0012.JPG"}));
    }
}

void TestMediaPages::pageTurning_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("to");

    // Three pages.
    QTest::newRow("next from first") << 0 << "next" << 1;
    // Turning forward from the last of three pages goes back to page 0.
    QTest::newRow("next from last wraps") << 2 << "next" << 0;
    // Turning back from page 0 goes to the last page.
    QTest::newRow("prev from first wraps") << 0 << "prev" << 2;
    QTest::newRow("prev from middle") << 1 << "prev" << 0;
    QTest::newRow("any page") << 0 << "any2" << 2;
    // Page 3 does not exist among pages 0 to 2, so the level stays on page 1.
    QTest::newRow("any page past the end") << 1 << "any3" << 1;
}

void TestMediaPages::pageTurning()
{
    QFETCH(int, from);
    QFETCH(QString, operation);
    QFETCH(int, to);

    // Two full pages and two more entries, so page 2 holds just two (checked below).
    const int files = 2 * kMediaPageEntries + 2;
    pageDoc doc(0, 255, 1, 0, QString(), reply(listJson({photos(QStringLiteral("100GOPRO"), 1, files)})), 0);
    QCOMPARE(doc.total_page, 3);
    doc.loadAnyPage(from);
    QCOMPARE(doc.curr_page, from);
    // The predicted numbers are read before turning, then must equal the page the turn actually
    // reaches.
    const int predictedNext = doc.getNextPageNum();
    const int predictedPrev = doc.getPrevPageNum();
    if (operation == "next") {
        doc.loadNextPage();
        QCOMPARE(predictedNext, to);
    } else if (operation == "prev") {
        doc.loadPrevPage();
        QCOMPARE(predictedPrev, to);
    } else {
        // The digits after "any" are the page asked for: "any2" asks for page 2.
        doc.loadAnyPage(operation.mid(3).toInt());
    }
    QCOMPARE(doc.curr_page, to);
    QCOMPARE(doc.m_media.media_count, to == 2 ? 2 : kMediaPageEntries);
    // A page's first entry is file to * size + 1: page 2 of six starts at GOPR0013.JPG.
    QCOMPARE(doc.m_media.entry[0].media_name,
             QStringLiteral("GOPR%1.JPG").arg(to * kMediaPageEntries + 1, 4, 10, QLatin1Char('0')));
}

// The level opens at its start page; a start page past the list shows no
// entries until a page is turned.
void TestMediaPages::startPage()
{
    // Two full pages and one entry: pages 0 and 1 are full and page 2 holds one.
    const QByteArray list =
        reply(listJson({photos(QStringLiteral("100GOPRO"), 1, 2 * kMediaPageEntries + 1)}));
    pageDoc at2(0, -1, 1, 2, QString(), list, 0);
    QCOMPARE(at2.curr_page, 2);
    QCOMPARE(at2.m_media.media_count, 1);

    // Start page 3 is past pages 0 to 2: it is kept as the current page but loads nothing.
    pageDoc past(0, -1, 1, 3, QString(), list, 0);
    QCOMPARE(past.curr_page, 3);
    QCOMPARE(past.m_media.media_count, 0);
    // Turning forward from the page past the end wraps to page 0, which loads in full.
    past.loadNextPage();
    QCOMPARE(past.curr_page, 0);
    QCOMPARE(past.m_media.media_count, kMediaPageEntries);
}

void TestMediaPages::singlePage()
{
    // Exactly one page's worth, so there is no second page to turn to.
    pageDoc doc(0, 255, 1, 0, QString(),
                reply(listJson({photos(QStringLiteral("100GOPRO"), 1, kMediaPageEntries)})), 0);
    QCOMPARE(doc.total_page, 1);
    // With one page, next, previous and any page all leave the level on page 0.
    doc.loadNextPage();
    QCOMPARE(doc.curr_page, 0);
    doc.loadPrevPage();
    QCOMPARE(doc.curr_page, 0);
    doc.loadAnyPage(0);
    QCOMPARE(doc.curr_page, 0);
    QCOMPARE(doc.m_media.media_count, kMediaPageEntries);
}

void TestMediaPages::split_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("splits");

    // A GOPR video followed by GP01 of the same four digits is a split recording; both entries are
    // marked.
    QTest::newRow("first chapter and its sequel")
        << QStringList{"GOPR0001.MP4", "GP010001.MP4"} << QList<int>{1, 1};
    // Every chapter of one recording is marked, not only the first two.
    QTest::newRow("three chapters") << QStringList{"GOPR0004.MP4", "GP010004.MP4", "GP020004.MP4"}
                                    << QList<int>{1, 1, 1};
    QTest::newRow("video then photo") << QStringList{"GOPR0002.MP4", "GOPR0003.JPG"} << QList<int>{0, 0};
    // The video is the folder's last file, so nothing follows it to make it a chapter.
    QTest::newRow("last of folder") << QStringList{"GOPR0003.JPG", "GOPR0005.MP4"} << QList<int>{0, 0};
    // GOPR0007 starts a recording of its own, so neither video is marked.
    QTest::newRow("two separate videos") << QStringList{"GOPR0006.MP4", "GOPR0007.MP4"} << QList<int>{0, 0};
    // A photo that happens to carry the same four digits is no chapter.
    QTest::newRow("video then photo of the same number")
        << QStringList{"GOPR0008.MP4", "GOPR0008.JPG"} << QList<int>{0, 0};
}

void TestMediaPages::split()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, splits);
    Folder f{QStringLiteral("100GOPRO"), {}};
    for (const QString& n : names)
        f.files << (n.endsWith(".MP4") ? video(n) : file(n));
    pageDoc doc(0, 255, 1, 0, QString(), reply(listJson({f})), 0);
    QCOMPARE(doc.m_media.media_count, names.size());
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(doc.m_media.entry[i].media_name, names[i]);
        QCOMPARE(doc.m_media.entry[i].media_split, splits[i]);
        QCOMPARE(doc.m_media.entry[i].media_type, QString(names[i].endsWith(".MP4") ? "video" : "photo"));
    }
}

void TestMediaPages::lowResolution_data()
{
    QTest::addColumn<QString>("ls");
    QTest::addColumn<QString>("type");
    // "ls" of -1 makes the entry's type "invalid".
    QTest::newRow("-1") << "-1"
                        << "invalid";
    // A zero "ls" is "invalid" in the six-entry build and "video" in the nine-entry one.
    QTest::newRow("0") << "0" << (kVariantB ? "video" : "invalid");
    QTest::newRow("size") << "1048576"
                          << "video";
    // An empty "ls" string still reads as a video.
    QTest::newRow("empty") << ""
                           << "video";
}

void TestMediaPages::lowResolution()
{
    QFETCH(QString, ls);
    QFETCH(QString, type);
    pageDoc doc(0, 255, 1, 0, QString(),
                reply(listJson({{QStringLiteral("100GOPRO"), {video(QStringLiteral("GOPR0001.MP4"), ls)}}})),
                0);
    QCOMPARE(doc.m_media.media_count, 1);
    QCOMPARE(doc.m_media.entry[0].media_type, type);
}

void TestMediaPages::groups_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("groupNo");
    QTest::addColumn<int>("count");
    // A null type marks rows whose entry is left out of the list altogether; "photo" rows keep the
    // entry as a single file.
    QTest::addColumn<QStringList>("members");  // none: the group is left out

    // Files 1 to 5 of group 1 less the missing 3: four members. Member names are G, three group
    // digits and four file digits.
    QTest::newRow("burst with a gap")
        << group("G0010001.JPG", "1", "b", "1", "5", "[\"3\"]") << "burst" << 1 << 4
        << QStringList{"G0010001.JPG", "G0010002.JPG", "G0010004.JPG", "G0010005.JPG"};
    QTest::newRow("time lapse") << group("G0120010.JPG", "12", "t", "10", "12") << "timelapse" << 12 << 3
                                << QStringList{"G0120010.JPG", "G0120011.JPG", "G0120012.JPG"};
    // Missing numbers need not be sorted: 1 to 6 less 5 and 2 leaves 1, 3, 4 and 6.
    QTest::newRow("gaps out of order")
        << group("G0020001.JPG", "2", "b", "1", "6", "[\"5\",\"2\"]") << "burst" << 2 << 4
        << QStringList{"G0020001.JPG", "G0020003.JPG", "G0020004.JPG", "G0020006.JPG"};
    // A missing number outside 4 to 5 removes nothing, so both files stay.
    QTest::newRow("gap outside the range") << group("G0030004.JPG", "3", "b", "4", "5", "[\"9\"]") << "burst"
                                           << 3 << 2 << QStringList{"G0030004.JPG", "G0030005.JPG"};
    // Numbers sent as JSON numbers read as "" and so as a single file.
    QTest::newRow("numbers not strings")
        << QByteArray("{\"n\":\"G0040001.JPG\",\"g\":4,\"t\":\"b\",\"b\":1,\"l\":3}") << "photo" << 0 << 0
        << QStringList{};
    // Group 0 names no group: the entry stays as a photo with no members.
    QTest::newRow("group zero") << group("GOPR0009.JPG", "0", "b", "1", "3") << "photo" << 0 << 0
                                << QStringList{};
    // Only numbers that name camera files: groups 1 to 999, files 0 to 9999.
    QTest::newRow("group 999") << group("G9990001.JPG", "999", "b", "1", "2") << "burst" << 999 << 2
                               << QStringList{"G9990001.JPG", "G9990002.JPG"};
    // Four group digits cannot name a camera file, so the entry is dropped.
    QTest::newRow("group 1000") << group("G1000001.JPG", "1000", "b", "1", "2") << QString() << 0 << 0
                                << QStringList{};
    QTest::newRow("last file 9999") << group("G0059998.JPG", "5", "t", "9998", "9999") << "timelapse" << 5
                                    << 2 << QStringList{"G0059998.JPG", "G0059999.JPG"};
    // File 10000 would need five digits, so the group is dropped.
    QTest::newRow("last file 10000") << group("G0059999.JPG", "5", "t", "9999", "10000") << QString() << 0
                                     << 0 << QStringList{};
    QTest::newRow("first file 0") << group("G0060000.JPG", "6", "b", "0", "1") << "burst" << 6 << 2
                                  << QStringList{"G0060000.JPG", "G0060001.JPG"};
    // A negative first number drops the group as well.
    QTest::newRow("first file -1") << group("G0060000.JPG", "6", "b", "-1", "1") << QString() << 0 << 0
                                   << QStringList{};
}

void TestMediaPages::groups()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, type);
    QFETCH(int, groupNo);
    QFETCH(int, count);
    QFETCH(QStringList, members);

    pageDoc doc(0, 255, 1, 0, QString(), reply(listJson({{QStringLiteral("100GOPRO"), {entry}}})), 0);
    // QString() is null, unlike the "photo" rows, so this branch only takes rows whose entry must
    // be gone.
    if (type.isNull()) {
        QCOMPARE(doc.total_file, 0);
        QCOMPARE(doc.m_media.media_count, 0);
        return;
    }
    QCOMPARE(doc.total_file, 1);
    const mediaEntry& e = doc.m_media.entry[0];
    QCOMPARE(e.media_type, type);
    QCOMPARE(e.media_group_no, groupNo);
    QCOMPARE(e.media_group_count, count);
    // The members must be exactly the listed names, in rising order, with the missing numbers left
    // out.
    QCOMPARE(QStringList(e.media_group_files), members);
    // Group entries are never marked as split recordings.
    QCOMPARE(e.media_split, 0);
}

// A group whose numbers cannot name camera files is left out; a file of an
// unknown kind gets no type and never takes the one of the file before it.
void TestMediaPages::unknownKindsInheritNothing()
{
    // Seven objects: a burst, a WAV, an unknown kind "x", a last number of five digits, a negative
    // group, a first number above the last, and a video. The middle three groups are dropped,
    // leaving four.
    const Folder f{QStringLiteral("100GOPRO"),
                   {group("G0010001.JPG", "1", "b", "1", "3"), file(QStringLiteral("GOPR0002.WAV")),
                    group("G0020001.JPG", "2", "x", "1", "2"), group("G0030001.JPG", "3", "b", "1", "99999"),
                    group("G0040001.JPG", "-4", "b", "1", "2"), group("G0050007.JPG", "5", "b", "7", "3"),
                    video(QStringLiteral("GOPR0003.MP4"))}};
    pageDoc doc(0, 255, 1, 0, QString(), reply(listJson({f})), 0);
    QCOMPARE(doc.total_file, 4);
    QCOMPARE(doc.m_media.media_count, 4);
    QCOMPARE(doc.m_media.entry[0].media_type, QString("burst"));
    QCOMPARE(doc.m_media.entry[0].media_group_files.size(), 3);
    QCOMPARE(doc.m_media.entry[1].media_name, QString("GOPR0002.WAV"));
    // The WAV file is kept, but with an empty type and no group.
    QCOMPARE(doc.m_media.entry[1].media_type, QString());
    QCOMPARE(doc.m_media.entry[1].media_group_no, 0);
    // Kind "x" keeps the entry with no type; it must not take "burst" from the entry two places
    // before.
    QCOMPARE(doc.m_media.entry[2].media_type, QString());
    QCOMPARE(doc.m_media.entry[2].media_group_no, 0);
    QVERIFY(doc.m_media.entry[2].media_group_files.isEmpty());
    QCOMPARE(doc.m_media.entry[3].media_name, QString("GOPR0003.MP4"));
    QCOMPARE(doc.m_media.entry[3].media_type, QString("video"));
}

// What the camera sends around the list, and what is made of it.
void TestMediaPages::replies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("totalFile");

    const QByteArray good =
        listJson({{QStringLiteral("100GOPRO"), {file("GOPR0001.JPG"), file("GOPR0002.JPG")}},
                  {QStringLiteral("101GOPRO"), {file("GOPR0003.JPG")}}});
    // replace() changes every "}]}": each folder's last file gets a comma after it, ending
    // 100GOPRO's list as "},]}," and the whole text as "},]}]}".
    QByteArray trailing = good;
    trailing.replace("}]}", "},]}");
    QVERIFY(trailing.contains("},]}"));

    QTest::newRow("headers and list") << reply(good) << 3;
    QTest::newRow("list alone") << good << 3;
    QTest::newRow("trailing comma in every folder") << reply(trailing) << 3;
    // Bytes after the list's end are ignored, even when they are not JSON.
    QTest::newRow("bytes after the end") << reply(good) + "\r\ngarbage{]" << 3;
    // A NUL after the end cuts off what follows; inside the list, as in the next row, it spoils
    // the list.
    QTest::newRow("text after a NUL byte") << reply(good) + QByteArray(1, '\0') + "{\"media\":[]}" << 3;
    QTest::newRow("NUL byte inside the list")
        << reply(good.left(30) + QByteArray(1, '\0') + good.mid(30)) << 0;
    // Half the list has no end mark, so there is nothing to parse.
    QTest::newRow("cut in the middle") << reply(good.left(good.size() / 2)) << 0;
    // Shorter than the list's end mark: nothing beyond the text is read.
    QTest::newRow("cut after two bytes") << QByteArray("{[") << 0;
    // The same two bytes behind headers give no list either.
    QTest::newRow("cut after two bytes, with headers") << reply("{[") << 0;
    // A list broken after its files, followed by bytes beyond ASCII: the
    // parser's measure of the last token must not reach beyond the text.
    QTest::newRow("broken end, then high bytes")
        << reply(QByteArray::fromBase64(
               "eyJpYyI6IjEiLCJtZWRpYSI6W3siZCI6IjEwMEdPUFJPIiwiZnMiOlt7Im5HT1BSMDAwMS5tZWRp"
               "YSI6W3siZCI6IjEwK0dPIn1dfSxdfSxdfe3t7e3t7e3t7e3t7e3t7e3t7e3t7e3t"))
        << 0;
    // No brace anywhere, so no JSON is found.
    QTest::newRow("no brace") << QByteArray("HTTP/1.1 404 Not Found\r\n\r\n") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    // Valid JSON, but without "}]}]}" it is not taken as a list.
    QTest::newRow("brace in the first bytes, no end") << QByteArray("{\"media\":[]}") << 0;
    QTest::newRow("not JSON") << reply("{this is not json}]}]}") << 0;
    // "media" must be an array; an object gives no entries.
    QTest::newRow("media not an array") << reply("{\"media\":{\"d\":\"100GOPRO\"}}") << 0;
    // "fs" must be an array; a string gives no entries.
    QTest::newRow("files not an array") << reply("{\"media\":[{\"d\":\"100GOPRO\",\"fs\":\"x\"}]}") << 0;
    // This text ends "[]}", without the end mark, so it too gives nothing.
    QTest::newRow("empty media") << reply("{\"id\":\"1\",\"media\":[]}") << 0;
}

void TestMediaPages::replies()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, totalFile);
    pageDoc doc(0, 255, 1, 0, QString(), reply, 0);
    QCOMPARE(doc.total_file, totalFile);
    // Three files fit on one page of either size.
    QCOMPARE(doc.total_page, totalFile > 0 ? 1 : 0);
    QCOMPARE(doc.m_media.media_count, totalFile);
    // m_list keeps the reply exactly as received, headers and any trailing bytes included.
    QCOMPARE(doc.m_list, reply);
    if (totalFile > 0)
        QCOMPARE(doc.m_media.entry[totalFile - 1].media_folder, QString("101GOPRO"));
}

void TestMediaPages::trailingCommaLogged()
{
    // A trailing comma after the only file; mediaListJsonText must drop it and report that it did.
    const QByteArray list = "{\"media\":[{\"d\":\"100GOPRO\",\"fs\":[{\"n\":\"GOPR0001.JPG\"},]}]}";
    bool repaired = false;
    QCOMPARE(mediaListJsonText(list, &repaired),
             QByteArray("{\"media\":[{\"d\":\"100GOPRO\",\"fs\":[{\"n\":\"GOPR0001.JPG\"}]}]}"));
    QVERIFY(repaired);
    // These expect the given debug lines; QtTest fails the test if an expected message is never
    // emitted.
    QTest::ignoreMessage(QtDebugMsg, "pageDoc::json_parser");
    QTest::ignoreMessage(QtDebugMsg, "pageDoc::json_parser: recovery json format !!!");
    if (kVariantB) {
        // Only the nine-entry build logs the file and page totals.
        QTest::ignoreMessage(QtDebugMsg, "total_file_num :  1");
        QTest::ignoreMessage(QtDebugMsg, "total_page_num :  1");
    }
    // The reply has no headers: the JSON alone must be found, repaired and read.
    pageDoc doc(0, 255, 1, 0, QString(), list, 0);
    QCOMPARE(doc.total_file, 1);
}

// Only the camera's own form of a name reaches a page (and so a request).
void TestMediaPages::names_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");

    QTest::newRow("camera names") << "100GOPRO"
                                  << "GOPR0001.JPG" << true;
    // An underscore is allowed in both folder and file names.
    QTest::newRow("underscore") << "100_GOPRO"
                                << "GOPR_001.JPG" << true;
    QTest::newRow("lower case") << "100gopro"
                                << "gopr0001.JPG" << true;
    // A path that leaves the folder is refused.
    QTest::newRow("climbing file") << "100GOPRO"
                                   << "../../etc/x.JPG" << false;
    QTest::newRow("blank") << "100GOPRO"
                           << "GOPR 001.JPG" << false;
    QTest::newRow("two dots") << "100GOPRO"
                              << "GOPR0001.JPG.MP4" << false;
    QTest::newRow("no extension") << "100GOPRO"
                                  << "GOPR0001" << false;
    // Characters that could add parameters to a request are refused.
    QTest::newRow("query characters") << "100GOPRO"
                                      << "A.JPG&t=scr" << false;
    // A line break inside the name is refused.
    QTest::newRow("line end") << "100GOPRO"
                              << "A.JPG\r\nX: y" << false;
    QTest::newRow("percent") << "100GOPRO"
                             << "A%2F.JPG" << false;
    QTest::newRow("empty name") << "100GOPRO"
                                << "" << false;
    // A slash makes the folder a path, so it is refused.
    QTest::newRow("slash in folder") << "100GOPRO/.."
                                     << "GOPR0001.JPG" << false;
    QTest::newRow("dot in folder") << "100.GOPRO"
                                   << "GOPR0001.JPG" << false;
    QTest::newRow("empty folder") << ""
                                  << "GOPR0001.JPG" << false;
    // Letters beyond ASCII are refused.
    QTest::newRow("non-ASCII") << "100GOPRO" << QString::fromUtf8("GOPR\xc3\xa9.JPG") << false;
    // Folders and stems of up to 64 characters, extensions of up to 8.
    QTest::newRow("folder of 64") << QString(64, 'F') << "GOPR0001.JPG" << true;
    // A folder of 64 characters passes; 65 is one too many.
    QTest::newRow("folder of 65") << QString(65, 'F') << "GOPR0001.JPG" << false;
    QTest::newRow("stem of 64") << "100GOPRO" << QString(64, 'G') + ".JPG" << true;
    QTest::newRow("stem of 65") << "100GOPRO" << QString(65, 'G') + ".JPG" << false;
    QTest::newRow("extension of 8") << "100GOPRO"
                                    << "GOPR0001.ABCDEJPG" << true;
    // An extension of nine characters is refused.
    QTest::newRow("extension of 9") << "100GOPRO"
                                    << "GOPR0001.ABCDEFJPG" << false;
}

void TestMediaPages::names()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, kept);

    // The verdict of the two name checks alone must match the row.
    QCOMPARE(media::isCameraFolderName(folder) && media::isCameraFileName(name), kept);
    // The name goes through QJsonObject so quotes, line breaks and other characters arrive escaped
    // in valid JSON.
    QJsonObject badFile{{"n", name}};
    // Serialising a one-element array and cutting its brackets leaves the folder name as an
    // escaped JSON string.
    const QByteArray json =
        "{\"media\":[{\"d\":" +
        QJsonDocument(QJsonArray{folder}).toJson(QJsonDocument::Compact).mid(1).chopped(1) + ",\"fs\":[" +
        QJsonDocument(badFile).toJson(QJsonDocument::Compact) + "," + file("GOPR0099.JPG") + "]}]}";
    pageDoc doc(0, 255, 1, 0, QString(), json, 0);
    // A refused folder drops both files; a good folder with a refused name keeps only
    // GOPR0099.JPG, so 1; both good, 2.
    const int expected = media::isCameraFolderName(folder) ? (kept ? 2 : 1) : 0;
    QCOMPARE(doc.total_file, expected);
    QCOMPARE(doc.m_media.media_count, expected);
    if (kept)
        QCOMPARE(doc.m_media.entry[0].media_name, name);

    thumbnaildata catalogue;
    // The catalogue returns no URL for a name that cannot reach a page.
    QCOMPARE(catalogue.getcurrURL(folder, name).isEmpty(), !kept);
}

void TestMediaPages::companionNames()
{
    // The extension is replaced by the one given.
    QCOMPARE(media::companionName("GOPR0001.MP4", ".THM"), QString("GOPR0001.THM"));
    QCOMPARE(media::companionName("GP010001.MP4", ".LRV"), QString("GP010001.LRV"));
    // A name without a dot comes back unchanged.
    QCOMPARE(media::companionName("NODOT", ".LRV"), QString("NODOT"));
}

void TestMediaPages::urls_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("thumbnail");
    QTest::addColumn<QString>("media");

    // A video's thumbnail and media are its .THM and .LRV companions in the same folder under
    // /videos/DCIM/.
    QTest::newRow("video") << "100GOPRO"
                           << "GOPR0001.MP4"
                           << "http://10.5.5.9:8080/videos/DCIM/100GOPRO/GOPR0001.THM"
                           << "http://10.5.5.9:8080/videos/DCIM/100GOPRO/GOPR0001.LRV";
    QTest::newRow("chapter") << "101GOPRO"
                             << "GP020003.MP4"
                             << "http://10.5.5.9:8080/videos/DCIM/101GOPRO/GP020003.THM"
                             << "http://10.5.5.9:8080/videos/DCIM/101GOPRO/GP020003.LRV";
    // Photos go through the metadata request; the media URL adds "&t=scr".
    QTest::newRow("photo") << "100GOPRO"
                           << "GOPR0002.JPG"
                           << "http://10.5.5.9:8080//gp/gpMediaMetadata?p=100GOPRO/GOPR0002.JPG"
                           << "http://10.5.5.9:8080//gp/gpMediaMetadata?p=100GOPRO/GOPR0002.JPG&t=scr";
    QTest::newRow("group member") << "100GOPRO"
                                  << "G0010004.JPG"
                                  << "http://10.5.5.9:8080//gp/gpMediaMetadata?p=100GOPRO/G0010004.JPG"
                                  << "http://10.5.5.9:8080//gp/gpMediaMetadata?p=100GOPRO/G0010004.JPG&t=scr";
    // A lower-case extension matches neither form, so both URLs are empty.
    QTest::newRow("lower case extension") << "100GOPRO"
                                          << "GOPR0003.jpg"
                                          << ""
                                          << "";
    QTest::newRow("other kind") << "100GOPRO"
                                << "GOPR0004.WAV"
                                << ""
                                << "";
    // An empty name gives empty URLs.
    QTest::newRow("empty name") << "100GOPRO"
                                << ""
                                << ""
                                << "";
}

void TestMediaPages::urls()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, thumbnail);
    QFETCH(QString, media);
    thumbnaildata catalogue;
    QCOMPARE(catalogue.getcurrURL(folder, name), thumbnail);
    QCOMPARE(catalogue.getcurrMedia(folder, name), media);
}

void TestMediaPages::pageRecordCopy()
{
    // Start page 1; nine photos and a two-file time lapse make ten entries.
    pageDoc doc(0, 255, 1, 1, QString(),
                reply(listJson(
                    {{QStringLiteral("100GOPRO"),
                      {file("GOPR0001.JPG"), file("GOPR0002.JPG"), file("GOPR0003.JPG"), file("GOPR0004.JPG"),
                       file("GOPR0005.JPG"), file("GOPR0006.JPG"), file("GOPR0007.JPG"), file("GOPR0008.JPG"),
                       file("GOPR0009.JPG"), group("G0010001.JPG", "1", "t", "1", "2")}}})),
                0);
    // record() returns a pageRecord value, checked again after the level changes below.
    const pageDoc::pageRecord r = doc.record();
    QCOMPARE(r.curr_page, 1);
    QCOMPARE(r.total_file, 10);
    // Ten entries make two pages in either build: 6 + 4, or 9 + 1.
    QCOMPARE(r.total_page, kVariantB ? 2 : 2);
    // Page 1 holds the four entries after six, or the one after nine.
    QCOMPARE(r.m_media.media_count, kVariantB ? 1 : 4);
    // The time lapse is the list's tenth entry and so the last on page 1 in either build.
    const mediaEntry& last = r.m_media.entry[r.m_media.media_count - 1];
    QCOMPARE(last.media_type, QString("timelapse"));
    QCOMPARE(QStringList(last.media_group_files), (QStringList{"G0010001.JPG", "G0010002.JPG"}));
    // The copy stays as it was when the level turns a page.
    doc.loadNextPage();
    // From page 1 of two, turning forward wraps to page 0.
    QCOMPARE(doc.curr_page, 0);
    // The record taken before the turn still shows page 1.
    QCOMPARE(r.curr_page, 1);
}

void TestMediaPages::textIndexEmpty()
{
    pageDoc doc(0, 255, 1, 0, QString(), reply(listJson({photos("100GOPRO", 1, 3)})), 0);
    // Room for one page of entries.
    fileInfo out[kMediaPageEntries];
    // Asking with 0 gives back 0 and leaves m_text_index empty.
    QCOMPARE(doc.getFileInformation(out, 0), 0);
    QVERIFY(doc.m_text_index.isEmpty());
    thumbnaildata catalogue;
    // isDIR answers 'X' for a file name.
    QCOMPARE(catalogue.isDIR("GOPR0001.JPG"), 'X');
}

namespace {

// A list of three photos in one folder; the second file object carries
// `extra` (members as JSON text) after its name.
QByteArray hostileList(const QByteArray& extra)
{
    // The second object's members follow its name and a comma, so `extra` must be one or more JSON
    // members with no trailing comma.
    return "{\"id\":\"1\",\"media\":[{\"d\":\"100GOPRO\",\"fs\":[{\"n\":\"GOPR0001.JPG\"},{\"n\":\"GOPR0002."
           "JPG\"," +
           extra + "},{\"n\":\"GOPR0003.JPG\"}]}]}";
}

// The entries of the first page as "name:group count".
QStringList pageSummary(const pageDoc& doc)
{
    // Covers only the page loaded now, which in hostileLists is the first.
    QStringList out;
    for (int i = 0; i < doc.m_media.media_count; ++i)
        out << doc.m_media.entry[i].media_name + QLatin1Char(':') +
                   QString::number(doc.m_media.entry[i].media_group_count);
    return out;
}

}  // namespace

// Lists a hostile peer might send, and the pages made of each: nesting is
// bounded, a number in a place that takes text reads as no text, a repeated
// key takes its last value, malformed UTF-8 or a cut list gives no pages,
// and bytes behind the list's end ("}]}]}") are cut off.
void TestMediaPages::hostileLists_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("totalFile");
    QTest::addColumn<QStringList>("firstPage");

    // What the first page shows when every file is kept.
    const QStringList three{"GOPR0001.JPG:0", "GOPR0002.JPG:0", "GOPR0003.JPG:0"};
    // What it shows when the second file alone is dropped.
    const QStringList two{"GOPR0001.JPG:0", "GOPR0003.JPG:0"};
    const QByteArray good = hostileList("\"s\":\"1\"");

    // Nesting: the file object lies five levels deep.
    QTest::newRow("arrays to the depth limit")
        << reply(hostileList("\"x\":" + QByteArray(1019, '[') + QByteArray(1019, ']'))) << 3 << three;
    // With the file object five levels deep, 1019 more arrays reach 1024 levels and are taken;
    // 1020 reach 1025 and spoil the whole list.
    QTest::newRow("arrays past the depth limit")
        << reply(hostileList("\"x\":" + QByteArray(1020, '[') + QByteArray(1020, ']'))) << 0 << QStringList();
    // Objects count toward the same depth limit as arrays.
    QTest::newRow("objects past the depth limit")
        << reply(hostileList("\"x\":" + QByteArray("{\"a\":").repeated(1020) + '1' + QByteArray(1020, '}')))
        << 0 << QStringList();
    // No end mark and unbounded depth: nothing is read.
    QTest::newRow("deep nesting never closed")
        << reply(hostileList("\"x\":" + QByteArray(100000, '['))) << 0 << QStringList();
    // The deep nesting lies after the end mark and is cut off before parsing.
    QTest::newRow("deep nesting behind the end") << reply(good) + QByteArray(100000, '[') << 3 << three;

    // Numbers: every value is read as text, but a number must still be one
    // the parser takes: not outside double's range, nor so small that it
    // reads 0 without being 0; a missing digit before or after the point
    // is taken.
    const struct {
        // A number the parser refuses spoils the whole list, not just its entry.
        const char* name;
        QByteArray text;
        bool taken;
    } numbers[] = {
        {"above double's range", "1e400", false},
        {"below double's range", "-1e400", false},
        {"just above double's range", "1.7976931348623159e308", false},
        {"double's largest", "1.7976931348623157e308", true},
        {"too small for a double", "1e-400", false},
        {"below the smallest subnormal", "2.4e-324", false},
        {"subnormal", "1e-320", true},
        {"zero, small exponent", "0e-400", true},
        {"30 digits", "123456789012345678901234567890", true},
        {"5000 digits", QByteArray(5000, '9'), false},
        {"400 zeros and an exponent", '1' + QByteArray(400, '0') + "e-400", true},
        {"minus zero", "-0", true},
        {"no digit after the point", "1.", true},
        {"no digit before the point", ".5", true},
        {"minus, no digit before the point", "-.5", true},
        {"point and exponent", "1.e5", true},
        {"no exponent digits", "1e", false},
        {"exponent sign only", "1e+", false},
        {"point only", ".", false},
        {"minus only", "-", false},
        {"leading zero", "01", false},
        {"two zeros", "00", false},
        {"plus", "+1", false},
        {"NaN", "NaN", false},
        {"two points", "1.5.5", false},
        {"two minus", "--1", false},
        {"hexadecimal", "0x10", false},
    };
    // Each number becomes the value of an extra key "x" on the second file.
    for (const auto& n : numbers)
        QTest::newRow(n.name) << reply(hostileList("\"x\":" + n.text)) << (n.taken ? 3 : 0)
                              << (n.taken ? three : QStringList());
    // A name that is not text reads as no name, so that file is dropped.
    QTest::newRow("name a number") << reply(hostileList("\"n\":1.5e300")) << 2 << two;
    // A group number that is not text reads as "", as if the file had no group: three single
    // files.
    QTest::newRow("group a huge number")
        << reply(hostileList("\"g\":123456789012345678901234567890,\"t\":\"b\",\"b\":\"1\",\"l\":\"2\"")) << 3
        << three;
    // 4294967297 does not fit an int, so the file is kept with no members.
    QTest::newRow("group number past int")
        << reply(hostileList("\"g\":\"4294967297\",\"t\":\"b\",\"b\":\"1\",\"l\":\"2\"")) << 3 << three;
    // A last number beyond int drops that file.
    QTest::newRow("last number past int")
        << reply(hostileList("\"g\":\"1\",\"t\":\"b\",\"b\":\"1\",\"l\":\"2147483648\"")) << 2 << two;

    // Repeated keys.
    QTest::newRow("media twice")
        << reply(
               "{\"media\":[{\"d\":\"100GOPRO\",\"fs\":[{\"n\":\"GOPR0001.JPG\"},{\"n\":\"GOPR0002.JPG\"}]}],"
               "\"media\":[{\"d\":\"101GOPRO\",\"fs\":[{\"n\":\"GOPR0003.JPG\"}]}]}")
        << 1 << QStringList{"GOPR0003.JPG:0"};
    // The last "media" is text, so there is no array of folders at all.
    QTest::newRow("media an array, then text")
        << reply("{\"media\":[{\"d\":\"100GOPRO\",\"fs\":[{\"n\":\"GOPR0001.JPG\"}]}],\"media\":\"x\"}") << 0
        << QStringList();
    // The last "n" is a number, so the file has no name and is dropped.
    QTest::newRow("name, then a number")
        << reply(hostileList("\"n\":[\"GOPR0009.JPG\"],\"n\":7")) << 2 << two;
    // The later string wins over the array, giving GOPR0009.JPG in the second place.
    QTest::newRow("array, then a name") << reply(hostileList("\"n\":[1],\"n\":\"GOPR0009.JPG\"")) << 3
                                        << QStringList{"GOPR0001.JPG:0", "GOPR0009.JPG:0", "GOPR0003.JPG:0"};
    // The second "m" wins: 1 to 5 less 2 and 4 leaves 1, 3 and 5, three members.
    QTest::newRow("missing numbers twice")
        << reply(hostileList(
               "\"g\":\"1\",\"t\":\"b\",\"b\":\"1\",\"l\":\"5\",\"m\":[\"3\"],\"m\":[\"2\",\"4\"]"))
        << 3 << QStringList{"GOPR0001.JPG:0", "GOPR0002.JPG:3", "GOPR0003.JPG:0"};
    // The second "fs" wins; its nested array is not a file object and adds nothing, leaving
    // GOPR0002.JPG.
    QTest::newRow("files twice")
        << reply(
               "{\"media\":[{\"d\":\"100GOPRO\",\"fs\":[{\"n\":\"GOPR0001.JPG\"}],\"fs\":[[{\"a\":1}],"
               "{\"n\":\"GOPR0002.JPG\"}]}]}")
        << 1 << QStringList{"GOPR0002.JPG:0"};
    // Ten thousand repeats of one key are taken, and the last, a plain 1, is the value kept.
    QTest::newRow("same key 10000 times")
        << reply(hostileList(QByteArray("\"x\":[[1]],").repeated(10000) + "\"x\":1")) << 3 << three;

    // Text.
    const struct {
        // Each sequence below is malformed UTF-8; it spoils the list whether in a value or in a
        // key.
        const char* name;
        QByteArray bytes;
    } badUtf8[] = {
        {"overlong", "\xc0\xaf"},
        {"surrogate in UTF-8", "\xed\xa0\x80"},
        {"above U+10FFFF", "\xf4\x90\x80\x80"},
        {"sequence cut short", "\xe2\x82"},
        {"lone continuation byte", "\x80"},
        {"byte FF", "\xff"},
    };
    // Each sequence yields two rows: in a value, and as a key.
    for (const auto& b : badUtf8) {
        QTest::newRow(qPrintable(QStringLiteral("value: %1").arg(b.name)))
            << reply(hostileList("\"x\":\"a" + b.bytes + "\"")) << 0 << QStringList();
        QTest::newRow(qPrintable(QStringLiteral("key: %1").arg(b.name)))
            << reply(hostileList("\"" + b.bytes + "\":\"1\"")) << 0 << QStringList();
    }
    // Malformed bytes in the headers lie outside the JSON and do no harm.
    QTest::newRow("bad UTF-8 in the headers") << "HTTP/1.1 200 \xff\xfe\r\n\r\n" + good << 3 << three;
    // Bytes after the end mark are cut off before the text is decoded.
    QTest::newRow("bad UTF-8 behind the end") << reply(good) + "\xff\xfe" << 3 << three;
    QTest::newRow("multi-byte text") << reply(hostileList("\"x\":\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\""))
                                     << 3 << three;
    QTest::newRow("escaped lone surrogate") << reply(hostileList("\"x\":\"\\udc00\\ud800\"")) << 3 << three;
    // The decoded NUL is not allowed in a name, so that file is dropped.
    QTest::newRow("escaped NUL in a name") << reply(hostileList("\"n\":\"GOPR\\u00000.JPG\"")) << 2 << two;
    // Escapes decode to GOPR0002.JPG, a name the camera uses, so the file is kept.
    QTest::newRow("escaped name") << reply(hostileList("\"n\":\"\\u0047OPR0002\\u002eJPG\"")) << 3 << three;
    QTest::newRow("non-character") << reply(hostileList("\"x\":\"\xef\xbf\xbf\"")) << 3 << three;
    // The parser takes control characters in strings and any character
    // escaped, but not a bad \u escape.
    QTest::newRow("control characters") << reply(hostileList("\"x\":\"a\tb\x01\x1f\"")) << 3 << three;
    // The list is taken, but a name holding a control character is dropped.
    QTest::newRow("control character in a name") << reply(hostileList("\"n\":\"GOPR\x01"
                                                                      "002.JPG\""))
                                                 << 2 << two;
    // An escape the parser does not know is taken, as is an escaped control character.
    QTest::newRow("unknown escape") << reply(hostileList("\"x\":\"\\x\\q\\\x01\"")) << 3 << three;
    // The escaped G and 2 read as themselves, so the name reads GOPR0002.JPG and is kept.
    QTest::newRow("unknown escape in a name")
        << reply(hostileList("\"n\":\"\\GOPR000\\2.JPG\"")) << 3 << three;
    // An escaped byte beyond ASCII leaves the bytes after it, here a lone continuation byte, to be
    // read as UTF-8.
    QTest::newRow("escaped multi-byte character")
        << reply(hostileList("\"x\":\"\\\xc3\xa9\"")) << 0 << QStringList();
    QTest::newRow("short unicode escape") << reply(hostileList("\"x\":\"\\u12\"")) << 0 << QStringList();
    // A byte beyond ASCII escaped on its own is a character of its own;
    // what follows it must still be UTF-8.
    QTest::newRow("escaped lone continuation byte") << reply(hostileList("\"x\":\"\\\x96\"")) << 3 << three;
    // The escaped lead byte stands alone, so the following "a" is read as plain ASCII.
    QTest::newRow("escaped lead byte, then ASCII") << reply(hostileList("\"x\":\"\\\xc3"
                                                                        "a\""))
                                                   << 3 << three;
    // An escaped byte FF in a key is taken.
    QTest::newRow("escaped byte FF in a key") << reply(hostileList("\"\\\xff\":\"1\"")) << 3 << three;
    // The escaped byte is taken but makes the name unlike the camera's, so that file is dropped.
    QTest::newRow("escaped byte in a name") << reply(hostileList("\"n\":\"GOPR\\\x96"
                                                                 "002.JPG\""))
                                            << 2 << two;
    QTest::newRow("bad unicode escape") << reply(hostileList("\"x\":\"\\u00zz\"")) << 0 << QStringList();

    // Cut lists.
    for (const int cut : {1, 20, 40, 60, int(good.size()) - 5, int(good.size()) - 1})
        QTest::newRow(qPrintable(QStringLiteral("cut at %1").arg(cut)))
            << reply(good.left(cut)) << 0 << QStringList();
    // Cutting at the end mark inside the string leaves an unterminated string, so nothing is read.
    QTest::newRow("end mark inside a string") << reply(hostileList("\"x\":\"}]}]}\"")) << 0 << QStringList();
    // The list ends at the first "}]}]}": what follows is cut off.
    QTest::newRow("two lists") << reply(good + good) << 3 << three;
    // The '[' before the list and the ']' after its end mark both stay out of what is parsed.
    QTest::newRow("list inside an array") << reply('[' + good + ']') << 3 << three;
    // Valid JSON followed by "{}" still lacks the end mark.
    QTest::newRow("list without its end mark") << reply("{\"media\":[]} {}") << 0 << QStringList();
    QTest::newRow("literals") << reply(hostileList("\"x\":[true,false,null]")) << 3 << three;
    // A literal cut short spoils the list.
    QTest::newRow("bad literal") << reply(hostileList("\"x\":tru")) << 0 << QStringList();
    // A string followed by a colon is no element of an array.
    QTest::newRow("key and value in an array")
        << reply(hostileList("\"x\":[\"a\":1}]")) << 0 << QStringList();
    // A bare member inside "fs" is not an array element, so the list gives nothing.
    QTest::newRow("key and value in the files")
        << reply(
               "{\"media\":[{\"d\":\"100GOPRO\",\"fs\":[{\"n\":\"GOPR0001.JPG\"},\"n\":\"GOPR0002.JPG\"}]}]}")
        << 0 << QStringList();
}

void TestMediaPages::hostileLists()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, totalFile);
    QFETCH(QStringList, firstPage);
    // All rows use start page 0, so pageSummary shows page 0.
    pageDoc doc(0, 255, 1, 0, QString(), reply, 0);
    QCOMPARE(doc.total_file, totalFile);
    QCOMPARE(pageSummary(doc), firstPage);
    // Every page can be turned to.
    for (int i = 0; i < doc.total_page; ++i)
        doc.loadNextPage();
    // Turning forward total_page times must come back to page 0, whatever the count; with no pages
    // the loop does not run.
    QCOMPARE(doc.curr_page, 0);
}

// A camera picture is decoded only within its bounds: 4096 pixels a side,
// 8 Mi pixels in all, 4 MiB of bytes.
void TestMediaPages::pictureBounds_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QSize>("size");  // invalid: refused
    // 4096 is the widest side allowed; one more pixel is refused.
    QTest::newRow("4096 wide") << jpegOf(4096, 8) << QSize(4096, 8);
    QTest::newRow("4097 wide") << jpegOf(4097, 8) << QSize();
    QTest::newRow("4096 high") << jpegOf(8, 4096) << QSize(8, 4096);
    QTest::newRow("4097 high") << jpegOf(8, 4097) << QSize();
    // 2048 × 4096 is exactly 8 Mi (8388608) pixels; 2049 × 4096 is 8392704 and is refused.
    QTest::newRow("8 Mi pixels") << jpegOf(2048, 4096) << QSize(2048, 4096);
    QTest::newRow("a column past 8 Mi pixels") << jpegOf(2049, 4096) << QSize();
    const QByteArray small = jpegOf(64, 48);
    // The same 64 × 48 picture at exactly 4194304 bytes is decoded; one byte more is refused by
    // size alone.
    QTest::newRow("4 MiB") << paddedTo(small, 4 * 1024 * 1024) << QSize(64, 48);
    QTest::newRow("4 MiB and a byte") << paddedTo(small, 4 * 1024 * 1024 + 1) << QSize();
}

void TestMediaPages::pictureBounds()
{
    QFETCH(QByteArray, body);
    QFETCH(QSize, size);
    // The padding must keep the JPEG's start and end markers, or a refusal could come from a
    // broken file.
    QVERIFY(body.startsWith("\xFF\xD8") && body.endsWith("\xFF\xD9"));
    // Only the 4 MiB row has this size; it must hit the limit exactly.
    if (size == QSize(64, 48))
        QCOMPARE(body.size(), 4 * 1024 * 1024);
    // A refused picture yields an empty result whose size is 0 × 0.
    QCOMPARE(media::decodeCameraImage(body).size(), size.isValid() ? size : QSize(0, 0));
}

// Runs the tests under a QCoreApplication; no GUI application is set up.
QTEST_GUILESS_MAIN(TestMediaPages)
#include "tst_media_pages.moc"
