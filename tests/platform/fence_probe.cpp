// A program linked as every test program is, with nothing of its own to set
// up a board: tst_test_fence runs it without CTest's environment and reads
// what it saw, one "name=value" line each.  Its argument says how it ends
// then: "kill" (killed by a signal), "exec" (replaced by another program,
// which ends with 0 when the sysroot is still there), "drop" (as root: after
// giving up its privileges); none: an ordinary end.
#include "platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <csignal>
#include <cstring>

#include <grp.h>
#include <unistd.h>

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

int endAs(const char* how)
{
    if (std::strcmp(how, "kill") == 0)
        ::kill(::getpid(), SIGKILL);
    if (std::strcmp(how, "exec") == 0) {
        const QByteArray sysroot = qgetenv("OMBRA_SYSROOT");
        ::execl("/usr/bin/test", "test", "-d", sysroot.constData(), static_cast<char*>(nullptr));
        return 3;
    }
    if (std::strcmp(how, "drop") == 0) {
        const uid_t nobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
            ::setresuid(nobody, nobody, nobody) != 0)
            return 4;
    }
    return 0;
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
    out.flush();
    return endAs(argc > 1 ? argv[1] : "");
}
