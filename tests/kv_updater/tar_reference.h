// The member names of an archive as GNU tar lists them ("tar -t"), for
// holding the updater's archive reader against the tool that unpacks the
// tree.  tar runs with an argument list on a file, in the C locale; its
// escapes ("\n", "\\", "\303") are undone, so the names are the bytes the
// archive stores.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <vector>

extern char** environ;

namespace tar_reference {

// One line of "tar -t" in its default quoting style back to the bytes.
inline QByteArray unescape(const QByteArray& line)
{
    QByteArray out;
    for (int i = 0; i < line.size(); ++i) {
        const char c = line.at(i);
        if (c != '\\' || i + 1 == line.size()) {
            out += c;
            continue;
        }
        const char next = line.at(++i);
        switch (next) {
            case 'a':
                out += '\a';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'v':
                out += '\v';
                break;
            default:
                if (next >= '0' && next <= '7') {
                    int value = 0;
                    int digits = 0;
                    for (; digits < 3 && i < line.size() && line.at(i) >= '0' && line.at(i) <= '7';
                         ++digits, ++i)
                        value = value * 8 + (line.at(i) - '0');
                    --i;
                    out += char(value);
                } else {
                    out += next;
                }
        }
    }
    return out;
}

// The names "tar -t" lists for the archive file, in order; false when tar
// could not be run.  Its exit status does not count: a name listed is a
// name tar read, whatever came after it.  tar is started with
// posix_spawnp and an argument list, which costs a large process (a fuzz
// target under the sanitizers) far less than a fork would.
inline bool list(const QString& archive, QList<QByteArray>* names)
{
    names->clear();
    int out[2];
    if (::pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    const QByteArray file = QFile::encodeName(archive);
    const char* const args[] = {"tar", "--quoting-style=escape", "-t", "-f", file.constData(), nullptr};
    // The environment of this process, in the C locale.
    QList<QByteArray> env{"LC_ALL=C"};
    for (char** e = environ; *e; ++e) {
        if (qstrncmp(*e, "LC_ALL=", 7) != 0)
            env << QByteArray(*e);
    }
    std::vector<char*> envp;
    for (QByteArray& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int spawned =
        posix_spawnp(&pid, "tar", &actions, nullptr, const_cast<char* const*>(args), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return false;
    }
    QByteArray listing;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n > 0)
            listing.append(buffer, int(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    for (const QByteArray& line : listing.split('\n'))
        names->append(unescape(line));
    names->removeLast();  // after the last newline
    return true;
}

}  // namespace tar_reference
