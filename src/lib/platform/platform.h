// The one place that turns a board path, a tool name or the camera's address
// into something real.
//
// On the board every path and tool is what it says.  On a build host the
// environment points the layer elsewhere:
//
//   OMBRA_SYSROOT       board paths resolve below this folder, the links it
//                       holds followed inside it; settings files land in
//                       <root>/root/.config/ombra-k/.
//   OMBRA_TOOLS         external commands run from this folder by base name;
//                       a command missing there fails as a missing tool would.
//   OMBRA_CAMERA_HOST   where the camera is reached (default 10.5.5.9).
//   OMBRA_CAMERA_PORTS  camera port map, "80=18080,8080=18081,...".
//   OMBRA_LOCAL_PORTS   map of the remote's own listening ports, same form.
//   OMBRA_PANEL_TURN    the display panel's turn in degrees, 0 or 180 (the
//                       board's build: 180, a build host's: 0).
//
// With a sysroot set and no tools folder, every tool is refused except the
// harmless "sync"; with a sysroot set, the camera endpoint refuses every
// host outside 127.0.0.0/8.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QProcess;

namespace platform {

// ---- paths -------------------------------------------------------------

// The sysroot folder, or an empty text on the board.
QString sysroot();
bool hasSysroot();

// Resolves an absolute board path ("/sys/class/gpio_sw/PB6/data") to the
// file to open, its links followed as the board follows them.  Relative
// paths are returned unchanged.
//
// On the board this is the path itself.  Below a sysroot the links the
// root holds are followed inside it: an absolute target names the board's
// own path (below the root), a relative one is taken from the link's
// folder, ".." never climbs above the root, and at most 40 links are
// followed on the way (as the kernel does: a chain of 40 is followed, a
// 41st link is a loop).  What does not exist yet is kept as it is below
// the part that does.  When the links cannot be followed (a loop, too many
// links, a link with an empty target) the result lies below /dev/null,
// where no file can be: every open, creation, listing or removal of it
// fails.  Whatever links the root holds, the result never leads out of it.
//
// The links are read when the path is made: one changed between then and
// the open is followed by the host's kernel.  A temporary root is only
// changed by the test or package that made it, so that is accepted.
QString path(const QString& boardPath);
// Same, as the bytes the C library wants.
QByteArray nativePath(const QString& boardPath);

// The entry a board path names, not what it links to: the folders on the
// way resolved as path() resolves them, the last part kept as it stands
// (a link there stays the link).  For what acts on the entry itself:
// lstat, unlink, rename, readlink, a creation with O_NOFOLLOW or O_EXCL,
// and the operands of tools that remove or copy a link as a link.  On the
// board, too, the path itself.
QString entryPath(const QString& boardPath);
QByteArray nativeEntryPath(const QString& boardPath);

// The board path a link names: an absolute target as it stands, a relative
// one taken from the folder the board path names, both cleaned ("//", "."
// and ".." resolved as text).  An empty text when the entry is no link or
// its target is empty.
QString linkTarget(const QString& boardPath);

// Points the default QSettings of this process at <root>/root/.config (the
// board's /root/.config).  Call after the organisation and application names
// are set, and again after changing OMBRA_SYSROOT.
void applySettingsPath();

// ---- tools -------------------------------------------------------------

struct Tool {
    bool allowed = false;  // false: refused or missing; see why
    QString program;       // what is actually started
    QStringList arguments;
    QString why;  // reason when not allowed
};

// True for the tools that run even with a sysroot set and no tools folder
// (only "sync"); every other tool is refused then.
bool isAllowedWithoutToolsFolder(const QString& program);

// Maps a tool name ("sync", "/usr/sbin/wpa_cli", "/root/scripts/x.sh") and
// its arguments to what is started.
Tool resolveTool(const QString& program, const QStringList& arguments);

struct ToolResult {
    bool started = false;   // false: refused, missing or failed to start
    bool timedOut = false;  // killed after the time-out
    int exitCode = -1;      // exit code when it finished normally
    QByteArray out;         // standard output
    QByteArray err;         // standard error
    bool ok() const { return started && !timedOut && exitCode == 0; }
};

// Runs a tool to its end (or the time-out, after which it is killed) and
// returns what it did.  Blocks the calling thread.
ToolResult runTool(const QString& program, const QStringList& arguments, int timeoutMs = 30000,
                   const QByteArray& input = QByteArray());

// Prepares and starts a tool on a caller-owned QProcess.  Returns false
// (and starts nothing) when the tool is refused or missing.
bool startTool(QProcess& process, const QString& program, const QStringList& arguments);

// ---- camera endpoint ---------------------------------------------------

// The camera's address as request texts carry it.
inline constexpr const char* kCameraAddress = "10.5.5.9";

struct Endpoint {
    bool allowed = false;
    QString host;
    quint16 port = 0;
    QString why;
};

// Where a connection to the camera's port goes.
Endpoint cameraEndpoint(quint16 cameraPort);

// The port the remote itself listens on in place of the given one.
quint16 localPort(quint16 port);

// Rewrites a URL aimed at the camera ("http://10.5.5.9:8080/...",
// "udp://10.5.5.9:8554") to the configured endpoint.  Other URLs come back
// unchanged.  Returns an empty text when the endpoint is refused.
QString mapCameraUrl(const QString& url);

// True when the host is a loopback address (127.0.0.0/8 or "localhost").
bool isLoopbackHost(const QString& host);

// ---- display -----------------------------------------------------------

// How far the display panel is turned in the case, in degrees: 180 on the
// board, whose panel is mounted upside down, 0 on a build host's screen.
// Renderers that paint straight to the panel turn their picture, overlay
// and touches by it.  OMBRA_PANEL_TURN ("0" or "180") overrides the build's
// default; any other value leaves the default.
int panelTurn();

}  // namespace platform
