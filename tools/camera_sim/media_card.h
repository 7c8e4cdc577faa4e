// The simulated camera's card as its media server shows it: folders,
// photos, videos with their ".THM" thumbnail and ".LRV" low-resolution
// companions, burst and time-lapse groups (member files "G%03d%04d.JPG"),
// and recordings split into chapters ("GOPR0001.MP4", "GP010001.MP4", ...).
//
// The card's main files live in the camera state (CameraState::media()), so
// photos and videos the camera takes appear here too and the card counters
// stay right after a deletion; the card adds what the state does not hold:
// folders, companions, group kinds and file bodies.
//
// The media list is the camera's JSON: {"id":..., "media":[{"d":folder,
// "fs":[{"n":name, ...}]}]}, every value a string; a group is listed once,
// under its first member, with "g", "t", "b", "l" and "m".
//
// Thread-safe: a test may fill the card or inject faults while the
// simulator serves from its own thread.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace camera_sim {

class CameraState;

// Ways the media routes misbehave on purpose.
struct MediaFault {
    enum Kind {
        Slow,           // answer only after delayMs (the camera's web server is held meanwhile)
        NotFound,       // answer 404 as for a file that is not there
        BrokenJpeg,     // a body that is not a complete JPEG
        CutList,        // the media list's JSON cut in the middle
        TrailingComma,  // a comma after the last file of each folder: "},]}"
        NoLength,       // no Content-Length: the body runs to the end of the connection
    };
    enum Route {
        AnyRoute,
        List,      // "//gp/gpMediaList"
        Metadata,  // "//gp/gpMediaMetadata" (thumbnails and screen-nails of photos)
        Files,     // "/videos/DCIM/..." (".THM", ".LRV" and whole files)
    };

    Kind kind = Slow;
    Route route = AnyRoute;
    // Only requests for this file name ("GOPR0002.THM"); empty for all.
    QString file;
    // How many requests it hits; -1 until cleared.
    int count = -1;
    int delayMs = 3500;

    static MediaFault make(Kind kind, Route route = AnyRoute, const QString& file = QString(), int count = -1)
    {
        MediaFault f;
        f.kind = kind;
        f.route = route;
        f.file = file;
        f.count = count;
        return f;
    }
};

class MediaCard : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kVideoDurationMs = 60000;
    static constexpr qint64 kLowResSize = 1048576;  // the "ls" of a video whose companion is there

    explicit MediaCard(CameraState* state, QObject* parent = nullptr);

    // ---- content -----------------------------------------------------------
    // A folder listed even while it holds no file; folders are listed in the
    // order they were first named.
    void addFolder(const QString& folder);
    void addPhoto(const QString& folder, const QString& name);
    // A video with its thumbnail and low-resolution companions (each may be
    // left out).
    void addVideo(const QString& folder, const QString& name, bool thumbnail = true, bool lowRes = true);
    // A recording split into `chapters` files: GOPR<number>.MP4, then
    // GP01<number>.MP4, GP02<number>.MP4 ..., each with both companions.
    QStringList addSplitVideo(const QString& folder, int number, int chapters);
    // A burst ('b') or time-lapse ('t') group: member files G<group><k>.JPG
    // for k from first to last, without the missing numbers.
    QStringList addGroup(const QString& folder, int group, char kind, int first, int last,
                         const QList<int>& missing = {});
    // Forces the "ls" text of a video ("0", "-1" ...); an empty text returns
    // to the default (the companion's size, or "-1" without one).
    void setLowResText(const QString& folder, const QString& name, const QString& text);
    // The bytes served for a file in place of the default.
    void setFileBody(const QString& folder, const QString& name, const QByteArray& body);
    // The bytes served for every video and low-resolution companion that
    // has no body of its own (a real MP4 file, made by the caller with the
    // ffmpeg program); empty: placeholder bytes naming the file.
    void setVideoBody(const QByteArray& video);
    // Empties the card: files, folders, companions, groups and bodies.
    void clear();
    // A card to browse by hand: two folders with photos, videos (one without
    // its low-resolution companion), a recording split into chapters, a
    // burst with a gap and a time lapse, a few pages in all.
    void addSampleContent();

    // Whether the card holds the file (main files and companions alike).
    bool exists(const QString& folder, const QString& name) const;
    // Every file of a folder, companions included, in card order.
    QStringList files(const QString& folder) const;
    // Removes one file.  A video taken by the camera's storage delete goes
    // with its companions (`withCompanions`).  False when there is no such
    // file.
    bool remove(const QString& folder, const QString& name, bool withCompanions);

    // ---- what the server sends ----------------------------------------------
    // The media list; `folder` non-empty lists that folder alone.
    QByteArray listJson(const QString& folder = QString(), bool trailingComma = false) const;
    // The thumbnail (160x120) and screen-nail (640x480) JPEGs of a file:
    // pictures of a colour and bands drawn from the file's name, valid JPEGs
    // carrying "thumbnail <folder>/<name>" or "screennail <folder>/<name>" in
    // a comment, so a test can tell whose picture arrived.
    static QByteArray thumbnailJpeg(const QString& folder, const QString& name);
    static QByteArray screennailJpeg(const QString& folder, const QString& name);
    // The text a picture carries in its comment, or an empty text.
    static QString jpegComment(const QByteArray& jpeg);
    // The bytes of a card file (".THM" the thumbnail, ".JPG" the
    // screen-nail picture, anything else placeholder bytes naming the file).
    QByteArray fileBody(const QString& folder, const QString& name) const;

    // ---- faults ---------------------------------------------------------
    void injectFault(const MediaFault& fault);
    void clearFaults();
    // Takes the first fault for that route and file, counting it down.
    bool takeFault(MediaFault::Route route, const QString& file, MediaFault* fault);

private:
    QString key(const QString& folder, const QString& name) const;
    QStringList foldersLocked() const;

    CameraState* m_state;
    mutable QMutex m_mutex;
    QStringList m_folders;
    QSet<QString> m_companions;             // "folder/NAME.THM", "folder/NAME.LRV"
    QHash<QString, char> m_groupKinds;      // "folder/<group>" -> 'b' or 't'
    QHash<QString, QString> m_lowResTexts;  // "folder/name" -> forced "ls"
    QHash<QString, QByteArray> m_bodies;    // "folder/name" -> bytes
    QByteArray m_video;
    QList<MediaFault> m_faults;
};

}  // namespace camera_sim
