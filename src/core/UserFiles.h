// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/FilePath.h"

#include <QByteArrayView>
#include <QString>

#include <sys/types.h>

// The one place through which the program writes a file for the user — its settings, a PDF
// file the user asked for, the files it keeps in its own folders — and finds where those
// folders are. Whatever lies at a path is looked at without ever opening it first, so that a
// FIFO, a device or a socket put there can neither hold the program nor be written to: only a
// regular file, a link to one, or nothing at all is ever replaced by what the program writes.
class UserFiles {
public:
    // What lies at a path, through its links.
    enum class Kind {
        Missing, // nothing: a file may be made there
        Regular, // a regular file, or a link that leads to one
        Other,   // a folder, a device, a FIFO, a socket, a link that leads nowhere or in a loop
    };

    // The base folders of the XDG rules: $XDG_CONFIG_HOME and $XDG_DATA_HOME when set to an
    // absolute path, else ~/.config and ~/.local/share when $HOME is an absolute path. A
    // relative or empty value is not one, as the rules say. Empty when none can be told: then
    // the program writes nothing there.
    static FilePath configHome();
    static FilePath dataHome();
    // The program's own folder under a base folder, "<base>/torival"; empty for an empty base.
    static FilePath programFolder(const FilePath &base);

    // Looks with lstat and stat alone: never waits, whatever lies there.
    static Kind kindAt(const FilePath &path);

    // Makes the folder a file is to be written in, and any folder above it that is missing,
    // each with mode 0700 (the XDG rules ask it of a base folder; the program's folders hold
    // what is the user's alone). Raises when a folder cannot be made or something else is there.
    static void makeFolderOf(const FilePath &file);

    // Writes the whole file: into a new file beside its target, which is flushed to the disk
    // and then renamed over it, the folder synced; a failure leaves any earlier file as it was
    // and no new file behind. A link that leads to a regular file is followed and its target
    // replaced, the link kept; a missing file is made with `newFileMode` (less the umask), an
    // existing one keeps its mode. Anything else at the path, or at the end of its links, is
    // left as it is, and nothing is written. Raises an error in the user's words.
    static void write(const FilePath &path, QByteArrayView bytes, mode_t newFileMode);

    // What an error of the system means for a file being saved, in the user's words.
    static QString reason(int error);
    // "Не удалось сохранить файл «path»: reason".
    static QString cannotSaveMessage(const FilePath &path, const QString &reason);
};
