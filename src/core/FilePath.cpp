// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "core/FilePath.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace {

// Builds paths as raw bytes and turns them into text only for display. plus and absolute leave the
// object as it was and return another path, while readable cuts the bytes at each slash and
// decodes the names one by one, so a single path may mix encodings.
QString readableName(QByteArrayView name)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(name);
    if (!utf8.hasError()) {
        return text;
    }
    QStringDecoder windows1251("windows-1251", QStringConverter::Flag::Stateless);
    return windows1251.decode(name);
}

} // namespace

FilePath::FilePath(const QString &path) : m_bytes(QFile::encodeName(path)) {}

FilePath FilePath::fromBytes(QByteArray bytes)
{
    FilePath path;
    path.m_bytes = std::move(bytes);
    return path;
}

FilePath FilePath::plus(QByteArrayView relative) const
{
    QByteArray joined = m_bytes;
    joined.append(relative);
    return fromBytes(std::move(joined));
}

FilePath FilePath::absolute() const
{
    if (isAbsolute()) {
        return *this;
    }
    QByteArray folder(4096, Qt::Uninitialized);
    // ERANGE means the buffer was too small, so it doubles, 4096 to 8192 and so on, until the
    // folder fits.
    while (!::getcwd(folder.data(), size_t(folder.size()))) {
        if (errno != ERANGE) {
            // No working directory to tell: the path as it was given.
            return *this;
        }
        folder.resize(folder.size() * 2);
    }
    folder.truncate(qsizetype(qstrlen(folder.constData())));
    return fromBytes(folder + '/' + m_bytes);
}

QString FilePath::readable() const
{
    QString text;
    qsizetype start = 0;
    for (;;) {
        const qsizetype slash = m_bytes.indexOf('/', start);
        text += readableName(
            QByteArrayView(m_bytes).sliced(start, (slash < 0 ? m_bytes.size() : slash) - start));
        // The name after the last slash is added before the return. For "/a" the first name is
        // empty, so the text starts with the slash.
        if (slash < 0) {
            return text;
        }
        text += u'/';
        start = slash + 1;
    }
}
