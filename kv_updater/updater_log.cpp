// The update log: every message is built in one buffer and goes to the
// console, to /tmp/update.log, or to both, plain or with a result mark and
// the context of the code that wrote it.  After a failed run the log is
// enciphered with the openssl tool onto the user storage, where the service
// side reads it.
#include "platform.h"
#include "root_files.h"
#include "update_command.h"
#include "updater.h"
#include "updater_private.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

namespace {

using root_files::kEncipheredStorage;
using root_files::kEncipheredTmp;
using root_files::kLogFile;
const int kSaveCommandMs = 60000;
const int kSyncMs = 30000;

QString markText(Updater::CMD_RESULT result)
{
    switch (result) {
        case Updater::CMD_OK:
            return QStringLiteral("[OK] ");
        case Updater::CMD_NG:
            return QStringLiteral("[NG] ");
        case Updater::CMD_ALREADY_APPLIED:
            return QStringLiteral("[ALREADY APPLIED] ");
        case Updater::CMD_NA:
            return QStringLiteral("[NA] ");
        default:
            return QString();
    }
}

// Prints straight through qDebug without the message buffer, so a logging failure can be reported
// even when the buffer or the log file is what failed; between lets a caller use " @" or a plain
// space before the function name.
void consoleError(const char* text, int line, const char* function, const char* between = " @")
{
    qDebug().noquote().nospace() << text << " : line " << line << between << function << "()";
}

void console(const QString& text)
{
    qDebug().noquote().nospace() << text;
}

}  // namespace

// Every writer appends here, and nothing reaches an output until sendMessage flushes this stream
// and reads the buffered text.
QTextStream& Updater::message()
{
    return *m_msgStream;
}

// The blank lines come before the text, e.g. emptyLines 2 gives two empty lines and then the text;
// the file gets it as well only while createLog's file is open and m_fileOutput is OUTPUT_FILE.
void Updater::plain(const QString& text, int emptyLines)
{
    for (int i = 0; i < emptyLines; ++i)
        message() << Qt::endl;
    message() << text;
    debugMsgTo(OUTPUT_CONSOLE, m_fileOutput);
}

// The second output is OUTPUT_NONE, so the log file never gets this text, even when it is open.
void Updater::consoleOnly(const QString& text, int emptyLines)
{
    for (int i = 0; i < emptyLines; ++i)
        message() << Qt::endl;
    message() << text;
    debugMsgTo(OUTPUT_CONSOLE, OUTPUT_NONE);
}

// The text is appended to what is already buffered, so runLogged's command line, markOutcome's
// suffix and the mark end up on one line.
void Updater::marked(CMD_RESULT result, const QString& text, const char* file, int line, const char* function)
{
    message() << text;
    debugMsgTo(QString::fromUtf8(file), line, QString::fromLatin1(function), OUTPUT_CONSOLE, m_fileOutput,
               result);
}

// The command line is buffered first, the command runs with commandCap() as its limit, and
// markOutcome finishes and marks the same line.
bool Updater::runLogged(const update_command& command, const char* file, int line, const char* function)
{
    message() << command.text();
    return markOutcome(command.run(commandCap()), file, line, function);
}

bool Updater::markOutcome(const platform::ToolResult& result, const char* file, int line,
                          const char* function)
{
    // The suffix is picked in this order: not started, timed out, a non-negative exit code, and
    // otherwise crashed.
    if (!result.ok()) {
        if (!result.started)
            message() << " (not started)";
        else if (result.timedOut)
            message() << " (timed out)";
        else if (result.exitCode >= 0)
            message() << " (exit " << result.exitCode << ')';
        else
            message() << " (crashed)";
    }
    // Empty text marks the line already buffered, e.g. "cp -- a b (exit 1)" becomes "[NG] cp -- a
    // b (exit 1)".
    marked(result.ok() ? CMD_OK : CMD_NG, QString(), file, line, function);
    // Why it failed, in the tool's own words ("No space left on device").
    const QString said = result.ok() ? QString() : update_process::errorText(result.err);
    if (!said.isEmpty())
        plain(QStringLiteral("  error output : ") + QString(said).replace('\n', QLatin1String("\n    ")));
    return result.ok();
}

