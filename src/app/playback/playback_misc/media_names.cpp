/*
 * Checks that folder and file names have the camera's own form and derives companion file names. A
 * folder name is all word characters; a file name splits at its first dot into a word-character
 * stem and an alphanumeric extension.
 */
#include "media_names.h"

namespace media {

namespace {

constexpr int kMaxStemLength = 64;
constexpr int kMaxExtensionLength = 8;

// Only ASCII letters, digits and underscore pass; a non-ASCII letter fails.
bool isWordChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_';
}

bool isAlnum(QChar c)
{
    return isWordChar(c) && c != QLatin1Char('_');
}

}  // namespace

bool isCameraFolderName(const QString& name)
{
    if (name.isEmpty() || name.size() > kMaxStemLength)
        return false;
    for (const QChar c : name) {
        if (!isWordChar(c))
            return false;
    }
    return true;
}

bool isCameraFileName(const QString& name)
{
    const int dot = name.indexOf(QLatin1Char('.'));
    // A dot at -1 (none) or at 0 (empty stem) is rejected here.
    if (dot < 1 || dot > kMaxStemLength)
        return false;
    const int extension = name.size() - dot - 1;
    if (extension < 1 || extension > kMaxExtensionLength)
        return false;
    for (int i = 0; i < dot; ++i) {
        if (!isWordChar(name.at(i)))
            return false;
    }
    for (int i = dot + 1; i < name.size(); ++i) {
        // A second dot fails here, so a name has exactly one dot.
        if (!isAlnum(name.at(i)))
            return false;
    }
    return true;
}

QString companionName(const QString& name, const QString& extension)
{
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return name;
    QString out = name;
    // For example, "GOPR0001.MP4" with ".THM" becomes "GOPR0001.THM".
    out.replace(dot, 4, extension);
    return out;
}

}  // namespace media
