// The update log's message buffer, its outputs and marks, and the creation
// of the log file.  Saving the log enciphered runs real tools and is tested
// with the whole runs (tst_update_run).
#include "updater.h"
#include "updater_fixture.h"

#include <QDir>
#include <QtTest>

using updater_test::Board;

namespace {

// Every text the message handler receives, in order; init and each pass of outputs clear it, so
// checks see only the messages of the current run.
QStringList g_console;

// The type and context are ignored and only the text is kept, so checks compare exact message text
// whatever level the updater logs at.
void capture(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_console << text;
}

}  // namespace

// Registering the updater's enums lets them be QTest data columns read back with QFETCH.
Q_DECLARE_METATYPE(Updater::DEBUG_OUTPUT)
Q_DECLARE_METATYPE(Updater::CMD_RESULT)

class tst_update_log : public QObject {
    Q_OBJECT

private:
    // A new Board for each test function, made in init and dropped in cleanup, so no file or
    // setting carries over between tests.
    QScopedPointer<Board> m_board;
    // The handler that was in place before init; cleanup puts it back so output after the test
    // stops going into g_console.
    QtMessageHandler m_previous = nullptr;

    // The tests compare this with an empty string after the log was removed, so a missing log file
    // reads as empty here.
    QString logFile() const { return QString::fromUtf8(m_board->read("/tmp/update.log")); }

private slots:
    void init()
    {
        m_board.reset(new Board(false));
        g_console.clear();
        // Installed after the board is made and the list cleared, so only messages from the test
        // body are captured.
        m_previous = qInstallMessageHandler(capture);
    }

    void cleanup()
    {
        // Restored before the board is dropped, in the reverse order of init.
        qInstallMessageHandler(m_previous);
        m_board.reset();
    }

