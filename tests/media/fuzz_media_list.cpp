// libFuzzer target: a media-list reply as the camera might send it, cut
// into pages and turned through every page.  Built by the fuzzing build
// (clang, -fsanitize=fuzzer,address,undefined) against the page model's
// sources; not part of the CTest build.
#include "pagedoc.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool silenced = [] {
        qInstallMessageHandler(quiet);
        return true;
    }();
    Q_UNUSED(silenced)

    const QByteArray reply(reinterpret_cast<const char*>(data), int(size));
    const int start = size > 0 ? data[0] % 4 : 0;
    pageDoc doc(0, 255, 1, start, QString(), reply, 0);
    if (doc.total_page < 0 || doc.total_file < 0 || doc.m_media.media_count < 0 ||
        doc.m_media.media_count > kMediaPageEntries)
        __builtin_trap();
    // Every page once, forwards, and one step back.
    for (int i = 0; i < doc.total_page; ++i) {
        doc.loadNextPage();
        for (int e = 0; e < doc.m_media.media_count; ++e) {
            const mediaEntry& entry = doc.m_media.entry[e];
            if (entry.media_group_files.size() > pageDoc::kMaxGroupFileNumber + 1)
                __builtin_trap();
        }
    }
    doc.loadPrevPage();
    doc.loadAnyPage(doc.total_page - 1);
    return 0;
}
