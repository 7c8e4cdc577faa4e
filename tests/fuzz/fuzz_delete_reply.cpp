// Deleting files on the camera: any bytes as the camera's answer to a HERO4
// delete (raw request on port 8080), a HERO4 media delete and a HERO3 delete
// (HTTP on port 80), from a real peer on loopback that then closes.
#include "fuzz_peer.h"
#include "thumbnaildata.h"

#include <QEventLoop>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    fuzz::peer();
    static thumbnaildata* catalogue = new thumbnaildata;
    const uint8_t how = data[0] % 3;
    const QByteArray answer(reinterpret_cast<const char*>(data + 1), int(size - 1));

    thumbnaildata::deletion request;
    switch (how) {
        case 0:
            fuzz::answerNext(8080, answer);
            request = thumbnaildata::deletion::file(1, QByteArray(), QStringLiteral("100GOPRO"),
                                                    QStringLiteral("GOPR0001.JPG"));
            break;
        case 1:
            fuzz::answerNext(8080, answer);
            request =
                thumbnaildata::deletion::split(0, QStringLiteral("100GOPRO"), QStringLiteral("GOPR0002.MP4"));
            break;
        default:
            fuzz::answerNext(80, answer);
            request = thumbnaildata::deletion::file(0, QByteArray("pass"), QStringLiteral("100GOPRO"),
                                                    QStringLiteral("GOPR0003.JPG"));
            break;
    }
    // The deletion goes while the event loop runs; its one result comes
    // from there.
    int result = 0;
    int reports = 0;
    QObject context;
    QEventLoop loop;
    catalogue->deleteFiles({request}, &context, [&](const QVector<int>& results) {
        result = results.value(0, 1);
        ++reports;
        loop.quit();
    });
    loop.exec();
    if (reports != 1)
        __builtin_trap();
    if ((result != 0 && result != -1) || !fuzz::peerWasAsked())
        __builtin_trap();
    return 0;
}
