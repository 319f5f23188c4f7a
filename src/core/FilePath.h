// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A path in the file system as the system keeps it: bytes, in whatever encoding the folder was
// named. A folder unpacked from an archive made on Windows has a name in Windows-1251, which
// no QString holds exactly, so the program's own paths never pass through one on their way
// to open(). Text is made of a path only for people to read.
class FilePath {
public:
    FilePath() = default;
    // A name someone typed, or a test's: the system's encoding of the text (QFile::encodeName).
    FilePath(const QString &path);
    static FilePath fromBytes(QByteArray bytes);

    const QByteArray &bytes() const { return m_bytes; }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    bool isAbsolute() const { return m_bytes.startsWith('/'); }

    // This path followed directly by `relative`, an ASCII part such as "cards/info.txt".
    FilePath plus(QByteArrayView relative) const;
    // A relative path put after the current working directory, as the system resolves it.
    FilePath absolute() const;

    // The path for a message: each "/"-separated name as UTF-8 when it is valid UTF-8,
    // otherwise as Windows-1251, the program's own single-byte encoding. A Windows-1251 name
    // whose bytes happen to be valid UTF-8 as well reads as UTF-8.
    QString readable() const;

    friend bool operator==(const FilePath &a, const FilePath &b) { return a.m_bytes == b.m_bytes; }

private:
    QByteArray m_bytes;
};
