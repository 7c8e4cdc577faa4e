// A program linked as every test program is, with nothing of its own to set
// up a board: tst_test_fence runs it without CTest's environment and reads
// what it saw, one "name=value" line each.
#include "platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

// Read by an ordinary static initialiser: the fence must already stand.
const QByteArray g_earlySysroot = qgetenv("OMBRA_SYSROOT");

QString emptyFolder(const QByteArray& path)
{
    const QDir dir(QFile::decodeName(path));
    if (path.isEmpty() || !dir.exists())
        return "missing";
    return dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty() ? "empty" : "used";
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QByteArray sysroot = qgetenv("OMBRA_SYSROOT");
    const QByteArray tools = qgetenv("OMBRA_TOOLS");
    out << "early_sysroot=" << g_earlySysroot << '\n';
    out << "sysroot=" << sysroot << '\n';
    out << "sysroot_folder=" << emptyFolder(sysroot) << '\n';
    out << "tools=" << tools << '\n';
    out << "tools_folder=" << emptyFolder(tools) << '\n';
    out << "conf=" << platform::path("/etc/wpa_supplicant/wpa_supplicant.conf") << '\n';
    const platform::Endpoint camera = platform::cameraEndpoint(80);
    out << "camera=" << (camera.allowed ? camera.host + ':' + QString::number(camera.port) : "refused")
        << '\n';
    out << "sync_started=" << (platform::runTool("sync", {}, 5000).started ? "yes" : "no") << '\n';
    return 0;
}
