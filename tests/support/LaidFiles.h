// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// What a test lays at a path where the program is to write a file, and what a folder holds
// before and after: the tests of the files the program writes check that it replaces only a
// regular file, and leaves everything else, and nothing of its own, behind.
namespace LaidFiles {

enum class Thing {
    Nothing,
    RegularFile, // holds "earlier\n", mode 0640
    Folder,
    Fifo, // no one writes to it: opening it for reading or writing waits for ever
    Socket,
    Device,       // a device node made in the test's own folder, as /dev/null's; only as root
    LinkToItself, // a link that leads in a loop
};

// Lays the thing at `path`. False for a device when this process may not make one (not root):
// the caller skips the case.
bool lay(const QString &path, Thing thing);
// Lays the thing at `target` and a link to it at `path`; a link to nothing for Nothing.
bool layLinkTo(const QString &path, const QString &target, Thing thing);

// Everything under `folder`, one line for each entry, in order: its path within the folder and
// what it is: a link and where it leads, a file with its mode and bytes (a large one with its
// size, inode and time of change), a folder with its mode, a FIFO, a socket, a device with its
// numbers. Nothing is opened but small regular files.
QStringList describe(const QString &folder);

} // namespace LaidFiles

Q_DECLARE_METATYPE(LaidFiles::Thing)