    // Each refusal has its own result: -4 for the same output twice, -1 for a file output with no
    // log, -2 for an empty buffer, -3 for OUTPUT_NONE first. For example "no log file" asks for
    // console and file after the log was removed, gets -1, and prints only the error.
    void outputs_data()
    {
        QTest::addColumn<Updater::DEBUG_OUTPUT>("first");
        QTest::addColumn<Updater::DEBUG_OUTPUT>("second");
        QTest::addColumn<bool>("logOpen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("toConsole");
        QTest::addColumn<bool>("toFile");
        QTest::addColumn<QString>("error");

        using U = Updater;
        QTest::newRow("console and file")
            << U::OUTPUT_CONSOLE << U::OUTPUT_FILE << true << "text" << 0 << true << true << "";
        QTest::newRow("file and console")
            << U::OUTPUT_FILE << U::OUTPUT_CONSOLE << true << "text" << 0 << true << true << "";
        QTest::newRow("console only")
            << U::OUTPUT_CONSOLE << U::OUTPUT_NONE << true << "text" << 0 << true << false << "";
        QTest::newRow("file only") << U::OUTPUT_FILE << U::OUTPUT_NONE << true << "text" << 0 << false << true
                                   << "";
        QTest::newRow("same output") << U::OUTPUT_CONSOLE << U::OUTPUT_CONSOLE << true << "text" << -4
                                     << false << false << "[Error] Same output";
        QTest::newRow("no log file") << U::OUTPUT_CONSOLE << U::OUTPUT_FILE << false << "text" << -1 << false
                                     << false << "[Error] No file to write";
        QTest::newRow("empty buffer") << U::OUTPUT_CONSOLE << U::OUTPUT_FILE << true << "" << -2 << false
                                      << false << "[Error] No buffer";
        // The only refusal with no error text: it returns -3 and prints nothing at all.
        QTest::newRow("first output none")
            << U::OUTPUT_NONE << U::OUTPUT_CONSOLE << true << "text" << -3 << false << false << "";
    }

    // Both forms of a message: where it goes, its result, and what the log
    // file's line looks like (context and mark only for a marked one).
    void outputs()
    {
        QFETCH(Updater::DEBUG_OUTPUT, first);
        QFETCH(Updater::DEBUG_OUTPUT, second);
        QFETCH(bool, logOpen);
        QFETCH(QString, text);
        QFETCH(int, result);
        QFETCH(bool, toConsole);
        QFETCH(bool, toFile);
        QFETCH(QString, error);

        // Each row runs in both forms, each with a fresh Updater, so a buffer left by one form
        // never reaches the other.
        for (bool withMark : {true, false}) {
            g_console.clear();
            Updater updater;
            if (logOpen)
                QCOMPARE(updater.createLog(), 0);
            else
                QFile::remove(m_board->path("/tmp/update.log"));
            updater.message() << text;
            // The marked form adds "file:line @function() - " and the mark to the file's line; the
            // console gets only the mark and the text.
            const int got = withMark ? updater.debugMsgTo("dir/step.cpp", 42, "updateApp_Verify", first,
                                                          second, Updater::CMD_NG)
                                     : updater.debugMsgTo(first, second);
            QCOMPARE(got, result);
            const QString line = withMark ? "dir/step.cpp:42 @updateApp_Verify() - [NG] text\n" : "text\n";
            QCOMPARE(logFile(), toFile ? line : QString());
            // contains rather than equality, because the refused rows also print an error.
            QCOMPARE(g_console.contains(withMark ? "[NG] text" : "text"), toConsole);
            if (!error.isEmpty()) {
                // A refusal prints exactly one line, shaped "<error> : line ... @debugMsgTo()".
                QCOMPARE(g_console.size(), 1);
                QVERIFY2(g_console.first().startsWith(error + " : line "), qPrintable(g_console.first()));
                QVERIFY(g_console.first().endsWith(" @debugMsgTo()"));
            }
            // A message that went out leaves the buffer empty; a refused one
            // leaves it for the next message.
            updater.message().flush();
            // debugMsgClear returns 0 only when it found text to drop, so it tells whether the
            // buffer was left full. "same output" with "text" returns -4 and keeps it (clear gives
            // 0); a sent message or an empty text leaves nothing (not 0).
            const bool sent = result == 0;
            QCOMPARE(updater.debugMsgClear() == 0, !sent && !text.isEmpty());
        }
    }

    void marks_data()
    {
        QTest::addColumn<Updater::CMD_RESULT>("result");
        QTest::addColumn<QString>("mark");
        // Each known result puts its bracketed mark and one blank before the text.
        QTest::newRow("ok") << Updater::CMD_OK << "[OK] ";
        QTest::newRow("ng") << Updater::CMD_NG << "[NG] ";
        QTest::newRow("already applied") << Updater::CMD_ALREADY_APPLIED << "[ALREADY APPLIED] ";
        QTest::newRow("not applicable") << Updater::CMD_NA << "[NA] ";
        QTest::newRow("none") << Updater::CMD_NONE << "";
        // A value outside the enum's named ones is marked like CMD_NONE: with nothing.
        QTest::newRow("any other value") << static_cast<Updater::CMD_RESULT>(9) << "";
    }

    void marks()
    {
        QFETCH(Updater::CMD_RESULT, result);
        QFETCH(QString, mark);
        Updater updater;
        QCOMPARE(updater.createLog(), 0);
        updater.message() << "cp -a";
        QCOMPARE(updater.debugMsgTo("a.cpp", 7, "f", Updater::OUTPUT_CONSOLE, Updater::OUTPUT_FILE, result),
                 0);
        // With CMD_OK this is "a.cpp:7 @f() - [OK] cp -a\n".
        QCOMPARE(logFile(), "a.cpp:7 @f() - " + mark + "cp -a\n");
        QCOMPARE(g_console.last(), mark + "cp -a");

        // The head mark goes in front of the buffer and nowhere else.
        updater.message() << "rm";
        // Returns 0 because the buffer holds "rm"; sent to the file alone, the line is "[OK] rm"
        // with no file, line or function in front.
        QCOMPARE(updater.debugMsgHead(result), 0);
        QCOMPARE(updater.debugMsgTo(Updater::OUTPUT_FILE, Updater::OUTPUT_NONE), 0);
        QVERIFY(logFile().endsWith("\n" + mark + "rm\n"));
    }

    void emptyBuffer()
    {
        Updater updater;
        // An empty buffer: clear gives -2 and head gives -1, each printing a "No buffer" error,
        // the two lines checked below in that order.
        QCOMPARE(updater.debugMsgClear(), -2);
        QCOMPARE(updater.debugMsgHead(Updater::CMD_OK), -1);
        QVERIFY(g_console.at(0).startsWith("[Error] No buffer : line "));
        QVERIFY(g_console.at(0).endsWith(" debugMsgClear()"));
        QVERIFY(g_console.at(1).endsWith(" @debugMsgHead()"));
        updater.message() << "dropped";
        // Dropping text needs no output; the second clear finds the buffer empty again.
        QCOMPARE(updater.debugMsgClear(), 0);
        QCOMPARE(updater.debugMsgClear(), -2);
    }

    // Headings carry their empty lines in the buffer; text left in the
    // buffer goes out in front of the next message.
    void emptyLinesAndLeftovers()
    {
        Updater updater;
        QCOMPARE(updater.createLog(), 0);
        // Qt::endl puts the empty lines into the buffer itself, so the file gets "\n\n- UPDATE
        // -\n".
        updater.message() << Qt::endl << Qt::endl << "- UPDATE -";
        QCOMPARE(updater.debugMsgTo(Updater::OUTPUT_CONSOLE, Updater::OUTPUT_FILE), 0);
        // Not sent yet: it stays in the buffer, and the Qt::endl on the next line puts it on a
        // line of its own in front of ">>> Next"; one send writes both and ends them with a single
        // newline.
        updater.message() << "Delete the file : /mnt/disk1/t5_104.bin";
        updater.message() << Qt::endl << ">>> Next";
        QCOMPARE(updater.debugMsgTo(Updater::OUTPUT_CONSOLE, Updater::OUTPUT_FILE), 0);
        QCOMPARE(logFile(),
                 QStringLiteral("\n\n- UPDATE -\nDelete the file : /mnt/disk1/t5_104.bin\n>>> Next\n"));
    }

    void createLog()
    {
        QVERIFY(m_board->write("/mnt/disk1/log_update", "old enciphered log"));
        QVERIFY(m_board->write("/tmp/update.log", "log of an earlier run\n"));
        Updater updater;
        // -1 here goes with the old enciphered log being found, announced on the console and
        // deleted; with nothing left to delete the second call gives 0.
        QCOMPARE(updater.deleteOldLog(), -1);
        QVERIFY(!m_board->exists("/mnt/disk1/log_update"));
        QVERIFY(g_console.contains("Deleting the file : /mnt/disk1/log_update..."));
        QCOMPARE(updater.deleteOldLog(), 0);

        QVERIFY(m_board->write("/mnt/disk1/log_update", "old enciphered log"));
        // createLog also deletes the old enciphered log and starts /tmp/update.log empty, dropping
        // the earlier run's line.
        QCOMPARE(updater.createLog(), 0);
        QVERIFY(!m_board->exists("/mnt/disk1/log_update"));
        QCOMPARE(logFile(), QString());  // opened afresh
    }

    // A tool that fails leaves in the log what it said on its error output
    // (why it failed: "No space left on device"), 2 KiB of it at most: a
    // chatty tool keeps its first and its last KiB, with the count of the
    // bytes left out between.  A tool that succeeds leaves none of it.
    void toolErrorOutput_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("said");
        QTest::addColumn<QString>("kept");  // what follows "error output : " in the log; empty: no such line

        const QByteArray space = "sync: error syncing '/root': No space left on device\n";
        // The kept text is trimmed: the tool's final newline is not repeated.
        QTest::newRow("fails") << 1 << space << QString::fromUtf8(space.trimmed());
        QTest::newRow("succeeds") << 0 << space << QString();
        // The escape byte shows as "?", and a second line of the tool's output is indented four
        // blanks.
        QTest::newRow("two lines and a control character")
            << 2 << QByteArray("first\n\x1b[1msecond\n") << QStringLiteral("first\n    ?[1msecond");
        // chatty(n) is exactly n bytes: "<", n-3 x's, then ">\n".
        const auto chatty = [](int bytes) { return "<" + QByteArray(bytes - 3, 'x') + ">\n"; };
        // 2048 bytes is the cap, so nothing is left out.
        QTest::newRow("2048 bytes: all of them")
            << 1 << chatty(2048) << QString::fromLatin1(chatty(2048).trimmed());
        // 2049 bytes: the first 1024 and the last 1024 are kept, and 2049-2048 = 1 byte is counted
        // as left out.
        QTest::newRow("2049 bytes: one left out")
            << 1 << chatty(2049)
            << QString::fromLatin1(chatty(2049).left(1024) + "\n    [... 1 bytes left out ...]\n    " +
                                   chatty(2049).right(1024).trimmed());
        // 1 MiB: 1048576-2048 = 1046528 bytes are counted as left out.
        QTest::newRow("1 MiB") << 1 << chatty(1 << 20)
                               << QString::fromLatin1(chatty(1 << 20).left(1024) + "\n    [... " +
                                                      QByteArray::number((1 << 20) - 2048) +
                                                      " bytes left out ...]\n    " +
                                                      chatty(1 << 20).right(1024).trimmed());
    }

