// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "core/ReadOnlyFile.h"

#include "core/Exception.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason(int error)
{
    QString reason = QString::fromLocal8Bit(std::strerror(error));
    while (!reason.isEmpty() && (reason.back() == u'.' || reason.back() == u'\n' ||
                                 reason.back() == u'\r' || reason.back() == u' ')) {
        reason.chop(1);
    }
    return reason;
}

QString message(const FilePath &path, const QString &reason)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(path.absolute().readable(), reason);
}

} // namespace

QString ReadOnlyFile::cannotOpenMessage(const FilePath &path, int error)
{
    return message(path, systemReason(error));
}

ReadOnlyFile::ReadOnlyFile(const FilePath &path) : m_path(path)
{
    const QByteArray &name = path.bytes();
    // Looked at before it is opened, since opening some devices does something; and again
    // once it is open, in case the name was swapped meanwhile.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        fail(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        failNotRegular(info.st_mode);
    }
    // Non-blocking, so that even a FIFO put there between the two looks cannot hang the open.
    m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0) {
        fail(errno);
    }
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = errno;
        ::close(m_fd);
        m_fd = -1;
        if (S_ISREG(info.st_mode)) {
            fail(error);
        }
        failNotRegular(info.st_mode);
    }
    // A shared lock lets other readers in but fails while a writer holds the file locked.
    if (::flock(m_fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        const int error = errno;
        ::close(m_fd);
        m_fd = -1;
        fail(error);
    }
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

void ReadOnlyFile::fail(int error) const
{
    throw Exception(cannotOpenMessage(m_path, error));
}

void ReadOnlyFile::failNotRegular(mode_t mode) const
{
    // A directory has the system's own words; the other kinds have none, so they get words
    // of the same kind.
    if (S_ISDIR(mode)) {
        fail(EISDIR);
    }
    throw Exception(message(m_path, QStringLiteral("Not a regular file")));
}

qint64 ReadOnlyFile::read(char *buffer, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::read(m_fd, buffer + done, size_t(size - done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno);
        }
        if (n == 0) {
            break;
        }
        done += n;
    }
    return done;
}

QByteArray ReadOnlyFile::readAll(qint64 limit, const QString &tooLarge)
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        fail(errno);
    }
    if (info.st_size > limit) {
        throw Exception(tooLarge);
    }
    // One byte beyond the expected size shows whether the file grew meanwhile.
    QByteArray data(qsizetype(info.st_size + 1), Qt::Uninitialized);
    qint64 used = 0;
    for (;;) {
        used += read(data.data() + used, data.size() - used);
        if (used < data.size()) {
            break;
        }
        if (used > limit) {
            throw Exception(tooLarge);
        }
        data.resize(qsizetype(qMin(limit + 1, used * 2)));
    }
    data.truncate(qsizetype(used));
    return data;
}
