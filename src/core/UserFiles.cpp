// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "core/UserFiles.h"

#include "core/Exception.h"

#include <QRandomGenerator>
#include <QtGlobal>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The path without the slashes at its end; "" for the root.
QByteArray withoutEndSlashes(QByteArray path)
{
    while (path.endsWith('/')) {
        path.chop(1);
    }
    return path;
}

// A folder of the XDG rules: the variable's value when it is an absolute path, else the
// folder under $HOME, when that is one.
FilePath baseFolder(const char *variable, QByteArrayView underHome)
{
    const QByteArray value = qgetenv(variable);
    if (value.startsWith('/')) {
        return FilePath::fromBytes(value);
    }
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/')) {
        return FilePath::fromBytes(withoutEndSlashes(home)).plus(underHome);
    }
    return {};
}

QByteArray folderPart(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) {
        return QByteArrayLiteral(".");
    }
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray namePart(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// Why something that is not a regular file is not written.
QString notRegularReason(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return UserFiles::reason(EISDIR);
    }
    if (S_ISFIFO(mode)) {
        return QStringLiteral("это не обычный файл, а канал");
    }
    if (S_ISSOCK(mode)) {
        return QStringLiteral("это не обычный файл, а сокет");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QStringLiteral("это не обычный файл, а устройство");
    }
    return QStringLiteral("это не обычный файл");
}

[[noreturn]] void fail(const FilePath &path, const QString &reason)
{
    throw Exception(UserFiles::cannotSaveMessage(path, reason));
}

[[noreturn]] void fail(const FilePath &path, int error)
{
    fail(path, UserFiles::reason(error));
}

// A new file of its own beside `target`, made with O_EXCL so that nothing already there,
// whatever it is, is opened; its name is kept in `name`.
int createBeside(const QByteArray &target, mode_t mode, QByteArray &name)
{
    // A name of 255 bytes leaves no room for the part added: the start of it does.
    const QByteArray stem = '.' + namePart(target).left(200) + '.';
    const QByteArray folder = folderPart(target);
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray random(8, Qt::Uninitialized);
        for (char &c : random) {
            c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
        }
        name = folder + '/' + stem + random;
        const int fd =
            ::open(name.constData(),
                   O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += n;
    }
    return true;
}

void syncFolder(const QByteArray &folder)
{
    // The rename is on the disk once the folder is; a file system that cannot sync a folder
    // has kept the file all the same.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FilePath UserFiles::configHome()
{
    return baseFolder("XDG_CONFIG_HOME", "/.config");
}

FilePath UserFiles::dataHome()
{
    return baseFolder("XDG_DATA_HOME", "/.local/share");
}

FilePath UserFiles::programFolder(const FilePath &base)
{
    if (base.isEmpty()) {
        return {};
    }
    return FilePath::fromBytes(withoutEndSlashes(base.bytes()) + "/torival");
}

UserFiles::Kind UserFiles::kindAt(const FilePath &path)
{
    struct stat info {};
    if (::lstat(path.bytes().constData(), &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? Kind::Missing : Kind::Other;
    }
    if (S_ISLNK(info.st_mode) && ::stat(path.bytes().constData(), &info) != 0) {
        return Kind::Other;
    }
    return S_ISREG(info.st_mode) ? Kind::Regular : Kind::Other;
}

void UserFiles::makeFolderOf(const FilePath &file)
{
    const QByteArray folder = withoutEndSlashes(folderPart(file.bytes()));
    // Each folder from the top down: those there are taken as they are, the missing made.
    qsizetype slash = 0;
    for (;;) {
        slash = folder.indexOf('/', slash + 1);
        const QByteArray part = slash < 0 ? folder : folder.left(slash);
        if (!part.isEmpty() && !part.endsWith('/') && ::mkdir(part.constData(), 0700) != 0) {
            const int error = errno;
            struct stat info {};
            if (error != EEXIST) {
                fail(FilePath::fromBytes(part), error);
            }
            if (::stat(part.constData(), &info) != 0) {
                fail(FilePath::fromBytes(part), errno);
            }
            if (!S_ISDIR(info.st_mode)) {
                fail(FilePath::fromBytes(part), QStringLiteral("под этим именем уже есть файл"));
            }
        }
        if (slash < 0) {
            return;
        }
    }
}

void UserFiles::write(const FilePath &path, QByteArrayView bytes, mode_t newFileMode)
{
    const QByteArray &given = path.bytes();
    QByteArray target = given;
    struct stat existing {};
    bool exists = false;
    if (::lstat(given.constData(), &existing) == 0) {
        exists = true;
        if (S_ISLNK(existing.st_mode)) {
            if (::stat(given.constData(), &existing) != 0) {
                const int error = errno;
                if (error == ENOENT || error == ENOTDIR) {
                    fail(path, QStringLiteral("это ссылка, которая никуда не ведёт"));
                }
                fail(path, error);
            }
            if (S_ISREG(existing.st_mode)) {
                // The file the links lead to is replaced, in its own folder.
                char *resolved = ::realpath(given.constData(), nullptr);
                if (!resolved) {
                    fail(path, errno);
                }
                target = QByteArray(resolved);
                std::free(resolved);
            }
        }
        if (!S_ISREG(existing.st_mode)) {
            fail(path, notRegularReason(existing.st_mode));
        }
    } else if (errno != ENOENT) {
        fail(path, errno);
    }

    QByteArray temporary;
    const int fd = createBeside(target, exists ? 0600 : newFileMode, temporary);
    if (fd < 0) {
        fail(path, errno);
    }
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        fail(path, error);
    };
    if (exists) {
        // The file keeps its mode, and its owner when the program may give it.
        if (::fchmod(fd, existing.st_mode & 07777) != 0) {
            abandon(errno);
        }
        if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) {
            [[maybe_unused]] const int ignored = ::fchown(fd, existing.st_uid, existing.st_gid);
        }
    }
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        abandon(errno);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        fail(path, error);
    }
    // Looked at once more just before: something other than a file put there meanwhile stays.
    struct stat now {};
    if (::lstat(target.constData(), &now) == 0 && !S_ISREG(now.st_mode)) {
        ::unlink(temporary.constData());
        fail(path, notRegularReason(now.st_mode));
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        fail(path, error);
    }
    syncFolder(folderPart(target));
}

QString UserFiles::reason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("нет права записывать в эту папку");
    case EROFS:
        return QStringLiteral("папка открыта только для чтения");
    case ENOSPC:
        return QStringLiteral("на диске не осталось места");
    case EDQUOT:
        return QStringLiteral("исчерпана квота на диске");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("такой папки нет");
    case EISDIR:
        return QStringLiteral("под этим именем уже есть папка");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя");
    case ELOOP:
        return QStringLiteral("ссылки под этим именем ведут по кругу");
    case EIO:
        return QStringLiteral("ошибка записи на диск");
    case EFBIG:
        return QStringLiteral("файл слишком велик");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString UserFiles::cannotSaveMessage(const FilePath &path, const QString &reason)
{
    return QStringLiteral("Не удалось сохранить файл «%1»: %2").arg(path.readable(), reason);
}
