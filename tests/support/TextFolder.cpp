// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "support/TextFolder.h"

#include "deck/CardNames.h"

#include <QFile>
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
    // The search starts at 1 to pass over the root's slash. Only what stands before a slash is
    // made: "/a/b/c.txt" makes "/a" and "/a/b", while "/a/b/" makes the same two.
    for (qsizetype slash = path.indexOf('/', 1); slash >= 0; slash = path.indexOf('/', slash + 1)) {
        // A folder that is already there counts as made.
        if (::mkdir(path.left(slash).constData(), 0777) != 0 && errno != EEXIST) {
            qFatal("cannot make %s", path.left(slash).constData());
        }
    }
}

int removeOne(const char *path, const struct stat *, int, FTW *)
{
    // Removes files and empty folders alike; FTW_DEPTH hands over a folder's contents before the
    // folder itself. A result other than 0 ends the walk.
    return std::remove(path);
}

} // namespace

TextFolder::TextFolder(const QString &name) : TextFolder(QFile::encodeName(name)) {}

TextFolder::TextFolder(const QByteArray &name)
{
    // Kept as bytes and with a closing slash, so that relative names can simply be appended.
    m_path = QFile::encodeName(m_dir.path()) + '/' + name + '/';
    makeFolders(m_path + "cards/img/");
    makeFolders(m_path + "cards/des/");
}

// QTemporaryDir takes names as text and cannot remove one that is not UTF-8.
TextFolder::~TextFolder()
{
    ::nftw(QFile::encodeName(m_dir.path()).constData(), removeOne, 16, FTW_DEPTH | FTW_PHYS);
}

QString TextFolder::path() const
{
    // Bytes that are not valid text may not survive this, so the methods that touch files use
    // m_path instead.
    return QFile::decodeName(m_path);
}

void TextFolder::write(const QString &relative, const QByteArray &bytes) const
{
    const QByteArray target = m_path + QFile::encodeName(relative);
    // The last part has no slash after it, so the file's own name is not made into a folder.
    makeFolders(target);
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    qsizetype done = 0;
    while (out >= 0 && done < bytes.size()) {
        // write() may take only part of the bytes; the next round goes on from where it stopped.
        const ssize_t n = ::write(out, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0) {
            break;
        }
        done += n;
    }
    // The file is closed before the count is compared, and a failed close counts as a failed
    // write.
    if (out < 0 || ::close(out) != 0 || done != bytes.size()) {
        qFatal("cannot write %s", target.constData());
    }
}

void TextFolder::writeText(const QString &relative, const QString &text) const
{
    write(relative, to1251(text));
}

void TextFolder::remove(const QString &relative) const
{
    ::unlink((m_path + QFile::encodeName(relative)).constData());
}

QByteArray TextFolder::to1251(const QString &text)
{
    QStringEncoder encoder("windows-1251");
    // The encoding has one byte for each character, Cyrillic letters included.
    return encoder.encode(text);
}

QString TextFolder::cardListText()
{
    QString text;
    for (int n = 1; n <= kCardCount; ++n) {
        // Every line ends in CR LF, the last one too.
        text += cardName(n) + QStringLiteral("\r\n");
    }
    return text;
}

QString TextFolder::descriptionText(int n)
{
    return QStringLiteral("Карта %1: %2\r\n\r\nОписание карты.\r\n").arg(n).arg(cardName(n));
}

void TextFolder::fillTexts() const
{
    writeText(QStringLiteral("cards/info.txt"), QStringLiteral("Знакомство\r\nс колодой\r\n"));
    writeText(QStringLiteral("cards/list.txt"), cardListText());
    for (int n = 1; n <= kCardCount; ++n) {
        writeText(QStringLiteral("cards/des/%1.txt").arg(n), descriptionText(n));
    }
}
