// One deletion through a media catalogue, its result awaited: the test's
// stand-in for a screen that starts a deletion and takes its result when
// the catalogue reports it.  For tests that link a media library.
#pragma once

#include "thumbnaildata.h"

#include <QObject>
#include <QtTest>

namespace catalogue_test {

// The results of a run, once it has ended; empty when no report came
// within `ms` (or the report came twice).
inline QVector<int> runDeletions(thumbnaildata& catalogue, const QVector<thumbnaildata::deletion>& requests,
                                 int flags = 0, int ms = 30000)
{
    QObject context;
    QVector<int> results;
    int reports = 0;
    catalogue.deleteFiles(
        requests, &context,
        [&](const QVector<int>& r) {
            results = r;
            ++reports;
        },
        flags);
    if (!QTest::qWaitFor([&] { return reports > 0; }, ms) || reports != 1)
        return {};
    return results;
}

// delFile's result (0 or -1), or -2 when no report came.
inline int delFile(thumbnaildata& catalogue, int model, const QByteArray& password, const QString& folder,
                   const QString& file)
{
    return runDeletions(catalogue, {thumbnaildata::deletion::file(model, password, folder, file)})
        .value(0, -2);
}

// delSplit's result (0 or -1), or -2 when no report came.
inline int delSplit(thumbnaildata& catalogue, int kind, const QString& folder, const QString& file)
{
    return runDeletions(catalogue, {thumbnaildata::deletion::split(kind, folder, file)}).value(0, -2);
}

}  // namespace catalogue_test
