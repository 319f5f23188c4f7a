// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "core/AppFolder.h"

#include "core/Exception.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

// Asks the system for the executable's path and cuts it after the last slash, so "/opt/app/run"
// gives "/opt/app/".
FilePath AppFolder::ofExecutable()
{
    QByteArray target(4096, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", target.data(), size_t(target.size()));
        if (n < 0) {
            throw Exception(QStringLiteral("Cannot find the program's folder. %1")
                                .arg(QString::fromLocal8Bit(std::strerror(errno))));
        }
        // readlink() cuts a long path without an error, so a full buffer may hold only part of it:
        // the size doubles and the call repeats.
        if (n < target.size()) {
            target.truncate(n);
            break;
        }
        target.resize(target.size() * 2);
    }
    const qsizetype slash = target.lastIndexOf('/');
    target.truncate(slash + 1);
    return FilePath::fromBytes(std::move(target));
}
