// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "support/LaidFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// Lays one chosen kind of entry at a path, and turns a folder's contents into sorted lines of text
// that a test can compare before and after. lay() makes the entry with direct system calls and
// reports failure by returning false; layLinkTo() builds on it. describe() walks the folder and
// leaves each entry to describeOne(), which looks at links themselves and not at what they lead
// to.
QByteArray bytesOf(const QString &path)
{
    return QFile::encodeName(path);
}

QString modeOf(const struct stat &info)
{
    // Keeps the permission bits with set-user, set-group and sticky, in octal: 0640 reads "640".
    return QString::number(info.st_mode & 07777, 8);
}

QString describeOne(const QString &path)
{
    struct stat info {};
    // lstat() does not follow links, so a dangling or looping link is still described as a link.
    if (::lstat(bytesOf(path).constData(), &info) != 0) {
        return QStringLiteral("nothing");
    }
    if (S_ISLNK(info.st_mode)) {
        return QStringLiteral("link to ") + QFile::symLinkTarget(path);
    }
    if (S_ISREG(info.st_mode) && info.st_size > 64 * 1024) {
        // Too large to be read at every look: the same file, untouched since.
        return QStringLiteral("file %1 of %2 bytes, inode %3, changed at %4.%5")
            .arg(modeOf(info))
            .arg(info.st_size)
            .arg(info.st_ino)
            .arg(info.st_mtim.tv_sec)
            .arg(info.st_mtim.tv_nsec);
    }
    if (S_ISREG(info.st_mode)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return QStringLiteral("unreadable file");
        }
        // Percent encoding keeps any content on one line: "earlier\n" reads "earlier%0A".
        return QStringLiteral("file %1 %2")
            .arg(modeOf(info), QString::fromLatin1(file.readAll().toPercentEncoding()));
    }
    if (S_ISDIR(info.st_mode)) {
        return QStringLiteral("folder ") + modeOf(info);
    }
    if (S_ISFIFO(info.st_mode)) {
        return QStringLiteral("fifo");
    }
    if (S_ISSOCK(info.st_mode)) {
        return QStringLiteral("socket");
    }
    // Character and block devices both end here and read alike.
    return QStringLiteral("device %1:%2").arg(major(info.st_rdev)).arg(minor(info.st_rdev));
}

} // namespace

bool LaidFiles::lay(const QString &path, Thing thing)
{
    const QByteArray name = bytesOf(path);
    switch (thing) {
    case Thing::Nothing:
        return true;
    case Thing::RegularFile: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("earlier\n") != 8) {
            return false;
        }
        file.close();
        // chmod() sets the mode exactly, whereas a mode given at creation is cut by the umask.
        return ::chmod(name.constData(), 0640) == 0;
    }
    case Thing::Folder:
        return ::mkdir(name.constData(), 0755) == 0;
    case Thing::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case Thing::Socket: {
        // The socket's file stays once the socket is closed.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The name must leave room for the zero byte that ends it, which comes from the zeroed
        // address.
        if (size_t(name.size()) >= sizeof address.sun_path) {
            return false;
        }
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // It is bind() that makes the socket's file; it fails if something already stands at the
        // path.
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address),
                                             sizeof address) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
        return bound;
    }
    case Thing::Device:
        return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    case Thing::LinkToItself:
        // The link's target is its own path, so following it never arrives.
        return ::symlink(name.constData(), name.constData()) == 0;
    }
    return false;
}

bool LaidFiles::layLinkTo(const QString &path, const QString &target, Thing thing)
{
    // The target comes first, and no link is made if laying it fails. Thing::Nothing succeeds
    // without making anything, which leaves the link dangling.
    return lay(target, thing) &&
           ::symlink(bytesOf(target).constData(), bytesOf(path).constData()) == 0;
}

QStringList LaidFiles::describe(const QString &folder)
{
    QStringList paths;
    // Without QDir::System the listing would leave out dangling links, FIFOs, sockets and devices.
    // Links to folders are listed but not entered.
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        paths << entries.next();
    }
    // The iterator promises no order, and two descriptions have to be comparable line by line.
    paths.sort();
    QStringList lines;
    const QDir root(folder);
    for (const QString &path : std::as_const(paths)) {
        lines << root.relativeFilePath(path) + QStringLiteral(": ") + describeOne(path);
    }
    return lines;
}