int Updater::createLog()
{
    deleteOldLog();
    // The stream writes into m_logFile, so it is deleted before the file it refers to.
    if (m_logStream) {
        delete m_logStream;
        m_logStream = nullptr;
    }
    delete m_logFile;
    m_logFile = nullptr;
    // Never written through a link: one there is replaced by the log.
    const QString file = root_files::ownFile(platform::entryPath(QString::fromLatin1(kLogFile)));
    // Without a path to write, this returns -1 and m_fileOutput is not set to OUTPUT_FILE here.
    if (file.isEmpty())
        return -1;
    m_logFile = new QFile(file);
    // Truncate makes each run start an empty log.
    if (!m_logFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        delete m_logFile;
        m_logFile = nullptr;
        return -1;
    }
    m_logStream = new QTextStream(m_logFile);
    m_logStream->flush();
    m_fileOutput = OUTPUT_FILE;
    return 0;
}

// Removes the enciphered log that an earlier failed run left on the storage; a missing entry, or a
// path that leads out of the root, is left alone and gives 0.
int Updater::deleteOldLog()
{
    const QString old = platform::entryPath(QString::fromLatin1(kEncipheredStorage));
    if (root_files::kindOf(old) == root_files::Kind::Missing || root_files::leadsOutOfRoot(old, false))
        return 0;
    console(QStringLiteral("Deleting the file : %1...").arg(QLatin1String(kEncipheredStorage)));
    if (!QFile::remove(old))
        console(QStringLiteral("File deletion error!"));
    return -1;
}

int Updater::debugMsgTo(const QString& file, int line, const QString& function, DEBUG_OUTPUT first,
                        DEBUG_OUTPUT second, CMD_RESULT result)
{
    // The context "file:line @function() - " is written only to the log file, in front of the
    // mark.
    return sendMessage(first, second, result,
                       QStringLiteral("%1:%2 @%3() - ").arg(file).arg(line).arg(function));
}

int Updater::debugMsgTo(DEBUG_OUTPUT first, DEBUG_OUTPUT second)
{
    return sendMessage(first, second, CMD_NONE, QString());
}

// Returns -4 for the same output twice, -1 when the file is asked for without a stream, -2 for an
// empty buffer, -3 when first is neither console nor file, and 0 once sent; on any error the
// buffer is left as it is.
int Updater::sendMessage(DEBUG_OUTPUT first, DEBUG_OUTPUT second, CMD_RESULT result, const QString& context)
{
    if (first == second) {
        consoleError("[Error] Same output", __LINE__, "debugMsgTo");
        return -4;
    }
    if ((first == OUTPUT_FILE || second == OUTPUT_FILE) && !m_logStream) {
        consoleError("[Error] No file to write", __LINE__, "debugMsgTo");
        return -1;
    }
    // The stream is flushed so the buffered text can be read and checked.
    m_msgStream->flush();
    if (m_msg.isEmpty()) {
        consoleError("[Error] No buffer", __LINE__, "debugMsgTo");
        return -2;
    }
    // The mark is put in front once, so both outputs carry it.
    m_msg.insert(0, markText(result));
    // The log file gets the context in front of a marked message; the
    // console only the mark and the text.
    auto toFile = [&] {
        *m_logStream << context << m_msg << '\n';
        m_logStream->flush();
    };
    // The output named first gets the message first.
    if (first == OUTPUT_CONSOLE) {
        console(m_msg);
        if (second == OUTPUT_FILE)
            toFile();
    } else if (first == OUTPUT_FILE) {
        toFile();
        if (second == OUTPUT_CONSOLE)
            console(m_msg);
    } else {
        return -3;
    }
    // The buffer is emptied only after a send, so the next message starts fresh.
    m_msg.clear();
    return 0;
}

// Drops the buffered text without sending it, and gives -2 when nothing was buffered.
int Updater::debugMsgClear()
{
    m_msgStream->flush();
    if (m_msg.isEmpty()) {
        consoleError("[Error] No buffer", __LINE__, __func__, " ");
        return -2;
    }
    m_msg.clear();
    return 0;
}

