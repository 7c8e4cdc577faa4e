#include "package_rules.h"

#include <QHash>
#include <QRegularExpression>
#include <QVector>

namespace package_rules {

namespace {

// The most symbolic links a path may pass through, the kernel's own limit:
// one more is a loop.
const int kMaxLinks = 40;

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

// The parts of a path between its slashes, one at a time, as
// QString::split gives them ("" has one empty part, "a/" two), without
// copying them.
class PathSteps {
public:
    explicit PathSteps(const QString& path) : m_path(path) {}
    bool more() const { return m_from <= m_path.size(); }
    QStringRef next()
    {
        int slash = m_path.indexOf('/', m_from);
        if (slash < 0)
            slash = m_path.size();
        m_last = m_from;
        m_from = slash + 1;
        return m_path.midRef(m_last, slash - m_last);
    }
    // The part next() gave last comes again.
    void again() { m_from = m_last; }

private:
    QString m_path;
    int m_from = 0;
    int m_last = 0;
};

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
    for (PathSteps parts(path); parts.more();) {
        const QStringRef part = parts.next();
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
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

// The tree held as folders of names: an item for each path a member names
// or lies below, and for each path a resolution walked through (nothing
// lies there), found by its folder and name.
struct Tree::Data {
    struct Item {
        int parent = -1;
        QString name;
        bool folder = false;   // a folder above a member
        int entry = -1;        // the last member at this path, or none
        bool wasLink = false;  // a member at this path is a link (a later one may not be)
        Node node;             // what lies here, hard links resolved
        // Where the link here leads, its target read from its folder, once
        // that is worked out: how many links that followed (this one not
        // counted), and where it ended.
        enum State : char { Unknown, Working, Known };
        State state = Unknown;
        Resolved::Where where = Resolved::Inside;
        int links = 0;
        int end = -1;
    };
    QVector<Item> items;
    QHash<QPair<int, QString>, int> children;
    qint64 steps = 0;

    // The item of `name` in the folder `parent`: -1 when there is none.
    int child(int parent, const QStringRef& name)
    {
        ++steps;
        // The name as a text without a copy, for the look-up only.
        return children.value(qMakePair(parent, QString::fromRawData(name.constData(), name.size())), -1);
    }
    // The same, made when missing.
    int make(int parent, const QStringRef& name)
    {
        const int found = child(parent, name);
        if (found >= 0)
            return found;
        Item item;
        item.parent = parent;
        item.name = name.toString();
        items.append(item);
        children.insert(qMakePair(parent, item.name), items.size() - 1);
        return items.size() - 1;
    }
    // The item of a path ("" is the top); -1 when there is none.
    int find(const QString& path)
    {
        int at = 0;
        if (path.isEmpty())
            return at;
        for (PathSteps parts(path); at >= 0 && parts.more();)
            at = child(at, parts.next());
        return at;
    }
    QString pathOf(int at) const
    {
        QStringList parts;
        for (; at > 0; at = items.at(at).parent)
            parts.prepend(items.at(at).name);
        return parts.join('/');
    }
    Resolved::Where walk(int link, int at, const QString& relative, int* end);
};

// Follows the parts of `relative` from the folder `at`, every link on the
// way followed as the kernel follows it; gives where they lead and, when
// Inside, the item they end at.  `link`: the link whose target `relative`
// is, or -1; where a link leads is kept on its item, so that each link's
// target is walked once however many paths pass through it.  A link met
// again while its own target is being walked leads round for ever: a
// loop.  Where a link leads does not depend on the path that reached it,
// only the count of links followed does: a path that reaches a link after
// n links followed is a loop when n, the link and the links its target
// follows are more than the limit.
Resolved::Where Tree::Data::walk(int link, int at, const QString& relative, int* end)
{
    struct Frame {
        int link;  // whose target this is, or -1
        PathSteps parts;
        int at;
        int links;  // followed so far in this frame, nested ones included
    };
    QVector<Frame> frames;
    frames.append({link, PathSteps(relative), at, 0});
    if (link >= 0)
        items[link].state = Item::Working;
    for (;;) {
        Frame& f = frames.last();
        Resolved::Where where = Resolved::Inside;
        bool done = !f.parts.more();
        if (!done) {
            const QStringRef part = f.parts.next();
            ++steps;
            if (part.isEmpty() || part == QLatin1String("."))
                continue;
            if (part == QLatin1String("..")) {
                if (f.at == 0) {
                    where = Resolved::Above;
                    done = true;
                } else {
                    f.at = items.at(f.at).parent;
                }
            } else {
                const int next = make(f.at, part);
                const Item& there = items.at(next);
                if (there.node.kind != Node::Link) {
                    f.at = next;
                    continue;
                }
                // This link counts, and so do those its target follows
                // when it is known where that leads.
                ++f.links;
                if (f.links > kMaxLinks || there.state == Item::Working) {
                    where = Resolved::Loop;
                    done = true;
                } else if (there.state == Item::Unknown && !there.node.target.startsWith('/')) {
                    // Its target first, then this part again.
                    --f.links;
                    f.parts.again();
                    items[next].state = Item::Working;
                    const Frame inner{next, PathSteps(there.node.target), there.parent, 0};
                    frames.append(inner);
                    continue;
                } else if (there.state == Item::Unknown) {
                    where = Resolved::Absolute;
                    done = true;
                } else {
                    f.links += there.links;
                    if (there.where == Resolved::Loop || f.links > kMaxLinks) {
                        where = Resolved::Loop;
                        done = true;
                    } else if (there.where != Resolved::Inside) {
                        where = there.where;
                        done = true;
                    } else {
                        f.at = there.end;
                    }
                }
            }
        }
        if (!done)
            continue;
        if (f.link >= 0) {
            Item& kept = items[f.link];
            kept.state = Item::Known;
            kept.where = where;
            kept.links = f.links;
            kept.end = f.at;
        }
        if (frames.size() == 1) {
            *end = f.at;
            return where;
        }
        frames.removeLast();
    }
}

struct TreeAccess {
    // The link a path of the tree lies below (one the archive holds at a
    // folder of the path, whatever a later member there is), the nearest
    // the top; empty when there is none.
    static QString linkAbove(const Tree& tree, const QString& path)
    {
        Tree::Data& d = *tree.d;
        int at = 0;
        for (int from = 0, slash; (slash = path.indexOf('/', from)) >= 0; from = slash + 1) {
            at = d.child(at, path.midRef(from, slash - from));
            if (at < 0)
                break;  // no member lies there, nor below
            if (d.items.at(at).wasLink)
                return path.left(slash);
        }
        return QString();
    }

    // Where the relative target of the link at a member path leads
    // (`target`: the target), its own link not counted; Inside for a member
    // that is no link or has an absolute target.
    static Resolved::Where targetLeads(const Tree& tree, const QString& path, QString* target)
    {
        Tree::Data& d = *tree.d;
        const int at = d.find(path);
        if (at < 0)
            return Resolved::Inside;
        const Node node = d.items.at(at).node;
        if (node.kind != Node::Link || node.target.startsWith('/'))
            return Resolved::Inside;
        *target = node.target;
        if (d.items.at(at).state != Tree::Data::Item::Known) {
            int end = 0;
            d.walk(at, d.items.at(at).parent, node.target, &end);
        }
        return d.items.at(at).where;
    }

    static Tree make(const QList<tar_listing::Entry>& entries)
    {
        using tar_listing::Type;
        Tree tree;
        Tree::Data& d = *tree.d;
        d.items.reserve(entries.size() + 1);
        for (int i = 0; i < entries.size(); ++i) {
            const tar_listing::Entry& entry = entries.at(i);
            const QString path = memberPath(entry.name);
            if (path.isEmpty())
                continue;
            int at = 0;
            for (PathSteps parts(path); parts.more();) {
                at = d.make(at, parts.next());
                if (parts.more())
                    d.items[at].folder = true;
            }
            d.items[at].entry = i;  // a later member replaces an earlier one
            if (entry.type == Type::SymLink || entry.type == Type::HardLink)
                d.items[at].wasLink = true;
        }
        for (Tree::Data::Item& item : d.items) {
            if (item.entry < 0) {
                item.node.kind = item.folder ? Node::Folder : Node::None;
                continue;
            }
            const tar_listing::Entry& entry = entries.at(item.entry);
            switch (entry.type) {
                case Type::File:
                    item.node.kind = Node::File;
                    break;
                case Type::Directory:
                    item.node.kind = Node::Folder;
                    break;
                case Type::SymLink:
                    item.node.kind = Node::Link;
                    item.node.target = entry.link;
                    break;
                case Type::HardLink:
                    break;  // below
                case Type::Other:
                    item.node.kind = Node::Other;
                    break;
            }
        }
        // A hard link is what the member it names is, through any chain of
        // hard links; each is worked out once, for every hard link of the
        // chain at a time.
        enum : char { Open, OnChain, Done };
        QVector<char> state(d.items.size(), Open);
        QVector<int> chain;
        for (int start = 0; start < d.items.size(); ++start) {
            const int first = d.items.at(start).entry;
            if (first < 0 || entries.at(first).type != Type::HardLink || state.at(start) == Done)
                continue;
            Node node;  // a ring of hard links, or a missing name: nothing
            chain.clear();
            for (int at = start;;) {
                chain << at;
                state[at] = OnChain;
                const int to = d.find(memberPath(entries.at(d.items.at(at).entry).link));
                if (to < 0)
                    break;
                const int named = d.items.at(to).entry;
                if (named < 0 || entries.at(named).type != Type::HardLink || state.at(to) == Done) {
                    node = d.items.at(to).node;
                    break;
                }
                if (state.at(to) == OnChain)
                    break;
                at = to;
            }
            for (const int at : chain) {
                d.items[at].node = node;
                state[at] = Done;
            }
        }
        return tree;
    }
};

Tree::Tree() : d(std::make_shared<Data>())
{
    d->items.append(Data::Item());
    d->items[0].folder = true;  // the top
}

Node Tree::operator()(const QString& path) const
{
    const int at = d->find(path);
    return at < 0 ? Node() : d->items.at(at).node;
}

Resolved Tree::resolve(const QString& folder, const QString& relative) const
{
    int at = 0;
    for (PathSteps parts(folder); parts.more();) {
        const QStringRef part = parts.next();
        if (!part.isEmpty())
            at = d->make(at, part);
    }
    Resolved result;
    int end = 0;
    result.where = d->walk(-1, at, relative, &end);
    if (result.where == Resolved::Inside)
        result.path = d->pathOf(end);
    return result;
}

qint64 Tree::steps() const
{
    return d->steps;
}

Tree treeOf(const QList<tar_listing::Entry>& entries)
{
    return TreeAccess::make(entries);
}

Resolved resolve(const QString& folder, const QString& relative, const Tree& tree)
{
    return tree.resolve(folder, relative);
}

QString checkMembers(const QList<tar_listing::Entry>& entries, qint64* steps)
{
    using tar_listing::Type;
    if (steps)
        *steps = 0;
    QStringList linkOrder;    // members that are links, in the archive's order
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
                linkOrder << path;
                break;
            }
            case Type::HardLink: {
                const QString target = memberPath(entry.link);
                if (entry.link.startsWith('/') || !checkRelative(target).isEmpty())
                    return QStringLiteral("hard link %1 points outside the tree: %2")
                        .arg(entry.name, entry.link);
                mustNotPass << target;
                linkOrder << path;
                break;
            }
            case Type::Other:
                return QStringLiteral("member %1 is of a kind a firmware tree does not hold (type '%2')")
                    .arg(entry.name, QString(QLatin1Char(entry.typeFlag)));
        }
        mustNotPass << path;
    }

