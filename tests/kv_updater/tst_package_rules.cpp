// What a firmware package may name: package files, list lines, checksum
// lists and the members of its archive, and the archive reader that the
// member check rests on (against archives made by the real tar too).
#include "package_rules.h"
#include "root_files.h"
#include "tar_listing.h"
#include "tar_reference.h"
#include "updater_fixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using updater_test::TarWriter;

// Qt Test suite whose private slots come in pairs: each X_data slot fills a table of named rows,
// and X runs once per row, pulling the columns with QFETCH. The private static helpers turn
// archive bytes into reader results or verdicts, patch header fields, and build member lists
// directly for the step-count checks.
class tst_package_rules : public QObject {
    Q_OBJECT

private:
    // The archive's members as the reader finds them in a file of these
    // bytes; false with the reader's reason when it refuses them.
    static bool readArchive(const QByteArray& archive, QList<tar_listing::Entry>* entries, QString* why)
    {
        // QTemporaryDir removes the folder and its file when it goes out of scope, so the archive
        // exists only during this call. That is long enough, since the reader finishes before the
        // return.
        QTemporaryDir dir;
        QFile f(dir.filePath("a.tar"));
        // A short write counts as a failure too. The reason is filled in so that a caller's
        // QVERIFY2 prints something other than an empty message.
        if (!f.open(QIODevice::WriteOnly) || f.write(archive) != archive.size()) {
            *why = QStringLiteral("the test could not write the archive");
            return false;
        }
        // Closing flushes the bytes to disk before tar_listing::read opens the file again by its
        // name.
        f.close();
        return tar_listing::read(f.fileName(), entries, why);
    }

    // An empty result means accepted. A refusal by the reader comes back prefixed with
    // "unreadable: ", and a refusal by the rules as checkMembers's own text. Either kind makes the
    // members slot see a non-empty verdict and count the archive as refused, while the message
    // still tells which stage refused it.
    static QString membersVerdict(const QByteArray& archive)
    {
        QList<tar_listing::Entry> entries;
        QString why;
        if (!readArchive(archive, &entries, &why))
            return QStringLiteral("unreadable: ") + why;
        return package_rules::checkMembers(entries);
    }

    // The archive with a field of its first header replaced, and the
    // header's checksum made anew.
    static QByteArray withField(QByteArray archive, int offset, const QByteArray& value)
    {
        // Replacing exactly value.size() bytes keeps the archive's length, so later headers stay
        // on their 512-byte boundaries. Offsets are those of the first header: 124 for the size
        // field, 345 for the prefix.
        archive.replace(offset, value.size(), value);
        // While the sum is taken, the checksum field itself counts as eight blanks. It is blanked
        // before summing, or the old checksum would feed into the new one.
        archive.replace(148, 8, QByteArray(8, ' '));
        // Each of the 512 header bytes counts as unsigned. The sum is at most 512 × 255 = 130560,
        // which is 377000 in octal, so six digits always hold it.
        unsigned sum = 0;
        for (int i = 0; i < 512; ++i)
            sum += static_cast<unsigned char>(archive.at(i));
        // Six octal digits, a NUL and a blank, as tar writes it.
        archive.replace(148, 8, QByteArray::number(sum, 8).rightJustified(6, '0') + QByteArray("\0 ", 2));
        // The archive came in by value, so the caller's bytes stay as they were and this patched
        // copy is the result.
        return archive;
    }

    // Checks `count` members of a kind (see checkGrowsLinearly) and a link
    // that climbs out after them: the check refuses it, in at most
    // `stepsPerMember` steps a member, and the last member of the kind is
    // of the kind `last`.
    static void checkTakesLinearSteps(const QString& kind, int count, qint64 stepsPerMember, int last)
    {
        using tar_listing::Type;
        // The members are built as reader entries, not written to an archive, so only checkMembers
        // and treeOf are measured, without the reader's work.
        QList<tar_listing::Entry> entries;
        // typeFlag follows the type as tar writes it: '0' for a file, '1' for a hard link and '2'
        // for anything else, which here is only a symbolic link.
        auto add = [&](const QString& name, Type type, const QString& link) {
            tar_listing::Entry entry;
            entry.name = name;
            entry.type = type;
            entry.typeFlag = type == Type::File ? '0' : type == Type::HardLink ? '1' : '2';
            entry.link = link;
            entries << entry;
        };
        // Every chain ends at f0, a plain file, or at s0, a symbolic link to it. These two fixed
        // ends give the last member its kind.
        add("./root/f0", Type::File, QString());
        add("./root/s0", Type::SymLink, "f0");
        // This builds members m1 to m<count>. `before` names the previous member; for i = 1 that
        // would be m0, a name not in the list, so the first member of a hard chain names f0 or s0
        // instead.
        for (int i = 1; i <= count; ++i) {
            const QString name = QStringLiteral("./root/m%1").arg(i);
            const QString before = QStringLiteral("./root/m%1").arg(i - 1);
            // "hard chain": m1 names f0, m2 names m1, and so on. "hard to one": every member names
            // f0. "hard chain to a link": the same chain, but m1 names s0. Otherwise the members
            // are symbolic links each naming the next, with every 40th and the last naming f0. For
            // count 100: m1 → m2 … m40 → f0, m41 → … m80 → f0, m81 → … m100 → f0. No chain is
            // longer than 40.
            if (kind == "hard chain")
                add(name, Type::HardLink, i == 1 ? QStringLiteral("./root/f0") : before);
            else if (kind == "hard to one")
                add(name, Type::HardLink, QStringLiteral("./root/f0"));
            else if (kind == "hard chain to a link")
                add(name, Type::HardLink, i == 1 ? QStringLiteral("./root/s0") : before);
            else
                add(name, Type::SymLink,
                    i % 40 == 0 || i == count ? QStringLiteral("f0") : QStringLiteral("m%1").arg(i + 1));
        }
        // zz comes last and climbs from root through the top and above it. The expected refusal
        // therefore proves the check went through every member before it, so the steps counted
        // cover the whole list.
        add("./root/zz", Type::SymLink, "../../etc");
        // checkMembers fills this through the pointer it is given.
        qint64 steps = 0;
        QCOMPARE(package_rules::checkMembers(entries, &steps),
                 QStringLiteral("link root/zz points outside the tree: ../../etc"));
        // entries.size() is count plus three: f0, s0 and zz. For example, 40,000 hard links at 16
        // steps a member allow 640,048 steps. The compare after this uses treeOf as a lookup by
        // member path without the leading "./". Its result's kind, cast to int, must equal the
        // Node::Kind the data row names.
        QVERIFY2(steps <= stepsPerMember * entries.size(),
                 qPrintable(QStringLiteral("%1 steps for %2 members").arg(steps).arg(entries.size())));
        // And the last member is what its chain ends at.
        QCOMPARE(int(package_rules::treeOf(entries)(QStringLiteral("root/m%1").arg(count)).kind), last);
    }