    void toolErrorOutput()
    {
        QFETCH(int, exitCode);
        QFETCH(QByteArray, said);
        QFETCH(QString, kept);
        const QString file = QDir(m_board->root().toolsDir()).filePath("sync.said");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(said), qint64(said.size()));
        }
        // The fake sync copies the file to its error output and exits with the row's code.
        m_board->root().setToolResponder(
            "sync", QStringLiteral("cat '%1' >&2\nexit %2\n").arg(file).arg(exitCode).toUtf8());
        Updater updater;
        QCOMPARE(updater.createLog(), 0);
        // A failed sync gives 82, a good one 0.
        QCOMPARE(updater.updateApp_Sync(), exitCode ? 82 : 0);
        const QString log = logFile();
        const QString mark =
            exitCode ? QStringLiteral("[NG] sync (exit %1)\n").arg(exitCode) : QStringLiteral("[OK] sync\n");
        QVERIFY2(log.contains(mark), qPrintable(log));
        if (kept.isEmpty()) {
            QVERIFY2(!log.contains("error output"), qPrintable(log));
            return;
        }
        // Right below the tool's line, and the log's last line.
        QVERIFY2(log.endsWith(mark + "  error output : " + kept + '\n'), qPrintable(log.right(3000)));
    }

    void logCannotBeOpened()
    {
        // A folder where the log file should be makes it impossible to open, so createLog gives
        // -1.
        QVERIFY(QDir().mkpath(m_board->path("/tmp/update.log")));
        Updater updater;
        QCOMPARE(updater.createLog(), -1);
        updater.message() << "still on the console";
        // The console needs no log file: this still gives 0.
        QCOMPARE(updater.debugMsgTo(Updater::OUTPUT_CONSOLE, Updater::OUTPUT_NONE), 0);
        QVERIFY(g_console.contains("still on the console"));
        updater.message() << "not for a file that is not there";
        // Asking for the file output without a log gives -1, as in the "no log file" row.
        QCOMPARE(updater.debugMsgTo(Updater::OUTPUT_CONSOLE, Updater::OUTPUT_FILE), -1);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_update_log)
#include "tst_update_log.moc"