    const Tree tree = treeOf(entries);
    struct Steps {
        qint64* out;
        const Tree& tree;
        ~Steps()
        {
            if (out)
                *out = tree.steps();
        }
    } count{steps, tree};

    // Nothing lies below a path where the archive holds a link, whatever a
    // later member at that path is.
    for (const QString& path : mustNotPass) {
        const QString link = TreeAccess::linkAbove(tree, path);
        if (!link.isEmpty())
            return QStringLiteral("member %1 lies below the link %2").arg(path, link);
    }

    // Every symbolic link of the tree as it will be unpacked (hard links to
    // one included), followed through the other links of the tree as the
    // kernel follows them: a relative target never leads above the tree.
    for (const QString& path : linkOrder) {
        QString target;
        const Resolved::Where where = TreeAccess::targetLeads(tree, path, &target);
        if (where == Resolved::Above)
            return QStringLiteral("link %1 points outside the tree: %2").arg(path, target);
        if (where == Resolved::Loop)
            return QStringLiteral("link %1 is part of a loop of links: %2").arg(path, target);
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

Resolved runScript(const QString& line, const Tree& tree)
{
    Resolved to = resolve(QString(), line.mid(1), tree);
    if (to.where == Resolved::Inside && tree(to.path).kind != Node::File)
        to.path.clear();
    return to;
}

}  // namespace package_rules
