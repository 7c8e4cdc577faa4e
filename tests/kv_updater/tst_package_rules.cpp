// What a firmware package may name: package files, list lines, checksum
// lists and the members of its archive, and the archive reader that the
// member check rests on (against archives made by the real tar too).
#include "package_rules.h"
#include "tar_listing.h"
#include "updater_fixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using updater_test::TarWriter;

class tst_package_rules : public QObject {
    Q_OBJECT

private:
    static QString membersVerdict(const QByteArray& archive)
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("a.tar"));
        f.open(QIODevice::WriteOnly);
        f.write(archive);
        f.close();
        QList<tar_listing::Entry> entries;
        QString why;
        if (!tar_listing::read(f.fileName(), &entries, &why))
            return QStringLiteral("unreadable: ") + why;
        return package_rules::checkMembers(entries);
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
        QTest::newRow("letters for digits") << "t5_abc.bin" << 105 << false << 0 << "t5_abc";
        QTest::newRow("four digits") << "t5_1077.bin" << 105 << false << 107 << "t5_107";
        QTest::newRow("two digits") << "t5_10.bin" << 105 << false << 0 << "t5_10.";
        QTest::newRow("a space") << "t5_1 7.bin" << 105 << false << 0 << "t5_1 7";
        QTest::newRow("trailing text") << "t5_107.bin.bak" << 105 << false << 107 << "t5_107";
        QTest::newRow("leading text") << "xt5_107.bin" << 105 << false << 0 << "xt5_10";
        QTest::newRow("a slash") << "t5_1/7.bin" << 105 << false << 0 << "t5_1/7";
    }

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
        QCOMPARE(package_rules::packagePattern(105), QStringLiteral("t5_???.bin"));
        QCOMPARE(package_rules::packagePattern(106), QStringLiteral("t5+_???.bin"));
        QCOMPARE(package_rules::twinName("t5_107.bin"), QStringLiteral("t5+_107.bin"));
        QCOMPARE(package_rules::twinName("T5_107.BIN"), QStringLiteral("T5+_107.BIN"));
        QCOMPARE(package_rules::twinName("t5+_107.bin"), QString());
    }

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
        QCOMPARE(package_rules::versionOfPath(path), version);
        QCOMPARE(package_rules::versionText(version), text);
    }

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
    }

    void listLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, accepted);
        QCOMPARE(package_rules::checkListLine(line).isEmpty(), accepted);
    }

    void checksums()
    {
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
    }

    void badChecksums()
    {
        QFETCH(QByteArray, text);
        QList<package_rules::Checksum> sums;
        QString why;
        QVERIFY(!package_rules::parseChecksums(text, &sums, &why));
        QVERIFY(!why.isEmpty());
    }

    void members_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<bool>("accepted");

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

        auto one = [](auto&& fill) {
            TarWriter w;
            w.folder("root/");
            fill(w);
            return w.finish();
        };
        QTest::newRow("absolute name") << one([](TarWriter& w) { w.file("/etc/passwd", "x"); }) << false;
        QTest::newRow("up") << one([](TarWriter& w) { w.file("../evil", "x"); }) << false;
        QTest::newRow("up inside") << one([](TarWriter& w) { w.file("root/../../evil", "x"); }) << false;
        QTest::newRow("link climbing out")
            << one([](TarWriter& w) { w.symlink("root/x", "../../etc"); }) << false;
        QTest::newRow("link within the tree")
            << one([](TarWriter& w) { w.symlink("root/x", "../etc"); }) << true;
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
        QTest::newRow("device") << one([](TarWriter& w) { w.raw("root/dev", '3'); }) << false;
        QTest::newRow("fifo") << one([](TarWriter& w) { w.raw("root/fifo", '6'); }) << false;
        QTest::newRow("backslash") << one([](TarWriter& w) { w.file("root/a\\b", "x"); }) << false;
        QTest::newRow("newline") << one([](TarWriter& w) { w.file("root/a\nb", "x"); }) << false;
        QTest::newRow("link without target") << one([](TarWriter& w) { w.symlink("root/x", ""); }) << false;
    }

    void members()
    {
        QFETCH(QByteArray, archive);
        QFETCH(bool, accepted);
        const QString verdict = membersVerdict(archive);
        QVERIFY2(verdict.isEmpty() == accepted, qPrintable(verdict));
    }

    // Archives of the real tar: long names and link targets in the GNU and
    // pax forms, links of both kinds, and what a damaged archive looks like.
    void realArchives_data()
    {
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
        const QString deep = QStringLiteral("root/") + QString(60, 'd') + '/' + QString(60, 'e');
        QVERIFY(QDir().mkpath(stage + '/' + deep));
        QFile f(stage + '/' + deep + "/file");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1500, 'x'));
        f.close();
        QVERIFY(QFile::link("file", stage + '/' + deep + "/link"));
        QVERIFY(::link(QFile::encodeName(f.fileName()).constData(),
                       QFile::encodeName(stage + "/root/hard").constData()) == 0);
        QProcess tar;
        tar.start("tar", {format, "-cf", dir.filePath("a.tar"), "-C", stage, "."});
        QVERIFY(tar.waitForFinished(30000));
        if (tar.exitCode() != 0 && format == "--format=ustar")
            QSKIP("this tar cannot store the long name in the ustar form");
        QCOMPARE(tar.exitCode(), 0);

        QList<tar_listing::Entry> entries;
        QString why;
        QVERIFY2(tar_listing::read(dir.filePath("a.tar"), &entries, &why), qPrintable(why));
        QMap<QString, tar_listing::Entry> byPath;
        for (const tar_listing::Entry& e : entries)
            byPath.insert(package_rules::memberPath(e.name), e);
        QVERIFY(byPath.contains(deep + "/file"));
        QCOMPARE(byPath[deep + "/file"].type, tar_listing::Type::File);
        QCOMPARE(byPath[deep + "/file"].size, qint64(1500));
        QCOMPARE(byPath[deep + "/link"].type, tar_listing::Type::SymLink);
        QCOMPARE(byPath[deep + "/link"].link, QStringLiteral("file"));
        QVERIFY(byPath.contains("root/hard"));
        QVERIFY(byPath[deep].type == tar_listing::Type::Directory);
        QCOMPARE(package_rules::checkMembers(entries), QString());

        // One changed byte in the first header, and a cut archive.
        QFile archive(dir.filePath("a.tar"));
        QVERIFY(archive.open(QIODevice::ReadOnly));
        QByteArray bytes = archive.readAll();
        archive.close();
        QByteArray damaged = bytes;
        damaged[10] = damaged[10] == 'x' ? 'y' : 'x';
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

QTEST_GUILESS_MAIN(tst_package_rules)
#include "tst_package_rules.moc"
