// Folder and file names of the camera's card as they may travel in a
// request.  Names come from the camera's media list, which is outside input:
// only the camera's own form (letters, digits and underscores; a file name
// with one dot and an extension) ever goes into a request line or a URL.
#pragma once

#include <QString>

namespace media {

// "100GOPRO": letters, digits, underscores; 1 to 64 characters.
bool isCameraFolderName(const QString& name);
// "GOPR0001.MP4": letters, digits, underscores, one dot, an extension of 1 to
// 8 letters or digits; 66 characters at most.
bool isCameraFileName(const QString& name);

// The name with the four characters that start at its first "." replaced by
// `extension` (".THM", ".LRV"); the name itself when it has no dot.
QString companionName(const QString& name, const QString& extension);

}  // namespace media
