#include "package_rules.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace package_rules {

namespace {

// The running version from which the packages carry a "+".
const int kPlusSeriesFrom = 106;

bool plusSeries(int runningVersion)
{
    return runningVersion >= kPlusSeriesFrom;
}

bool threeDigits(const QString& text)
{
    if (text.size() != 3)
        return false;
    for (const QChar c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Characters no path of a package may hold: wildcards, the escape
// character of the checksum and archive tools, and control characters.
QString badCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (c == '*' || c == '?' || c == '[' || c == ']')
            return QStringLiteral("a wildcard");
        if (c == '\\')
            return QStringLiteral("a backslash");
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QStringLiteral("a control character");
    }
    return QString();
}

// A relative path without ".", ".." or empty parts.  Empty when it is one.
QString checkRelative(const QString& path)
{
    if (path.isEmpty())
        return QStringLiteral("an empty path");
    if (path.startsWith('/'))
        return QStringLiteral("an absolute path");
    const QString bad = badCharacter(path);
    if (!bad.isEmpty())
        return bad;
    for (const QString& part : path.split('/')) {
        if (part.isEmpty() || part == "." || part == "..")
            return QStringLiteral("a path that is not clean");
    }
    return QString();
}

}  // namespace

bool isPackageName(const QString& name, int runningVersion)
{
    // What the folder's wildcard "t5_???.bin" takes: any three characters
    // stand for the version; those that are no digits read as version 0.
    const QString head = plusSeries(runningVersion) ? QStringLiteral("t5+_") : QStringLiteral("t5_");
    const QString tail = QStringLiteral(".bin");
    return name.size() == head.size() + 3 + tail.size() && name.startsWith(head, Qt::CaseInsensitive) &&
           name.endsWith(tail, Qt::CaseInsensitive) && !name.contains('/');
}

QString packagePattern(int runningVersion)
{
    return plusSeries(runningVersion) ? QStringLiteral("t5+_???.bin") : QStringLiteral("t5_???.bin");
}

int packageVersion(const QString& name, int runningVersion)
{
    const QString digits = name.mid(plusSeries(runningVersion) ? 4 : 3, 3);
    return threeDigits(digits) ? digits.toInt() : 0;
}

QString packagePrefix(const QString& name, int runningVersion)
{
    return name.left(plusSeries(runningVersion) ? 7 : 6);
}

QString twinName(const QString& name)
{
    if (!name.startsWith(QLatin1String("t5_"), Qt::CaseInsensitive))
        return QString();
    QString twin = name;
    return twin.insert(2, '+');
}

int versionOfPath(const QString& firmwarePath)
{
    const QString digits = firmwarePath.right(3);
    return threeDigits(digits) ? digits.toInt() : 0;
}

QString versionText(int version)
{
    return QString::asprintf("%d.%d.%d", version / 100, (version % 100) / 10, version % 10);
}

QString checkListLine(const QString& line)
{
    if (!line.startsWith('/'))
        return QStringLiteral("not an absolute path");
    QString path = line;
    if (path.size() > 1 && path.endsWith('/'))
        path.chop(1);  // "/root/dir/" names the folder /root/dir
    if (path == "/")
        return QStringLiteral("the root folder itself");
    return checkRelative(path.mid(1));
}

bool parseChecksums(const QByteArray& text, QList<Checksum>* out, QString* why)
{
    static const QRegularExpression form(QStringLiteral("^([0-9a-fA-F]{32}) [ *](.+)$"));
    out->clear();
    int number = 0;
    for (QByteArray line : text.split('\n')) {
        ++number;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QString textLine = QString::fromUtf8(line);
        const QRegularExpressionMatch match = form.match(textLine);
        if (textLine.toUtf8() != line || !match.hasMatch()) {
            *why = QStringLiteral("line %1 is no checksum line").arg(number);
            return false;
        }
        QString name = match.captured(2);
        while (name.startsWith(QLatin1String("./")))
            name.remove(0, 2);
        const QString bad = checkRelative(name);
        if (!bad.isEmpty()) {
            *why = QStringLiteral("line %1 names %2").arg(number).arg(bad);
            return false;
        }
        out->append({match.captured(1).toLower(), name});
    }
    return true;
}

QString memberPath(const QString& name)
{
    QString path = name;
    while (path.startsWith(QLatin1String("./")))
        path.remove(0, 2);
    while (path.endsWith('/'))
        path.chop(1);
    return path == "." ? QString() : path;
}

Lookup treeOf(const QList<tar_listing::Entry>& entries)
{
    using tar_listing::Type;
    QHash<QString, tar_listing::Entry> members;
    QSet<QString> folders{QString()};
    for (const tar_listing::Entry& entry : entries) {
        const QString path = memberPath(entry.name);
        if (path.isEmpty())
            continue;
        members.insert(path, entry);
        for (int slash = path.indexOf('/'); slash >= 0; slash = path.indexOf('/', slash + 1))
            folders.insert(path.left(slash));
    }
    return [members, folders](const QString& path) {
        Node node;
        QString at = path;
        // A hard link is the member it names (a chain of them at most as
        // long as the archive).
        for (int hops = 0; hops <= members.size(); ++hops) {
            const auto found = members.constFind(at);
            if (found == members.constEnd()) {
                if (folders.contains(at))
                    node.kind = Node::Folder;
                return node;
            }
            switch (found->type) {
                case Type::File:
                    node.kind = Node::File;
                    return node;
                case Type::Directory:
                    node.kind = Node::Folder;
                    return node;
                case Type::SymLink:
                    node.kind = Node::Link;
                    node.target = found->link;
                    return node;
                case Type::HardLink:
                    at = memberPath(found->link);
                    continue;
                case Type::Other:
                    node.kind = Node::Other;
                    return node;
            }
        }
        return node;
    };
}

