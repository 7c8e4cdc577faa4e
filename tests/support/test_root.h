// A throw-away board for one test: a temporary sysroot and a folder of
// recording fake tools, both pointed at through the platform layer's
// environment variables for as long as the object lives.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QProcess;

class TestRoot {
public:
    // The tools every test gets: those the programs run and that must never
    // run for real on a build host.
    static QStringList defaultTools();

    explicit TestRoot(const QStringList& tools = defaultTools());
    ~TestRoot();
    TestRoot(const TestRoot&) = delete;
    TestRoot& operator=(const TestRoot&) = delete;

    bool isValid() const;
    QString root() const;
    QString toolsDir() const;

    // The file behind a board path ("/sys/class/gpio_sw/PB6/data").
    QString path(const QString& boardPath) const;
    // Writes a board file, creating its folders.  The sysroot starts with
    // /tmp, /root, /dev, /etc/wpa_supplicant, /mnt/disk1 and
    // /sys/class/gpio_sw.
    bool writeFile(const QString& boardPath, const QByteArray& data) const;
    QByteArray readFile(const QString& boardPath) const;
    bool exists(const QString& boardPath) const;

    // Fake tools.
    void addTool(const QString& name) const;
    void removeTool(const QString& name) const;
    void setToolExit(const QString& name, int code) const;
    void setToolOutput(const QString& name, const QByteArray& out) const;
    // A bash script body run in place of the default answer, with the tool's
    // arguments as "$@".
    void setToolResponder(const QString& name, const QByteArray& script) const;
    // Every recorded call, in order: the tool's name, then its arguments.
    QList<QStringList> toolCalls() const;
    // Only the calls of one tool, each without the name.
    QList<QStringList> toolCalls(const QString& name) const;
    void clearToolCalls() const;

    // Points the camera at 127.0.0.1 with the given port map (camera port to
    // real port).  The local port map is set the same way.
    static void pointCamera(const QHash<quint16, quint16>& cameraPorts,
                            const QHash<quint16, quint16>& localPorts = {});

private:
    QTemporaryDir m_dir;
    QByteArray m_savedRoot, m_savedTools, m_savedHost, m_savedPorts, m_savedLocal;
};

// A TCP or UDP port that nothing listens on right now, on 127.0.0.1.
quint16 freeTcpPort();
quint16 freeUdpPort();

// Sets the process to run one of our own programs.  In the board's build
// the program is an armhf one, run through the emulator CTest names in
// OMBRA_EMULATOR; there it cannot start another of our programs itself.
void setOwnProgram(QProcess& process, const QString& program, const QStringList& arguments = {});
bool runsUnderEmulator();
// A bound on waiting for something the code under test does, in ms: under
// the emulator each program it starts (a fake tool) takes many times longer.
int waitBound(int ms);

// Every entry below a host folder, keyed by its host path, as what a test
// compares before and after to see that nothing there changed: a file's
// mode and the MD5 of its bytes, a folder's mode, a link's target, and the
// mode of anything else (never opened: a pipe would block).
QMap<QString, QString> folderSnapshot(const QString& hostFolder);
