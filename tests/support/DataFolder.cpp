// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "support/DataFolder.h"

#include "support/GifWriter.h"

#include "deck/CardNames.h"

#include <QFile>
#include <QImage>
#include <QStringEncoder>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes the folder and those above it that are missing, on the bytes as they are.
void makeFolders(const QByteArray &path)
{
    // A folder is made at each slash after the first character, so what follows the last slash is
    // not made: "/a/b/c.txt" makes /a and /a/b. A path that is itself a folder needs its trailing
    // slash.
    for (qsizetype slash = path.indexOf('/', 1); slash >= 0; slash = path.indexOf('/', slash + 1)) {
        if (::mkdir(path.left(slash).constData(), 0777) != 0 && errno != EEXIST) {
            qFatal("cannot make %s", path.left(slash).constData());
        }
    }
}

// Called by nftw for each entry. std::remove takes a file or an empty folder, and FTW_DEPTH hands
// over a folder's contents before the folder, so it is empty by then. A result other than 0 ends
// the walk.
int removeOne(const char *path, const struct stat *, int, FTW *)
{
    return std::remove(path);
}

} // namespace

DataFolder::DataFolder(const QString &name) : DataFolder(QFile::encodeName(name)) {}

DataFolder::DataFolder(const QByteArray &name)
{
    // Joined as bytes, so that a name which is not UTF-8 reaches the file system unchanged.
    m_path = QFile::encodeName(m_dir.path()) + '/' + name + '/';
    makeFolders(m_path + "cards/img/");
    makeFolders(m_path + "cards/des/");
}

// QTemporaryDir takes names as text and cannot remove one that is not UTF-8.
DataFolder::~DataFolder()
{
    ::nftw(QFile::encodeName(m_dir.path()).constData(), removeOne, 16, FTW_DEPTH | FTW_PHYS);
}

QString DataFolder::path() const
{
    return QFile::decodeName(m_path);
}

void DataFolder::write(const QString &relative, const QByteArray &bytes) const
{
    const QByteArray target = m_path + QFile::encodeName(relative);
    makeFolders(target);
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    qsizetype done = 0;
    // One call may take only part of the bytes, so the loop goes on from where the last one
    // stopped. An error leaves done short of the size, which the check below turns into qFatal.
    while (out >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(out, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0) {
            break;
        }
        done += n;
    }
    // The order matters: close() is reached only with a valid descriptor, and its result counts
    // because a write error may show only there.
    if (out < 0 || ::close(out) != 0 || done != bytes.size()) {
        qFatal("cannot write %s", target.constData());
    }
}

void DataFolder::writeText(const QString &relative, const QString &text) const
{
    write(relative, to1251(text));
}

// The result of unlink is not looked at, so a file that is not there passes silently.
void DataFolder::remove(const QString &relative) const
{
    ::unlink((m_path + QFile::encodeName(relative)).constData());
}

QByteArray DataFolder::to1251(const QString &text)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

int DataFolder::cardIn(const QImage &picture)
{
    if (picture.isNull()) {
        return 0;
    }
    for (int n = 1; n <= kCardCount; ++n) {
        // The pictures of fillComplete() are one flat colour, so the top left pixel stands for the
        // whole. The match must be exact, and the lowest card number wins.
        if (picture.pixel(0, 0) == GifWriter::cardColour(n).rgb()) {
            return n;
        }
    }
    return -1;
}

QString DataFolder::cardListText()
{
    QString text;
    for (int n = 1; n <= kCardCount; ++n) {
        text += cardName(n) + QStringLiteral("\r\n");
    }
    return text;
}

QString DataFolder::descriptionText(int n)
{
    return QStringLiteral("Карта %1: %2\r\n\r\nОписание карты.\r\n").arg(n).arg(cardName(n));
}

void DataFolder::fillComplete() const
{
    writeText(QStringLiteral("cards/info.txt"), QStringLiteral("Знакомство\r\nс колодой\r\n"));
    writeText(QStringLiteral("cards/list.txt"), cardListText());
    for (int n = 1; n <= kCardCount; ++n) {
        write(QStringLiteral("cards/img/%1.gif").arg(n),
              GifWriter::solid(33, 43, GifWriter::cardColour(n)));
        writeText(QStringLiteral("cards/des/%1.txt").arg(n), descriptionText(n));
    }
}