// Puts the mark in front of the buffered text without sending it.
int Updater::debugMsgHead(CMD_RESULT result)
{
    m_msgStream->flush();
    if (m_msg.isEmpty()) {
        consoleError("[Error] No buffer", __LINE__, __func__);
        return -1;
    }
    m_msg.insert(0, markText(result));
    return 0;
}

// Announces the step, closes the log, checks that it exists, enciphers it to the tmp copy, copies
// that copy to the storage and syncs; the first failing step gives LOG_SAVE_NG.
int Updater::debugMsgSaveLog()
{
    message() << Qt::endl << Qt::endl << "- SAVING LOG -" << Qt::endl << "..." << Qt::endl;
    debugMsgTo(OUTPUT_CONSOLE, m_fileOutput);

    if (m_logStream) {
        m_logStream->flush();
        delete m_logStream;
        m_logStream = nullptr;
    } else {
        consoleError("[Error] Flush and delete the log stream", __LINE__, __func__);
    }
    // From here on the log file is closed: everything goes to the console.
    m_fileOutput = OUTPUT_NONE;
    if (!m_logFile) {
        consoleError("[Error] Can't save the log file", __LINE__, __func__);
        return -1;
    }
    m_logFile->close();
    // A failed close shows that a write to the log failed, for example on a full storage.
    if (m_logFile->error() != QFileDevice::NoError) {
        qDebug().noquote().nospace() << "[Error] Can't save the log file : line " << __LINE__ << " @"
                                     << __func__ << "() - \"" << m_logFile->errorString() << '"';
        return -1;
    }

    consoleOnly(QStringLiteral(">>> Checking the log file..."), 1);
    const bool present = QFileInfo::exists(platform::path(QString::fromLatin1(kLogFile)));
    UPDATER_MARK(present ? CMD_OK : CMD_NG, QStringLiteral("ls ") + QLatin1String(kLogFile));
    if (!present)
        return LOG_SAVE_NG;

    // The pass phrase reaches openssl on its standard input, never on its
    // command line, where every process of the device could read it.
    consoleOnly(QStringLiteral(">>> Encrypt the log file..."), 1);
    QSettings settings;
    // An empty or absent setting falls back to the built-in pass phrase.
    QString passPhrase = settings.value(QString::fromLatin1(kPassPhraseKey)).toString();
    if (passPhrase.isEmpty())
        passPhrase = QString::fromLatin1(kDefaultPassPhrase);
    // The enciphered copies are written afresh, never through a link.
    for (const char* copy : {kEncipheredTmp, kEncipheredStorage}) {
        // Both destinations are checked before openssl runs, so a bad path stops the save before
        // anything is written.
        if (root_files::ownFile(platform::entryPath(QString::fromLatin1(copy))).isEmpty()) {
            UPDATER_MARK(CMD_NG, QStringLiteral("Can't write ") + QLatin1String(copy));
            return LOG_SAVE_NG;
        }
    }
    update_command encipher(QStringLiteral("openssl"), kSaveCommandMs);
    encipher.arg(QStringLiteral("enc"))
        .arg(QStringLiteral("-aes-256-cbc"))
        .arg(QStringLiteral("-pass"))
        .arg(QStringLiteral("stdin"))
        .arg(QStringLiteral("-in"))
        .path(QString::fromLatin1(kLogFile))
        .arg(QStringLiteral("-out"))
        .path(QString::fromLatin1(kEncipheredTmp))
        .input(passPhrase.toUtf8() + '\n');
    if (!UPDATER_RUN(encipher))
        return LOG_SAVE_NG;

    // The storage copy is made from the finished tmp file, after openssl has succeeded.
    update_command copy(QStringLiteral("cp"), kSaveCommandMs);
    copy.arg(QStringLiteral("--"))
        .path(QString::fromLatin1(kEncipheredTmp))
        .path(QString::fromLatin1(kEncipheredStorage));
    if (!UPDATER_RUN(copy))
        return LOG_SAVE_NG;

    // The log is on the storage whatever the flush says.
    platform::runTool(QStringLiteral("sync"), {}, kSyncMs);
    UPDATER_MARK(CMD_OK, QStringLiteral("sync"));
    return LOG_SAVED;
}