    // A size field (12 bytes) in base-256: 0x80, then the value big-endian.
    static QByteArray base256(quint64 value)
    {
        // The first byte, 0x80, marks the field as base-256. The other eleven bytes hold the value
        // big-endian, lowest byte last. For 1300 (0x514), byte 11 is 0x14, byte 10 is 0x05 and
        // bytes 1 to 9 are zero. Eleven bytes hold 88 bits, so any quint64 fits.
        QByteArray field(12, '\0');
        field[0] = char(0x80);
        for (int i = 11; i > 0; --i, value >>= 8)
            field[i] = char(value & 0xFF);
        return field;
    }

private slots:
    void packageName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("running");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("t5 series") << "t5_107.bin" << 105 << true << 107 << "t5_107";
        QTest::newRow("any case") << "T5_107.BIN" << 105 << true << 107 << "T5_107";
        QTest::newRow("lower running version") << "t5_099.bin" << 0 << true << 99 << "t5_099";
        QTest::newRow("t5 series after 105") << "t5_107.bin" << 106 << false << 0 << "t5_107.";
        QTest::newRow("plus series") << "t5+_110.bin" << 106 << true << 110 << "t5+_110";
        QTest::newRow("plus series any case") << "T5+_110.Bin" << 110 << true << 110 << "T5+_110";
        QTest::newRow("plus series up to 105") << "t5+_107.bin" << 105 << false << 0 << "t5+_10";
        // The wildcard takes any three characters; those that are no
        // digits read as version 0 (lower than any running version).
        QTest::newRow("letters for digits") << "t5_abc.bin" << 105 << true << 0 << "t5_abc";
        // The version is read from the three characters after the stem's underscore even where the
        // name as a whole is refused: "t5_1077.bin" yields 107 yet fails the pattern.
        QTest::newRow("four digits") << "t5_1077.bin" << 105 << false << 107 << "t5_107";
        QTest::newRow("two digits") << "t5_10.bin" << 105 << false << 0 << "t5_10.";
        // A space fills a wildcard place and the name is accepted, while a slash in the same place
        // gets the name refused. Both read as version 0.
        QTest::newRow("a space") << "t5_1 7.bin" << 105 << true << 0 << "t5_1 7";
        QTest::newRow("plus series, letters") << "t5+_1x0.bin" << 106 << true << 0 << "t5+_1x0";
        QTest::newRow("trailing text") << "t5_107.bin.bak" << 105 << false << 107 << "t5_107";
        // With one leading character, the three places read are "_10", which are not all digits,
        // so the version is 0.
        QTest::newRow("leading text") << "xt5_107.bin" << 105 << false << 0 << "xt5_10";
        QTest::newRow("a slash") << "t5_1/7.bin" << 105 << false << 0 << "t5_1/7";
    }

    // All three functions run on the same name and running version, so acceptance, version and
    // prefix are checked against one reading of each row.
    void packageName()
    {
        QFETCH(QString, name);
        QFETCH(int, running);
        QFETCH(bool, accepted);
        QFETCH(int, version);
        QFETCH(QString, prefix);
        QCOMPARE(package_rules::isPackageName(name, running), accepted);
        QCOMPARE(package_rules::packageVersion(name, running), version);
        QCOMPARE(package_rules::packagePrefix(name, running), prefix);
    }

    void patternAndTwin()
    {
        // Only the series changes with the running version: 105 and below take the t5_ form, 106
        // the t5+_ form.
        QCOMPARE(package_rules::packagePattern(105), QStringLiteral("t5_???.bin"));
        QCOMPARE(package_rules::packagePattern(106), QStringLiteral("t5+_???.bin"));
        // The twin of a t5_ name is its plus-series name, with '+' inserted after "t5" and the
        // case of the rest kept. A name already in the plus series has no twin and gives an empty
        // string.
        QCOMPARE(package_rules::twinName("t5_107.bin"), QStringLiteral("t5+_107.bin"));
        QCOMPARE(package_rules::twinName("T5_107.BIN"), QStringLiteral("T5+_107.BIN"));
        QCOMPARE(package_rules::twinName("t5+_107.bin"), QString());
    }

    // The version comes from the three digits after "kv_" at the end of the path. The text puts
    // dots between the digits of the version written as three digits, so 99 reads "0.9.9" and 110
    // reads "1.1.0". A path with no such digits, or with a letter among them, gives 0.
    void versions_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("text");
        QTest::newRow("105") << "/root/kv_105" << 105 << "1.0.5";
        QTest::newRow("106") << "/root/kv_106" << 106 << "1.0.6";
        QTest::newRow("110") << "/root/kv_110" << 110 << "1.1.0";
        QTest::newRow("leading zero") << "/root/kv_099" << 99 << "0.9.9";
        QTest::newRow("no link") << "" << 0 << "0.0.0";
        QTest::newRow("no digits") << "/root/start" << 0 << "0.0.0";
        QTest::newRow("a letter among them") << "/root/kv_1a5" << 0 << "0.0.0";
    }

    void versions()
    {
        QFETCH(QString, path);
        QFETCH(int, version);
        QFETCH(QString, text);
        // versionText is given the expected version, not the result of versionOfPath, so a wrong
        // reading of the path fails the first compare alone.
        QCOMPARE(package_rules::versionOfPath(path), version);
        QCOMPARE(package_rules::versionText(version), text);
    }

    // A line must be an absolute path whose parts are all non-empty and none of them "." or "..".
    // A final slash marks a folder. Glob characters, the backslash and control characters (those
    // below the space, and delete) are refused. "..." is a plain name, since only the exact parts
    // "." and ".." are refused.
    void listLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a file") << "/root/app" << true;
        QTest::newRow("a folder with its slash") << "/root/dir/" << true;
        QTest::newRow("a space in a name") << "/root/my app" << true;
        QTest::newRow("a dot in a name") << "/root/.profile" << true;
        QTest::newRow("the root") << "/" << false;
        QTest::newRow("relative") << "root/app" << false;
        QTest::newRow("up") << "/root/../etc/passwd" << false;
        QTest::newRow("up at the end") << "/root/.." << false;
        QTest::newRow("up from the root") << "/.." << false;
        QTest::newRow("a dot part") << "/root/./app" << false;
        QTest::newRow("double slash") << "//root/app" << false;
        QTest::newRow("empty part") << "/root//app" << false;
        QTest::newRow("star") << "/root/*" << false;
        QTest::newRow("question mark") << "/root/ap?" << false;
        QTest::newRow("brackets") << "/root/[ab]pp" << false;
        QTest::newRow("backslash") << "/root/a\\pp" << false;
        QTest::newRow("tab") << "/root/a\tpp" << false;
        QTest::newRow("carriage return") << "/root/app\r" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a shell command") << "; rm -rf /" << false;
        // The control characters end below the space and at delete.
        QTest::newRow("the last control character below the space") << "/root/a\x1fpp" << false;
        QTest::newRow("delete") << "/root/a\x7fpp" << false;
        QTest::newRow("a tilde, the character before delete") << "/root/a~pp" << true;
        QTest::newRow("three dots") << "/root/..." << true;
    }

    void listLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, accepted);
        // An empty reason means the line is accepted; any text is the reason for refusing it.
        QCOMPARE(package_rules::checkListLine(line).isEmpty(), accepted);
    }

    void checksums()
    {
        // The lines follow the md5sum form: 32 hexadecimal digits, then two spaces or a space and
        // '*', then the name. The first line's CRLF ending and the blank second line are allowed,
        // giving four sums from five lines. Digits come back in lower case, and a leading "./" is
        // dropped from the name while inner spaces stay.
        const QByteArray text =
            "0123456789abcdef0123456789ABCDEF  updates.tar\r\n"
            "\n"
            "00000000000000000000000000000000 *remove.txt\n"
            "11111111111111111111111111111111  ./run.txt\n"
            "22222222222222222222222222222222  scripts/my file.sh\n";
        QList<package_rules::Checksum> sums;
        QString why;
        QVERIFY2(package_rules::parseChecksums(text, &sums, &why), qPrintable(why));
        QCOMPARE(sums.size(), 4);
        QCOMPARE(sums[0].md5, QStringLiteral("0123456789abcdef0123456789abcdef"));
        QCOMPARE(sums[0].name, QStringLiteral("updates.tar"));
        QCOMPARE(sums[1].name, QStringLiteral("remove.txt"));
        QCOMPARE(sums[2].name, QStringLiteral("run.txt"));
        QCOMPARE(sums[3].name, QStringLiteral("scripts/my file.sh"));
    }

    // Each row breaks one rule: a sum not of exactly 32 hexadecimal digits, a missing, absolute or
    // climbing name, md5sum's escaped form with a leading backslash, or the "MD5 (name) =" form.
    void badChecksums_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("short sum") << QByteArray("0123456789abcdef  a\n");
        QTest::newRow("not hexadecimal") << QByteArray("0123456789abcdefg123456789abcdef  a\n");
        QTest::newRow("no name") << QByteArray("0123456789abcdef0123456789abcdef  \n");
        QTest::newRow("absolute name") << QByteArray("0123456789abcdef0123456789abcdef  /etc/passwd\n");
        QTest::newRow("up") << QByteArray("0123456789abcdef0123456789abcdef  ../x\n");
        QTest::newRow("escaped name") << QByteArray("\\0123456789abcdef0123456789abcdef  a\\nb\n");
        QTest::newRow("another tool's form") << QByteArray("MD5 (a) = 0123456789abcdef0123456789abcdef\n");
        QTest::newRow("31 digits") << QByteArray("0123456789abcdef0123456789abcde  a\n");
        QTest::newRow("33 digits") << QByteArray("0123456789abcdef0123456789abcdef0  a\n");
    }

    void badChecksums()
    {
        QFETCH(QByteArray, text);
        QList<package_rules::Checksum> sums;
        QString why;
        // A refusal must always come with a reason.
        QVERIFY(!package_rules::parseChecksums(text, &sums, &why));
        QVERIFY(!why.isEmpty());
    }

    // These archives are built in memory with TarWriter. Accepted means checkMembers has nothing
    // to object to.
    void members_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<bool>("accepted");

        // The good tree holds an absolute symbolic link, which is accepted. It also holds
        // usr/lib/up, whose "../../root/app" climbs from usr/lib to usr, then to the top, then
        // down to root/app, so it stays in the tree.
        TarWriter good;
        good.folder("./");
        good.folder("./root/");
        good.file("./root/app", "app", 0755);
        good.symlink("./root/start", "/root/kv_107");
        good.folder("./usr/lib/");
        good.symlink("./usr/lib/libx.so", "libx.so.1");
        good.symlink("./usr/lib/up", "../../root/app");
        good.hardlink("./root/same", "./root/app");
        QTest::newRow("a firmware tree") << good.finish() << true;

        // Each case gets a root/ folder first, so the members it adds can be named under root.
        auto one = [](auto&& fill) {
            TarWriter w;
            w.folder("root/");
            fill(w);
            return w.finish();
        };
        QTest::newRow("absolute name") << one([](TarWriter& w) { w.file("/etc/passwd", "x"); }) << false;
        QTest::newRow("up") << one([](TarWriter& w) { w.file("../evil", "x"); }) << false;
        QTest::newRow("up inside") << one([](TarWriter& w) { w.file("root/../../evil", "x"); }) << false;
        // From root/x, "../../etc" goes up to the top and once more above it, so it is refused.
        // "../etc" stops at the top's etc and is accepted.
        QTest::newRow("link climbing out")
            << one([](TarWriter& w) { w.symlink("root/x", "../../etc"); }) << false;
        QTest::newRow("link within the tree")
            << one([](TarWriter& w) { w.symlink("root/x", "../etc"); }) << true;
        // Unpacking root/x/passwd after root/x has become a link to /etc would write through the
        // link outside the tree. The next row shows that the order of the two members makes no
        // difference.
        QTest::newRow("member below a link") << one([](TarWriter& w) {
            w.symlink("root/x", "/etc");
            w.file("root/x/passwd", "x");
        }) << false;
        QTest::newRow("member below a link named before it") << one([](TarWriter& w) {
            w.file("root/x/passwd", "x");
            w.symlink("root/x", "/etc");
        }) << false;
        QTest::newRow("hard link to an absolute path")
            << one([](TarWriter& w) { w.hardlink("root/h", "/etc/shadow"); }) << false;
        QTest::newRow("hard link up") << one([](TarWriter& w) { w.hardlink("root/h", "../x"); }) << false;
        QTest::newRow("hard link below a link") << one([](TarWriter& w) {
            w.symlink("root/x", "/etc");
            w.hardlink("root/h", "root/x/shadow");
        }) << false;
        // Type flags '3' and '6' are tar's character device and FIFO; both rows expect refusal.
        QTest::newRow("device") << one([](TarWriter& w) { w.raw("root/dev", '3'); }) << false;
        QTest::newRow("fifo") << one([](TarWriter& w) { w.raw("root/fifo", '6'); }) << false;
        QTest::newRow("backslash") << one([](TarWriter& w) { w.file("root/a\\b", "x"); }) << false;
        QTest::newRow("newline") << one([](TarWriter& w) { w.file("root/a\nb", "x"); }) << false;
        // A link with an empty target is refused as it stands.
        QTest::newRow("link without target") << one([](TarWriter& w) { w.symlink("root/x", ""); }) << false;

        // Targets followed through the links the tree holds, as the kernel
        // follows them where the tree is unpacked: a chain that leads above
        // the tree is refused although each text alone stays inside.
        QTest::newRow("chain: a link up, then up again") << one([](TarWriter& w) {
            // root/x leads to the top; y's target x/../../etc goes up twice from the top, above
            // the tree.
            w.symlink("root/x", "..");
            w.symlink("root/y", "x/../../etc");
        }) << false;
        QTest::newRow("chain: a link to its own folder, then up") << one([](TarWriter& w) {
            // p names its own folder, root, so p/p/p is still root. The following ../../.. then
            // goes to the top and twice above it.
            w.symlink("root/p", ".");
            w.symlink("root/q", "p/p/p/../../..");
        }) << false;
        QTest::newRow("chain: the link up named after the one using it") << one([](TarWriter& w) {
            // The link up comes after the link that uses it, so links the tree holds must be
            // looked up wherever they appear, not only among those already read.
            w.symlink("root/y", "x/../../etc");
            w.symlink("root/x", "..");
        }) << false;
        QTest::newRow("chain: a link to a link that climbs") << one([](TarWriter& w) {
            w.folder("root/a/");
            // root/a/up leads to the top; b goes through it and up once more.
            w.symlink("root/a/up", "../..");
            w.symlink("root/b", "a/up/..");
        }) << false;
        QTest::newRow("chain: a link in a folder of the target") << one([](TarWriter& w) {
            w.folder("root/a/");
            // a/top leads to the top, so b's "a/top/../etc" names an etc above the tree, although
            // each link's text alone stays inside.
            w.symlink("root/a/top", "../..");
            w.symlink("root/b", "a/top/../etc");
        }) << false;
        QTest::newRow("chain: with a trailing slash") << one([](TarWriter& w) {
            // "../" from root is the top, and y's "x/../" goes above it. A trailing slash changes
            // nothing about where a target leads.
            w.symlink("root/x", "../");
            w.symlink("root/y", "x/../");
        }) << false;
        QTest::newRow("chain: dots and slashes mixed") << one([](TarWriter& w) {
            // For x, starting at root: "." is root, ".." the top, "." the top, "root" is root, "."
            // root, so x is root. For y: "." root, x root, "." root, ".." the top, ".." above the
            // tree, so y is refused.
            w.symlink("root/x", "./.././root/.");
            w.symlink("root/y", ".//x/./../..//");
        }) << false;
        QTest::newRow("a hard link to a link, in a folder nearer the top") << one([](TarWriter& w) {
            // The hard link "top" copies the link whose text is ".." into the top folder. From
            // there that text leads above the tree, though at root/up it reached only the top.
            w.symlink("root/up", "..");
            w.hardlink("top", "root/up");
        }) << false;
        QTest::newRow("a loop of links") << one([](TarWriter& w) {
            // a and b name each other, so resolving either never ends and the pair is refused, as
            // is a link naming itself through "./a".
            w.symlink("root/a", "b");
            w.symlink("root/b", "a");
        }) << false;
        QTest::newRow("a link to itself") << one([](TarWriter& w) { w.symlink("root/a", "./a"); }) << false;
        QTest::newRow("chain: a link up to the top, and down") << one([](TarWriter& w) {
            // x leads to the top, and y's x/root/app comes back down to root/app, which lies
            // inside. Climbing to the top is allowed.
            w.symlink("root/x", "..");
            w.symlink("root/y", "x/root/app");
            w.file("root/app", "a");
        }) << true;
        QTest::newRow("chain: a deep link, then up as far as it went down") << one([](TarWriter& w) {
            // deep leads to root/a/b/c, and the three ".." parts then come back to root, inside
            // the tree.
            w.folder("root/a/b/c/");
            w.symlink("root/deep", "a/b/c");
            w.symlink("root/y", "deep/../../..");
        }) << true;
        QTest::newRow("chain: through an absolute link (the device's own files)") << one([](TarWriter& w) {
            // abs leads out of the tree to the device's /etc, so the climb after it starts there
            // and not in the tree. The row expects acceptance.
            w.symlink("root/abs", "/etc");
            w.symlink("root/y", "abs/../../..");
        }) << true;
        QTest::newRow("chain: links to links inside") << one([](TarWriter& w) {
            // a → b → c/ → ../usr ends at the top's usr, a chain entirely inside the tree.
            w.symlink("root/a", "b");
            w.symlink("root/b", "c/");
            w.symlink("root/c", "../usr");
        }) << true;
        // "missing" is no member, so it is taken as a plain folder: root/missing, back to root, up
        // to the top, then usr, which lies inside. One more ".." would leave the tree, as the next
        // row shows.
        QTest::newRow("a link to a missing name, up to the top")
            << one([](TarWriter& w) { w.symlink("root/m", "missing/../../usr"); }) << true;
        QTest::newRow("a link to a missing name, above the top")
            << one([](TarWriter& w) { w.symlink("root/m", "missing/../../.."); }) << false;

        // The kernel follows 40 links on the way to a name, and calls a
        // 41st a loop: a target through a chain of 40 links leads where the
        // chain ends; through 41 it is a loop, whether the chain is named
        // before the link or after it.
        auto chain = [](TarWriter& w, int links) {
            // This makes links c1 to c<links>, each naming the next, with the last naming
            // "../usr". With 40 links, resolving x's target "c1" follows exactly 40 links.
            for (int i = 1; i <= links; ++i)
                w.symlink(QStringLiteral("root/c%1").arg(i),
                          i < links ? QStringLiteral("c%1").arg(i + 1) : QStringLiteral("../usr"));
        };
        QTest::newRow("a target through a chain of 40 links") << one([&](TarWriter& w) {
            w.symlink("root/x", "c1");
            chain(w, 40);
        }) << true;
        QTest::newRow("a target through a chain of 40 links, named before it") << one([&](TarWriter& w) {
            chain(w, 40);
            w.symlink("root/x", "c1");
        }) << true;
        // 41 links in a row exceed the 40 that are followed, so the target counts as a loop and
        // the archive is refused in either order.
        QTest::newRow("a target through a chain of 41 links") << one([&](TarWriter& w) {
            w.symlink("root/x", "c1");
            chain(w, 41);
        }) << false;
        QTest::newRow("a target through a chain of 41 links, named before it") << one([&](TarWriter& w) {
            chain(w, 41);
            w.symlink("root/x", "c1");
        }) << false;
    }

    // A script of the run list: followed through the tree's links to a plain
    // file of the tree, or refused (out of the tree, or no file at the end).
    void runScripts_data()
    {
        // where holds a package_rules::Resolved::Where as an int. path is compared only for rows
        // that expect Inside.
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("where");  // package_rules::Resolved::Where
        QTest::addColumn<QString>("path");
        using R = package_rules::Resolved;
        // Every tree holds the top folder, root/scripts and the executable root/scripts/post.sh;
        // fill adds the members the row needs.
        auto tree = [](auto&& fill) {
            TarWriter w;
            w.folder("./");
            w.folder("./root/scripts/");
            w.file("./root/scripts/post.sh", "#!/bin/sh\n", 0755);
            fill(w);
            return w.finish();
        };
        auto none = [](TarWriter&) {};
        QTest::newRow("the file itself")
            << tree(none) << "/root/scripts/post.sh" << int(R::Inside) << "root/scripts/post.sh";
        // A missing file and a folder both resolve as Inside but with an empty path: inside the
        // tree, but with no plain file at the end.
        QTest::newRow("a missing file") << tree(none) << "/root/scripts/nope.sh" << int(R::Inside) << "";
        QTest::newRow("a folder") << tree(none) << "/root/scripts" << int(R::Inside) << "";
        QTest::newRow("a link to it")
            << tree([](TarWriter& w) { w.symlink("./root/run", "scripts/post.sh"); }) << "/root/run"
            << int(R::Inside) << "root/scripts/post.sh";
        QTest::newRow("a link to a link to it") << tree([](TarWriter& w) {
            w.symlink("./root/run", "again");
            w.symlink("./root/again", "./scripts/../scripts/post.sh");
        }) << "/root/run" << int(R::Inside) << "root/scripts/post.sh";
        QTest::newRow("through a linked folder")
            << tree([](TarWriter& w) { w.symlink("./root/s", "scripts/"); }) << "/root/s/post.sh"
            << int(R::Inside) << "root/scripts/post.sh";
        // A hard link resolves to its own name, root/h, not to the file it names. The symbolic
        // links above resolve instead to where they lead.
        QTest::newRow("a hard link to it")
            << tree([](TarWriter& w) { w.hardlink("./root/h", "./root/scripts/post.sh"); }) << "/root/h"
            << int(R::Inside) << "root/h";
        QTest::newRow("a link climbing above the tree")
            << tree([](TarWriter& w) { w.symlink("./root/run", "../../bin/sh"); }) << "/root/run"
            << int(R::Above) << "";
        QTest::newRow("a chain climbing above the tree") << tree([](TarWriter& w) {
            w.symlink("./root/x", "..");
            w.symlink("./root/z", "x/../../root/scripts/post.sh");
        }) << "/root/z" << int(R::Above) << "";
        // s leads above the top, so any path through it is Above, even where the rest names a file
        // of the tree.
        QTest::newRow("a linked folder climbing above the tree")
            << tree([](TarWriter& w) { w.symlink("./root/s", "../.."); }) << "/root/s/root/scripts/post.sh"
            << int(R::Above) << "";
        QTest::newRow("an absolute link") << tree([](TarWriter& w) { w.symlink("./root/run", "/bin/true"); })
                                          << "/root/run" << int(R::Absolute) << "";
        // An absolute target gives Absolute even when its text is the tree's own path, since it
        // names the machine's file rather than the tree's.
        QTest::newRow("an absolute link to the tree's own path")
            << tree([](TarWriter& w) { w.symlink("./root/run", "/root/scripts/post.sh"); }) << "/root/run"
            << int(R::Absolute) << "";
        QTest::newRow("a loop") << tree([](TarWriter& w) {
            w.symlink("./root/a", "b");
            w.symlink("./root/b", "a");
        }) << "/root/a" << int(R::Loop)
                                << "";
        // The script's own name is the first of the links followed: 40 in
        // all lead to it, 41 are a loop.
        auto chain = [](int links) {
            // The line names c1 itself, the last link names scripts/post.sh, and the count of
            // links followed equals the length of the chain.
            TarWriter w;
            w.folder("./");
            w.folder("./root/scripts/");
            w.file("./root/scripts/post.sh", "#!/bin/sh\n", 0755);
            for (int i = 1; i <= links; ++i)
                w.symlink(QStringLiteral("./root/c%1").arg(i),
                          i < links ? QStringLiteral("c%1").arg(i + 1) : QStringLiteral("scripts/post.sh"));
            return w.finish();
        };
        QTest::newRow("a chain of 40 links")
            << chain(40) << "/root/c1" << int(R::Inside) << "root/scripts/post.sh";
        QTest::newRow("a chain of 41 links") << chain(41) << "/root/c1" << int(R::Loop) << "";
        // A hard link is the file at the end of a chain of hard links; hard
        // links naming each other in a ring are nothing.
        QTest::newRow("a chain of hard links to it") << tree([](TarWriter& w) {
            // h3 → h2 → h1 → post.sh ends at a file, and the result keeps h3's own name. In the
            // ring below, no member ends at a file, so the path is empty though the verdict is
            // still Inside.
            w.hardlink("./root/h1", "./root/scripts/post.sh");
            w.hardlink("./root/h2", "./root/h1");
            w.hardlink("./root/h3", "./root/h2");
        }) << "/root/h3" << int(R::Inside) << "root/h3";
        QTest::newRow("a ring of hard links") << tree([](TarWriter& w) {
            w.hardlink("./root/h1", "./root/h3");
            w.hardlink("./root/h2", "./root/h1");
            w.hardlink("./root/h3", "./root/h2");
        }) << "/root/h3" << int(R::Inside) << "";
    }

    void runScripts()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, line);
        QFETCH(int, where);
        QFETCH(QString, path);
        QList<tar_listing::Entry> entries;
        QString why;
        // The archives in this table are well-formed, so a refusal by the reader fails the row and
        // shows its reason.
        QVERIFY2(readArchive(archive, &entries, &why), qPrintable(why));
        // runScript takes the list line as it stands, leading slash included, together with the
        // tree built from the members.
        const package_rules::Resolved to = package_rules::runScript(line, package_rules::treeOf(entries));
        QCOMPARE(int(to.where), where);
        // Only an Inside verdict carries a path worth comparing.
        if (where == int(package_rules::Resolved::Inside))
            QCOMPARE(to.path, path);
    }

    // Members at the updater's own files and folders, or on the way to them.
    void ownPaths_data()
    {
        // Each archive holds the top folder, root and root/app, plus the members the row adds.
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<bool>("accepted");
        auto one = [](auto&& fill) {
            TarWriter w;
            w.folder("./");
            w.folder("./root/");
            w.file("./root/app", "app");
            fill(w);
            return w.finish();
        };
        QTest::newRow("a firmware tree") << one([](TarWriter& w) {
            w.folder("./tmp/");
            // Folders on the way to a protected file are allowed, and so is a file beside one:
            // player.conf sits next to the settings file.
            w.folder("./root/.config/ombra-k/");
            w.file("./root/.config/ombra-k/player.conf", "x");
            w.file("./tmp/other", "x");
        }) << true;
        QTest::newRow("the settings file")
            << one([](TarWriter& w) { w.file("./root/.config/ombra-k/updater.conf", "x"); }) << false;
        QTest::newRow("the settings file as a link")
            << one([](TarWriter& w) { w.symlink("./root/.config/ombra-k/updater.conf", "/etc/passwd"); })
            << false;
        QTest::newRow("the settings file as a folder")
            << one([](TarWriter& w) { w.folder("./root/.config/ombra-k/updater.conf/"); }) << false;
        // A link in place of a folder on the way would send the unpacked settings elsewhere, so it
        // is refused, as is a plain file in place of tmp on the way to the log.
        QTest::newRow("a link on the way to the settings")
            << one([](TarWriter& w) { w.symlink("./root/.config/ombra-k", "/tmp"); }) << false;
        QTest::newRow("a file on the way to the log")
            << one([](TarWriter& w) { w.file("./tmp", "x"); }) << false;
        QTest::newRow("the enciphered log on the storage")
            << one([](TarWriter& w) { w.file("./mnt/disk1/log_update", "x"); }) << false;
        QTest::newRow("the backup list")
            << one([](TarWriter& w) { w.file("./tmp/backup.txt", "x"); }) << false;
        QTest::newRow("the package file")
            << one([](TarWriter& w) { w.file("./mnt/disk1/t5_107.bin", "x"); }) << false;
        // A protected folder may appear as a folder member itself, but not as a link, and nothing
        // may sit below it.
        QTest::newRow("the backup area as a folder")
            << one([](TarWriter& w) { w.folder("./backup/"); }) << true;
        QTest::newRow("in the backup area")
            << one([](TarWriter& w) { w.file("./backup/backup.tar", "x"); }) << false;
        QTest::newRow("the backup area as a link")
            << one([](TarWriter& w) { w.symlink("./backup", "/tmp"); }) << false;
        QTest::newRow("in the package directory")
            << one([](TarWriter& w) { w.file("./tmp/t5_107/updates/root/app", "x"); }) << false;
        QTest::newRow("a hard link at the log")
            << one([](TarWriter& w) { w.hardlink("./tmp/update.log", "./root/app"); }) << false;
    }

    void ownPaths()
    {
        QFETCH(QByteArray, archive);
        QFETCH(bool, accepted);
        QList<tar_listing::Entry> entries;
        QString why;
        QVERIFY2(readArchive(archive, &entries, &why), qPrintable(why));
        // The first list names protected files, the second protected folders. A member on the way
        // to a protected file may only be a folder. A member at a protected file is refused in any
        // form. A protected folder may be a folder member but have no member below it.
        const QString verdict = package_rules::checkOwnPaths(
            entries,
            {"/root/.config/ombra-k/updater.conf", "/tmp/update.log", "/tmp/log_update",
             "/mnt/disk1/log_update", "/tmp/backup.txt", "/mnt/disk1/t5_107.bin", "/mnt/disk1/t5+_107.bin"},
            {"/backup", "/tmp/t5_107"});
        QVERIFY2(verdict.isEmpty() == accepted, qPrintable(verdict));
    }

    // Whether a path of this machine leads out of the temporary root, links
    // followed: the net under the tools the updater starts.  The root is
    // <base>/r; <base>/r2 lies beside it, its name beginning with the
    // root's.
    void leadsOutOfRoot_data()
    {
        // Paths are relative to the temporary base. followLast says whether a link at the path's
        // last part is followed.
        QTest::addColumn<QString>("path");  // relative to <base>
        QTest::addColumn<bool>("followLast");
        QTest::addColumn<bool>("out");
        QTest::newRow("the root itself") << "r" << true << false;
        QTest::newRow("a file in the root") << "r/file" << true << false;
        QTest::newRow("missing below the root") << "r/missing/x" << true << false;
        // r2's name begins with r's, so a check that compared only text prefixes would call it
        // inside.
        QTest::newRow("a folder beside the root, its name beginning with the root's") << "r2" << true << true;
        QTest::newRow("a file in that folder") << "r2/file" << true << true;
        QTest::newRow("missing in that folder") << "r2/missing/x" << true << true;
        QTest::newRow("the root's parent") << "." << true << true;
        // r/beside is a link to ../r2, so followed, it leads beside the root. Kept as the last
        // part, the link itself lies in r and is not out.
        QTest::newRow("a link of the root to the folder beside it") << "r/beside/file" << true << true;
        QTest::newRow("that link as the last part, followed") << "r/beside" << true << true;
        QTest::newRow("that link as the last part, kept") << "r/beside" << false << false;
        QTest::newRow("a link of the root to itself") << "r/self/file" << true << false;
    }

    void leadsOutOfRoot()
    {
        QFETCH(QString, path);
        QFETCH(bool, followLast);
        QFETCH(bool, out);
        // Each row gets a fresh base, which is removed, along with its links, at the end of the
        // slot.
        QTemporaryDir base;
        QVERIFY(base.isValid());
        for (const char* folder : {"r", "r2"}) {
            QVERIFY(QDir(base.path()).mkpath(folder));
            QFile f(base.filePath(QString(folder) + "/file"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // beside is a relative link to the folder next to the root, and self is a link from the
        // root to itself. Both are real links on this machine's disk, inside the temporary base.
        QVERIFY(::symlink("../r2", QFile::encodeName(base.filePath("r/beside")).constData()) == 0);
        QVERIFY(::symlink(".", QFile::encodeName(base.filePath("r/self")).constData()) == 0);
        // The previous value is saved so the variable can be left as it was. A null value means it
        // was unset, which is told apart from set but empty.
        const QByteArray saved = qgetenv("OMBRA_SYSROOT");
        // The test points OMBRA_SYSROOT at <base>/r, the root that the rows' expectations assume.
        qputenv("OMBRA_SYSROOT", QFile::encodeName(base.filePath("r")));
        // cleanPath turns "<base>/." into "<base>" itself, which is the root's parent for that
        // row.
        const bool verdict = root_files::leadsOutOfRoot(QDir::cleanPath(base.filePath(path)), followLast);
        // The variable is restored before the compare, since a failed QCOMPARE returns from the
        // slot at once.
        if (saved.isNull())
            qunsetenv("OMBRA_SYSROOT");
        else
            qputenv("OMBRA_SYSROOT", saved);
        QCOMPARE(verdict, out);
    }

    void members()
    {
        QFETCH(QByteArray, archive);
        QFETCH(bool, accepted);
        // The verdict is shown as the failure message, so a wrong refusal prints its reason.
        const QString verdict = membersVerdict(archive);
        QVERIFY2(verdict.isEmpty() == accepted, qPrintable(verdict));
    }

    // The check of a package takes steps in proportion to its members,
    // however its links name each other: many members of one kind, then a
    // link that climbs out of the tree, which the check refuses only when
    // it got that far.  Following each hard link to the end of its chain
    // on every lookup takes steps in proportion to the square of the
    // chain's length (800 million for 40,000); walking a link's target
    // again for every link whose target passes through it, some 20 a member
    // for chains of 40.
    void checkGrowsLinearly_data()
    {
        // kind selects the member pattern of checkTakesLinearSteps; count is how many members of
        // that kind come before the refused link.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("last");  // package_rules::Node::Kind of the last member of the kind
        const int file = int(package_rules::Node::File);
        const int link = int(package_rules::Node::Link);
        // The large counts make a quadratic check plain: at 40,000 members, a chain walked again
        // on each lookup would take some 800 million steps against a bound of 640,048.
        QTest::newRow("40,000 hard links, each naming the one before") << "hard chain" << 40000 << file;
        QTest::newRow("20,000 hard links naming one file") << "hard to one" << 20000 << file;
        QTest::newRow("20,000 hard links, each naming the one before, to a link")
            << "hard chain to a link" << 20000 << link;
        QTest::newRow("20,000 links, each naming the one after, 40 to a chain")
            << "link chains" << 20000 << link;
    }

    void checkGrowsLinearly()
    {
        QFETCH(QString, kind);
        QFETCH(int, count);
        QFETCH(int, last);
        // Path parts looked up and links followed, a member.
        const qint64 kStepsPerMember = 16;
        // A sixteenth of the count first: the bound holds at both sizes.
        for (const int members : {count / 16, count}) {
            // For 40,000 members, the check first runs on 2,500, then on 40,000. If the smaller
            // list already breaks the bound, the slot returns without the long run.
            checkTakesLinearSteps(kind, members, kStepsPerMember, last);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Extended headers read as GNU tar reads them: the names the reader
    // gives are the names tar lists (and unpacks), or the reader refuses the
    // archive.  An empty list of names: refused.
    void headersAsTarReadsThem_data()
    {
        // names is what both the reader and tar must list, in order. An empty list means the
        // reader must refuse the archive.
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QStringList>("names");
        using Records = QList<QPair<QByteArray, QByteArray>>;
        auto make = [](auto&& fill) {
            TarWriter w;
            fill(w);
            return w.finish();
        };
        // The second pax header replaces the first as a whole, so the path it drops is gone and
        // the member keeps its own name.
        QTest::newRow("a later pax header replaces the earlier") << make([](TarWriter& w) {
            w.pax(Records{{"path", "root/fine.txt"}});
            w.pax(Records{{"comment", "x"}});
            w.file("etc/ombra.conf", "conf");
        }) << QStringList{"etc/ombra.conf"};
        // A pax header applies to the next member only, so y is listed under its own name.
        QTest::newRow("a pax path names one member") << make([](TarWriter& w) {
            w.pax(Records{{"path", "root/a"}});
            w.file("x", "1");
            w.file("y", "2");
        }) << QStringList{"root/a", "y"};
        // Whatever the order of a GNU long name and a pax path before the same member, the pax
        // path names it.
        QTest::newRow("a pax path wins over a long name before it") << make([](TarWriter& w) {
            w.gnuLong("root/long");
            w.pax(Records{{"path", "root/pax"}});
            w.file("z", "1");
        }) << QStringList{"root/pax"};
        QTest::newRow("a pax path wins over a long name after it") << make([](TarWriter& w) {
            w.pax(Records{{"path", "root/pax"}});
            w.gnuLong("root/long");
            w.file("z", "1");
        }) << QStringList{"root/pax"};
        QTest::newRow("a later long name replaces the earlier") << make([](TarWriter& w) {
            w.gnuLong("root/first");
            w.gnuLong("root/second");
            w.file("z", "1");
        }) << QStringList{"root/second"};
        QTest::newRow("the last path record of a header") << make([](TarWriter& w) {
            w.pax(Records{{"path", "root/one"}, {"path", "root/two"}});
            w.file("z", "1");
        }) << QStringList{"root/two"};
        // GNU.sparse.name wins over path whether it comes before or after it in the records.
        QTest::newRow("a sparse name wins over the path after it") << make([](TarWriter& w) {
            w.pax(Records{{"GNU.sparse.name", "root/s"}, {"path", "root/p"}});
            w.file("z", "1");
        }) << QStringList{"root/s"};
        QTest::newRow("a sparse name wins over the path before it") << make([](TarWriter& w) {
            w.pax(Records{{"path", "root/p"}, {"GNU.sparse.name", "root/s"}});
            w.file("z", "1");
        }) << QStringList{"root/s"};
        QTest::newRow("a Solaris extended header") << make([](TarWriter& w) {
            w.pax(Records{{"path", "root/x"}}, 'X');
            w.file("z", "1");
        }) << QStringList{"root/x"};
        // The stored value holds a NUL, and the name ends there, as "root/a".
        QTest::newRow("a value ends at a NUL") << make([](TarWriter& w) {
            w.pax(Records{{"path", QByteArray("root/a\0b", 8)}});
            w.file("z", "1");
        }) << QStringList{"root/a"};
        // raw writes root/f with no size of its own. The pax size of 3 makes the reader skip the
        // one block of data that follows, so root/g is found after it.
        QTest::newRow("a pax size") << make([](TarWriter& w) {
            w.pax(Records{{"size", "3"}});
            w.raw("root/f", '0');
            w.blocks("abc");
            w.file("root/g", "1");
        }) << QStringList{"root/f", "root/g"};
        QTest::newRow("a global comment") << make([](TarWriter& w) {
            w.pax(Records{{"comment", "made here"}}, 'g');
            w.file("root/a", "1");
        }) << QStringList{"root/a"};
        // A global header's path or size would reach past the next member. Each of these rows
        // expects refusal, while a global comment is let through.
        QTest::newRow("a global path: refused") << make([](TarWriter& w) {
            w.pax(Records{{"path", "root/g"}}, 'g');
            w.file("root/a", "1");
            w.file("root/b", "1");
        }) << QStringList();
        QTest::newRow("a global size: refused") << make([](TarWriter& w) {
            w.pax(Records{{"size", "512"}}, 'g');
            w.file("root/a", "");
            w.file("root/hidden", "");
            w.file("root/b", "");
        }) << QStringList();
        // A member that its pax records mark as sparse is refused, whatever its data.
        QTest::newRow("a sparse member: refused") << make([](TarWriter& w) {
            w.pax(
                Records{{"GNU.sparse.major", "1"}, {"GNU.sparse.minor", "0"}, {"GNU.sparse.name", "root/s"}});
            w.file("z", "1\n0\n1\n");
        }) << QStringList();
        // Links and folders here carry data. Such a member is refused, as is a file whose name
        // ends in a slash and has data, and a volume label.
        QTest::newRow("a link with data: refused") << make([](TarWriter& w) {
            w.withData("root/l", '2', QByteArray(512, '\0'));
            w.file("root/b", "1");
        }) << QStringList();
        QTest::newRow("a folder with data: refused") << make([](TarWriter& w) {
            w.withData("root/d/", '5', QByteArray(10, 'x'));
            w.file("root/b", "1");
        }) << QStringList();
        QTest::newRow("a file named as a folder, with data: refused")
            << make([](TarWriter& w) { w.file("root/d/", "data"); }) << QStringList();
        QTest::newRow("a volume label: refused") << make([](TarWriter& w) {
            w.raw("label", 'V');
            w.file("root/b", "1");
        }) << QStringList();
        // A size too large for octal is written in base-256; the member
        // after its data is where tar finds it.
        QTest::newRow("a size in base-256, then a second member") << make([](TarWriter& w) {
            // The 1300 bytes of data fill three blocks (1536 bytes), so the second header lies at
            // 512 + 1536 = 2048. A wrong reading of the base-256 size lands elsewhere and loses
            // root/after.
            w.fileWithBinarySize("root/big", QByteArray(1300, 'b'));
            w.file("root/after", "1");
        }) << QStringList{"root/big", "root/after"};
        // Exactly one block: 512 bytes of data and no padding, with the next header at 1024.
        QTest::newRow("a size of one block in base-256, then two members") << make([](TarWriter& w) {
            w.fileWithBinarySize("root/one", QByteArray(512, 'c'));
            w.file("root/two", "2");
            w.file("root/three", "3");
        }) << QStringList{"root/one", "root/two", "root/three"};
        QTest::newRow("a malformed pax record: refused") << make([](TarWriter& w) {
            // The record has no '=' between keyword and value.
            w.withData("./PaxHeaders/z", 'x', "9 pathQQ\n");
            w.file("root/b", "1");
        }) << QStringList();

        // The bounds of what a header holds, just inside and just outside.
        // A record's length counts the whole record, its own digits too.
        QTest::newRow("a pax record as long as its length") << make([](TarWriter& w) {
            // "16 path=root/ab\n" is two digits, a space, twelve characters and a newline, 16
            // bytes in all, matching its length. The same text claiming 17 runs past the end of
            // the data.
            w.withData("./PaxHeaders/z", 'x', "16 path=root/ab\n");
            w.file("z", "1");
        }) << QStringList{"root/ab"};
        QTest::newRow("a pax record one byte shorter than its length: refused") << make([](TarWriter& w) {
            w.withData("./PaxHeaders/z", 'x', "17 path=root/ab\n");
            w.file("z", "1");
        }) << QStringList();
        QTest::newRow("a pax record longer than its length: refused") << make([](TarWriter& w) {
            // 13 bytes stop short of the newline; a well-formed record
            // follows them.
            w.withData("./PaxHeaders/z", 'x', "13 path=root/9 x=abcd\n");
            w.file("z", "1");
        }) << QStringList();
        // A long name fills its last block, or starts one more.
        const QString block = QStringLiteral("root/") + QString(506, 'b');
        // "root/" plus 506 characters is 511, and the NUL makes 512, one whole block. One more
        // character pushes the NUL into a second block.
        QTest::newRow("a long name of one whole block") << make([&](TarWriter& w) {
            w.gnuLong(block.toUtf8());  // and its NUL: 512 bytes
            w.file("z", "1");
            w.file("root/after", "2");
        }) << QStringList{block, "root/after"};
        QTest::newRow("a long name one byte into a second block") << make([&](TarWriter& w) {
            w.gnuLong(block.toUtf8() + 'c');
            w.file("z", "1");
            w.file("root/after", "2");
        }) << QStringList{block + 'c', "root/after"};
        // Extended headers up to 1 MiB.
        const QString mebibyte = QStringLiteral("root/") + QString((1 << 20) - 6, 'm');
        // "root/" plus 1,048,570 characters is 1,048,575, and the NUL makes exactly 1 MiB
        // (1,048,576 bytes), the largest long name read.
        QTest::newRow("a long name of 1 MiB") << make([&](TarWriter& w) {
            w.gnuLong(mebibyte.toUtf8());  // and its NUL
            w.file("z", "1");
        }) << QStringList{mebibyte};
        QTest::newRow("a long name of 1 MiB and a byte: refused") << make([&](TarWriter& w) {
            w.gnuLong(mebibyte.toUtf8() + 'm');
            w.file("z", "1");
        }) << QStringList();
        // "1048576 path=" and the newline around the value.
        const QString paxPath = QStringLiteral("root/") + QString((1 << 20) - 14 - 5, 'p');
        // "1048576 path=" is 13 bytes and the newline one more, so a value of 1,048,562 characters
        // makes the record, and the header, exactly 1,048,576 bytes, its length still seven
        // digits. One more byte goes over.
        QTest::newRow("a pax header of 1 MiB") << make([&](TarWriter& w) {
            w.pax(Records{{"path", paxPath.toUtf8()}});
            w.file("z", "1");
        }) << QStringList{paxPath};
        QTest::newRow("a pax header of 1 MiB and a byte: refused") << make([&](TarWriter& w) {
            w.pax(Records{{"path", paxPath.toUtf8() + 'p'}});
            w.file("z", "1");
        }) << QStringList();
        // Fields that fill their whole width, without a terminating NUL.
        const QString hundred = QStringLiteral("root/") + QString(95, 'n');
        // "root/" plus 95 characters fills the 100-byte name field with no NUL after it.
        QTest::newRow("a name of all 100 bytes of its field")
            << make([&](TarWriter& w) { w.file(hundred, "1"); }) << QStringList{hundred};
        // The prefix field sits at offset 345 and is 155 bytes long. The expected name is it
        // joined to "f" with a slash.
        const QByteArray prefix = "root/" + QByteArray(150, 'q');
        QTest::newRow("a prefix of all 155 bytes of its field")
            << withField(make([](TarWriter& w) { w.file("f", "1"); }), 345, prefix)
            << QStringList{QString::fromLatin1(prefix) + "/f"};
        // The 12-byte size field at offset 124, filled with octal digits only and no NUL or space
        // after them, must still read as 3.
        QTest::newRow("a size of twelve octal digits") << withField(make([](TarWriter& w) {
                                                                        w.file("root/s", "abc");
                                                                        w.file("root/after", "2");
                                                                    }),
                                                                    124, "000000000003")
                                                       << QStringList{"root/s", "root/after"};
    }

    // Where the reader stops at the bounds of the numbers and of the file,
    // and why.
    void readerBounds_data()
    {
        // why is the reader's exact reason.
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("why");
        auto make = [](auto&& fill) {
            TarWriter w;
            fill(w);
            return w.finish();
        };
        using Records = QList<QPair<QByteArray, QByteArray>>;
        // A 500-byte file: the header block, then the 500 bytes padded out to offset 1024, then
        // the end blocks.
        const QByteArray one =
            make([](TarWriter& w) { w.file("root/a", "500 bytes" + QByteArray(491, '.')); });
        // Without the end blocks: the data and its padding whole, or the
        // padding cut short.
        QTest::newRow("a member's padding whole, then the end of the file")
            << one.left(1024) << "the archive ends inside a header";
        // Cut at 1024, the member is whole and the file ends where the next header should begin.
        // Cut at 1023, the padding is short and the file ends inside the member.
        QTest::newRow("a member's padding one byte short")
            << one.left(1023) << "the archive ends inside a member";
        // The largest size a number holds, and one more.
        QTest::newRow("a base-256 size of 2^63 - 1")
            << withField(one, 124, base256(0x7fffffffffffffffULL)) << "the archive ends inside a member";
        // 2^63 − 1 is the largest signed 64-bit size, so the reader takes it and then finds too
        // little data. 2^63 does not fit, and the size itself is refused.
        QTest::newRow("a base-256 size of 2^63")
            << withField(one, 124, base256(0x8000000000000000ULL)) << "a header has no valid size";
        // This is the largest pax size the reader takes, as the row expects. One more is refused
        // with its own reason rather than at the end of the file.
        QTest::newRow("the largest pax size read") << make([](TarWriter& w) {
            w.pax(Records{{"size", "9223372036854775799"}});
            w.file("root/a", "1");
        }) << "the archive ends inside a member";
        QTest::newRow("a pax size one more") << make([](TarWriter& w) {
            w.pax(Records{{"size", "9223372036854775800"}});
            w.file("root/a", "1");
        }) << "a pax header has no valid size";
    }

    void readerBounds()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, why);
        QList<tar_listing::Entry> entries;
        QString reason;
        QVERIFY(!readArchive(archive, &entries, &reason));
        // The exact reason is compared, so each bound is told apart from the others.
        QCOMPARE(reason, why);
    }

    void headersAsTarReadsThem()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QStringList, names);
        // The archive is written to a file of its own here, since tar_reference::list also needs a
        // file name.
        QTemporaryDir dir;
        QFile f(dir.filePath("a.tar"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(archive);
        f.close();
        QList<tar_listing::Entry> entries;
        QString why;
        const bool read = tar_listing::read(f.fileName(), &entries, &why);
        QStringList got;
        for (const tar_listing::Entry& e : entries)
            got << e.name;
        // The reader must refuse exactly the rows whose list is empty. why shows its reason when
        // it refused unexpectedly.
        QVERIFY2(read == !names.isEmpty(), qPrintable(why));
        if (!read)
            return;
        QCOMPARE(got, names);
        // And tar lists the very same names.
        QList<QByteArray> listed;
        // tar_reference::list gives the names tar itself lists from the same file. They are
        // compared with the row's names, so tar and the reader must agree.
        QVERIFY(tar_reference::list(f.fileName(), &listed));
        QStringList tarNames;
        for (const QByteArray& name : listed)
            tarNames << QString::fromUtf8(name);
        QCOMPARE(tarNames, names);
    }

    // Archives of the real tar: long names and link targets in the GNU and
    // pax forms, links of both kinds, and what a damaged archive looks like.
    void realArchives_data()
    {
        // Each row runs tar with this option, so the same tree is stored in the GNU, pax and ustar
        // forms.
        QTest::addColumn<QString>("format");
        QTest::newRow("gnu") << "--format=gnu";
        QTest::newRow("pax") << "--format=pax";
        QTest::newRow("ustar") << "--format=ustar";
    }

    void realArchives()
    {
        QFETCH(QString, format);
        QTemporaryDir dir;
        const QString stage = dir.filePath("stage");
        // This is "root/" and two 60-character folders. With the "./" that tar puts before each
        // name and "/file" after, the member names exceed the 100 bytes of the name field, so each
        // form has to store them its own way.
        const QString deep = QStringLiteral("root/") + QString(60, 'd') + '/' + QString(60, 'e');
        QVERIFY(QDir().mkpath(stage + '/' + deep));
        QFile f(stage + '/' + deep + "/file");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1500, 'x'));
        f.close();
        // link is a relative symbolic link to the file beside it. hard is a second name for the
        // same file, which tar stores as a hard link.
        QVERIFY(QFile::link("file", stage + '/' + deep + "/link"));
        QVERIFY(::link(QFile::encodeName(f.fileName()).constData(),
                       QFile::encodeName(stage + "/root/hard").constData()) == 0);
        QProcess tar;
        // "-C stage ." archives the folder's contents, with names beginning "./".
        tar.start("tar", {format, "-cf", dir.filePath("a.tar"), "-C", stage, "."});
        QVERIFY(tar.waitForFinished(30000));
        // Only the ustar form may fail, on a tar that cannot store the long name in that form. The
        // skip marks that row, and the other forms must succeed.
        if (tar.exitCode() != 0 && format == "--format=ustar")
            QSKIP("this tar cannot store the long name in the ustar form");
        QCOMPARE(tar.exitCode(), 0);

        QList<tar_listing::Entry> entries;
        QString why;
        QVERIFY2(tar_listing::read(dir.filePath("a.tar"), &entries, &why), qPrintable(why));
        QMap<QString, tar_listing::Entry> byPath;
        // memberPath maps the "./" names to the paths the lookups below use, such as "root/hard".
        for (const tar_listing::Entry& e : entries)
            byPath.insert(package_rules::memberPath(e.name), e);
        QVERIFY(byPath.contains(deep + "/file"));
        QCOMPARE(byPath[deep + "/file"].type, tar_listing::Type::File);
        QCOMPARE(byPath[deep + "/file"].size, qint64(1500));
        QCOMPARE(byPath[deep + "/link"].type, tar_listing::Type::SymLink);
        QCOMPARE(byPath[deep + "/link"].link, QStringLiteral("file"));
        QVERIFY(byPath.contains("root/hard"));
        QVERIFY(byPath[deep].type == tar_listing::Type::Directory);
        // tar's own archive of this tree must pass the member check as it stands.
        QCOMPARE(package_rules::checkMembers(entries), QString());

        // One changed byte in the first header, and a cut archive.
        QFile archive(dir.filePath("a.tar"));
        QVERIFY(archive.open(QIODevice::ReadOnly));
        QByteArray bytes = archive.readAll();
        archive.close();
        QByteArray damaged = bytes;
        // Byte 10 lies in the first header's name field. The ternary always changes it, so the
        // stored checksum no longer matches the header.
        damaged[10] = damaged[10] == 'x' ? 'y' : 'x';
        // The damaged header, the archive cut short at 700 bytes, and an empty file must each be
        // refused with a reason.
        for (const QByteArray& bad : {damaged, bytes.left(700), QByteArray()}) {
            QFile out(dir.filePath("bad.tar"));
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(bad);
            out.close();
            QVERIFY(!tar_listing::read(out.fileName(), &entries, &why));
            QVERIFY(!why.isEmpty());
        }
    }
};

// QTEST_GUILESS_MAIN gives the program a main with a non-GUI application object. The .moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_package_rules)
#include "tst_package_rules.moc"
