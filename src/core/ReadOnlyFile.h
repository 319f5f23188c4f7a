// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/FilePath.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// A data file opened for reading only. Only a regular file is data: a directory, a FIFO, a
// socket or a device under a data file's name fails at once, so that nothing in the reading
// can wait on another program. Other programs may read the file at the same time, but one
// that holds it locked for writing keeps it from opening. Every failure to open or read
// raises the "Cannot open file" error with the full path, in its readable form, and the reason.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const FilePath &path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    const FilePath &path() const { return m_path; }

    // Reads up to `size` bytes; fewer only at the end of the file. Raises on a read error.
    qint64 read(char *buffer, qint64 size);

    // Reads the whole file, refusing with `tooLarge` a file longer than `limit` bytes
    // without reading it.
    QByteArray readAll(qint64 limit, const QString &tooLarge);

    static QString cannotOpenMessage(const FilePath &path, int error);

private:
    [[noreturn]] void fail(int error) const;
    [[noreturn]] void failNotRegular(mode_t mode) const;

    FilePath m_path;
    int m_fd = -1;
};
