// libFuzzer target: the catalogue's raw read of the media list.  A peer on
// 127.0.0.1 (a thread of plain sockets) answers the list request with the
// input, in pieces, and closes; the catalogue reads it off the connection
// within its bounds and builds the level, which is turned through every
// page.  Built by the fuzzing build, not part of the CTest build.
#include "pagedoc.h"
#include "thumbnaildata.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Answers each connection with the current input, `piece` bytes per write.
class Peer {
public:
    Peer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_fd, 4) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::abort();
        m_port = ntohs(address.sin_port);
        std::thread([this] { serve(); }).detach();
    }

    quint16 port() const { return m_port; }

    void setReply(const QByteArray& reply, size_t piece)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reply = reply;
        m_piece = piece;
    }

private:
    void serve()
    {
        for (;;) {
            const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            // The request is read (it is small) before the answer goes out.
            char buffer[1024];
            QByteArray request;
            while (!request.contains("\r\n\r\n") && request.size() < 4096) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                request.append(buffer, int(n));
            }
            QByteArray reply;
            size_t piece = 1;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                reply = m_reply;
                piece = m_piece;
            }
            for (int at = 0; at < reply.size(); at += int(piece)) {
                const int n = qMin(int(piece), reply.size() - at);
                if (::send(client, reply.constData() + at, size_t(n), MSG_NOSIGNAL) != n)
                    break;
            }
            ::close(client);
        }
    }

    int m_fd = -1;
    quint16 m_port = 0;
    std::mutex m_mutex;
    QByteArray m_reply;
    size_t m_piece = 1;
};

struct Rig {
    Peer peer;
    thumbnaildata* catalogue = nullptr;
    Rig()
    {
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        qInstallMessageHandler(quiet);
        new QCoreApplication(argc, argv);
        const QByteArray root = QDir::tempPath().toLocal8Bit() + "/ombra-fuzz-list-XXXXXX";
        QByteArray folder = root;
        if (!::mkdtemp(folder.data()))
            std::abort();
        qputenv("OMBRA_SYSROOT", folder);
        qputenv("OMBRA_CAMERA_HOST", "127.0.0.1");
        qputenv("OMBRA_CAMERA_PORTS", "8080=" + QByteArray::number(peer.port()));
        catalogue = new thumbnaildata;
        catalogue->setMaxListBytes(256 * 1024);
        catalogue->setListTimeouts(1000, 3000);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Rig* rig = new Rig;
    if (size < 1)
        return 0;
    const size_t piece = size_t(data[0] % 32) * 64 + 1;
    rig->peer.setReply(QByteArray(reinterpret_cast<const char*>(data + 1), int(size - 1)), piece);

    pageDoc* level = nullptr;
    QObject context;
    QObject::connect(rig->catalogue, &thumbnaildata::sig_get_folders, &context,
                     [&level](int, pageDoc* page) { level = page; });
    rig->catalogue->slot_to_get_data(1);
    // The read runs in the event loop; its own bounds end it.
    while (!level && rig->catalogue->isReadingList())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The ended read goes now, not at the end of the run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!level || level->total_page < 0 || level->total_file < 0 || level->m_media.media_count < 0 ||
        level->m_media.media_count > kMediaPageEntries || level->m_list.size() > 256 * 1024)
        __builtin_trap();
    for (int i = 0; i < level->total_page; ++i)
        level->loadNextPage();
    level->loadPrevPage();
    return 0;
}