Resolved resolve(const QString& folder, const QString& relative, const Lookup& tree)
{
    const int kMaxLinks = 40;  // the kernel's own limit
    Resolved result;
    QStringList at = folder.split('/', Qt::SkipEmptyParts);
    // The parts still to walk, the next one last.
    QStringList todo = relative.split('/');
    std::reverse(todo.begin(), todo.end());
    int links = 0;
    while (!todo.isEmpty()) {
        const QString part = todo.takeLast();
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (at.isEmpty()) {
                result.where = Resolved::Above;
                return result;
            }
            at.removeLast();
            continue;
        }
        at << part;
        const Node node = tree(at.join('/'));
        if (node.kind != Node::Link)
            continue;
        at.removeLast();  // the target is read from the link's own folder
        if (++links > kMaxLinks) {
            result.where = Resolved::Loop;
            return result;
        }
        if (node.target.startsWith('/')) {
            result.where = Resolved::Absolute;
            return result;
        }
        QStringList target = node.target.split('/');
        std::reverse(target.begin(), target.end());
        todo << target;
    }
    result.path = at.join('/');
    return result;
}

QString checkMembers(const QList<tar_listing::Entry>& entries)
{
    using tar_listing::Type;
    QSet<QString> links;      // members that are links: nothing may lie below them
    QStringList linkOrder;    // the same, in the archive's order
    QStringList mustNotPass;  // member paths and hard-link targets
    for (const tar_listing::Entry& entry : entries) {
        if (entry.name.startsWith('/'))
            return QStringLiteral("absolute member name: %1").arg(entry.name);
        const QString path = memberPath(entry.name);
        if (path.isEmpty()) {
            if (entry.type == Type::Directory)
                continue;  // the tree's own root
            return QStringLiteral("member without a name: %1").arg(entry.name);
        }
        QString bad = checkRelative(path);
        if (!bad.isEmpty())
            return QStringLiteral("member %1 has %2").arg(entry.name, bad);
        switch (entry.type) {
            case Type::File:
            case Type::Directory:
                break;
            case Type::SymLink: {
                if (entry.link.isEmpty())
                    return QStringLiteral("link %1 has no target").arg(entry.name);
                bad = badCharacter(entry.link);
                if (!bad.isEmpty())
                    return QStringLiteral("link %1 has %2 in its target").arg(entry.name, bad);
                links.insert(path);
                linkOrder << path;
                break;
            }
            case Type::HardLink: {
                const QString target = memberPath(entry.link);
                if (entry.link.startsWith('/') || !checkRelative(target).isEmpty())
                    return QStringLiteral("hard link %1 points outside the tree: %2")
                        .arg(entry.name, entry.link);
                mustNotPass << target;
                links.insert(path);
                linkOrder << path;
                break;
            }
            case Type::Other:
                return QStringLiteral("member %1 is of a kind a firmware tree does not hold (type '%2')")
                    .arg(entry.name, QString(QLatin1Char(entry.typeFlag)));
        }
        mustNotPass << path;
    }
    for (const QString& path : mustNotPass) {
        for (int slash = path.indexOf('/'); slash >= 0; slash = path.indexOf('/', slash + 1)) {
            if (links.contains(path.left(slash)))
                return QStringLiteral("member %1 lies below the link %2").arg(path, path.left(slash));
        }
    }

    // Every symbolic link of the tree as it will be unpacked (hard links to
    // one included), followed through the other links of the tree as the
    // kernel follows them: a relative target never leads above the tree.
    const Lookup tree = treeOf(entries);
    for (const QString& path : linkOrder) {
        const Node node = tree(path);
        if (node.kind != Node::Link || node.target.startsWith('/'))
            continue;  // an absolute target names the device's own file system
        const QString folder = path.contains('/') ? path.left(path.lastIndexOf('/')) : QString();
        const Resolved to = resolve(folder, node.target, tree);
        if (to.where == Resolved::Above)
            return QStringLiteral("link %1 points outside the tree: %2").arg(path, node.target);
        if (to.where == Resolved::Loop)
            return QStringLiteral("link %1 is part of a loop of links: %2").arg(path, node.target);
    }
    return QString();
}

QString checkOwnPaths(const QList<tar_listing::Entry>& entries, const QStringList& ownFiles,
                      const QStringList& ownFolders)
{
    for (const tar_listing::Entry& entry : entries) {
        const QString path = memberPath(entry.name);
        if (path.isEmpty())
            continue;
        const QString board = '/' + path;
        const bool folder = entry.type == tar_listing::Type::Directory;
        for (const QString& own : ownFiles + ownFolders) {
            const bool isFile = ownFiles.contains(own);
            if (board == own && (isFile || !folder))
                return QStringLiteral("member %1 takes the place of the updater's own %2 %3")
                    .arg(entry.name, QLatin1String(isFile ? "file" : "folder"), own);
            if (!isFile && board.startsWith(own + '/'))
                return QStringLiteral("member %1 lies in the updater's own folder %2").arg(entry.name, own);
            if (own.startsWith(board + '/') && !folder)
                return QStringLiteral(
                           "member %1 takes the place of a folder on the way to the updater's "
                           "own %2")
                    .arg(entry.name, own);
        }
    }
    return QString();
}

Resolved runScript(const QString& line, const Lookup& tree)
{
    Resolved to = resolve(QString(), line.mid(1), tree);
    if (to.where == Resolved::Inside && tree(to.path).kind != Node::File)
        to.path.clear();
    return to;
}

}  // namespace package_rules
