/*
 * Builds a fake board for tests of a Wi-Fi manager. setUpBoard makes a test root with the folders
 * the manager touches, installs the scripted wpa_cli, makes add_network answer 3 and the state
 * COMPLETED, then creates the manager and spies on its two outcome signals. Tests steer the tool
 * by writing files into its tools folder, then read back input.log or the recorded calls.
 * tearDownBoard frees the spies before the manager they watch, and the manager before the root.
 */
#include "wifi_board.h"

#include "wifi_sequence.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>

namespace {

QByteArray wpaCliResponder()
{
    QFile file(QStringLiteral(WIFI_FAKE_WPA_CLI));
    // An unreadable script yields an empty array, which fails setUpBoard's check below.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

const char* const kConfPath = "/etc/wpa_supplicant/wpa_supplicant.conf";
const char* const kBackupPath = "/etc/wpa_supplicant/wpa_supplicant.backup";
const char* const kListHead = "network id / ssid / bssid / flags\n";

QByteArray confWith(const QStringList& networks)
{
    QByteArray conf = "ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n";
    for (const QString& ssid : networks)
        conf += "\nnetwork={\n\tssid=\"" + ssid.toUtf8() + "\"\n\tpsk=\"saved-key-1\"\n}\n";
    return conf;
}

QStringList wpa(const QStringList& arguments)
{
    return QStringList{"wpa_cli", "-i", "wlan0"} + arguments;
}

QStringList g_messages;
void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}

void WifiBoardTest::setUpBoard()
{
    m_root = std::make_unique<TestRoot>();
    QVERIFY(m_root->isValid());
    for (const char* dir : {"/tmp", "/root", "/etc/wpa_supplicant"})
        QVERIFY(QDir().mkpath(m_root->path(dir)));
    const QByteArray responder = wpaCliResponder();
    QVERIFY(!responder.isEmpty());
    m_root->setToolResponder("wpa_cli", responder);
    writeToolFile("reply.add_network", "3");
    setStates({"COMPLETED"});
    m_wifi = std::make_unique<wifi>();
    // Shortens each wait unit to 5 ms so the manager's waits do not slow the tests.
    m_wifi->setWaitUnitMs(5);
    m_ok = std::make_unique<QSignalSpy>(m_wifi.get(), &wifi::wifiConnectOK);
    m_fail = std::make_unique<QSignalSpy>(m_wifi.get(), &wifi::wifiConnectFAIL);
}

void WifiBoardTest::tearDownBoard()
{
    // Spies hold a pointer to the manager, so they must go first.
    m_ok.reset();
    m_fail.reset();
    m_wifi.reset();
    m_root.reset();
}

void WifiBoardTest::writeToolFile(const QString& name, const QByteArray& data) const
{
    if (name.endsWith(".fifo")) {
        // A named pipe ignores data; mkfifo must return 0 or the test fails.
        QCOMPARE(::mkfifo(QFile::encodeName(QDir(m_root->toolsDir()).filePath(name)).constData(), 0600), 0);
        return;
    }
    QFile file(QDir(m_root->toolsDir()).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), qint64(data.size()));
}

QStringList WifiBoardTest::wpaInput() const
{
    QFile file(QDir(m_root->toolsDir()).filePath("input.log"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // The log ends with a newline, so "a\nb\n" splits into a, b and an empty string, which is
    // dropped; an empty log gives an empty list.
    lines.removeLast();  // after the last line end
    return lines;
}

void WifiBoardTest::setStates(const QStringList& states) const
{
    // The trailing newline ends the last state line as well.
    writeToolFile("states", states.join('\n').toUtf8() + '\n');
}

bool WifiBoardTest::waitIdle()
{
    return QTest::qWaitFor(
        [this] {
            // The manager is at rest only when it owns neither a child process nor a step
            // sequence.
            return m_wifi->findChildren<QProcess*>().isEmpty() &&
                   m_wifi->findChildren<wifi_sequence*>().isEmpty();
        },
        waitBound(30000));
}

int WifiBoardTest::outcome()
{
    if (!QTest::qWaitFor([this] { return m_ok->count() + m_fail->count() > 0; }, waitBound(30000)))
        return -1;
    if (!waitIdle())
        return -2;
    if (m_ok->count() + m_fail->count() != 1)
        return -3;
    // The failure code is the first argument of the single wifiConnectFAIL emission.
    return m_ok->count() == 1 ? 0 : m_fail->at(0).at(0).toInt();
}

int WifiBoardTest::statusReads() const
{
    int reads = 0;
    for (const QStringList& call : m_root->toolCalls("wpa_cli"))
        reads += call.value(2) == "status" ? 1 : 0;
    return reads;
}
